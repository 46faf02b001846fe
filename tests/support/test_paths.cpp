#include "support/test_paths.h"

#include <unistd.h>

std::filesystem::path FreshTestFolder(const std::string& name) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("q763-tests-" + std::to_string(::getpid())) / name;
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    return dir;
}

std::filesystem::path SourceFolder() { return Q763_SOURCE_DIR; }
