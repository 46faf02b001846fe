#include "support/test_paths.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Removes the folder and everything in it. A test may leave a folder without write permission
// behind; everything is opened up first.
void RemoveFolder(const fs::path& dir) {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code ignored;
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(dir, ec);
}

// The folder under which one test process makes its test folders. It is removed when the process
// ends, so repeated runs do not fill the temporary folder; a forked child (the killed-install tests)
// has another process id and leaves it to its parent.
class ProcessTestRoot {
public:
    ProcessTestRoot()
        : owner_(::getpid()),
          root_(fs::temp_directory_path() / ("q763-tests-" + std::to_string(owner_))) {}
    ~ProcessTestRoot() {
        if (::getpid() == owner_) RemoveFolder(root_);
    }
    const fs::path& Root() const { return root_; }

private:
    pid_t owner_;
    fs::path root_;
};

const ProcessTestRoot& TestRoot() {
    static const ProcessTestRoot root;
    return root;
}

}  // namespace

std::filesystem::path FreshTestFolder(const std::string& name) {
    fs::path dir = TestRoot().Root() / name;
    RemoveFolder(dir);
    fs::create_directories(dir);
    return dir;
}

void UseAHomeOfItsOwn() {
    // A name no test folder takes: FreshTestFolder's names are words without a leading dot.
    const fs::path home = FreshTestFolder(".home");
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},          {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"},
        {"XDG_DATA_HOME", "data"}, {"XDG_STATE_HOME", "state"},   {"XDG_RUNTIME_DIR", "runtime"},
    };
    for (const auto& [variable, name] : folders) {
        fs::create_directory(home / name);
        ::setenv(variable, (home / name).c_str(), 1);
    }
    // The runtime folder is the user's alone, or programs refuse it.
    fs::permissions(home / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

std::filesystem::path SourceFolder() { return Q763_SOURCE_DIR; }

std::string ProjectVersion() {
    std::ifstream in(SourceFolder() / "CMakeLists.txt");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string key = "project(q763 VERSION ";
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size();
    return text.substr(from, text.find_first_not_of("0123456789.", from) - from);
}
