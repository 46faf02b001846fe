#include "core/app/program_folder.h"

#include "core/app/text_encoding.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The names the program uses are plain file names; a leading separator (as in "\Kel93p.ini") is
// dropped so that the name can never leave the folder it is looked up in.
std::string PlainName(const std::string& name) {
    const std::size_t start = name.find_first_not_of("\\/");
    return start == std::string::npos ? std::string() : name.substr(start);
}

bool IsFileEntry(const fs::path& p) {
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    return !ec && fs::exists(st) && !fs::is_directory(st);
}

}  // namespace

std::optional<fs::path> FindInFolder(const fs::path& folder, const std::string& name) {
    const std::string plain = PlainName(name);
    if (plain.empty()) return std::nullopt;
    const fs::path exact = folder / plain;
    if (IsFileEntry(exact)) return exact;
    if (plain.find_first_of("\\/") != std::string::npos) return std::nullopt;

    // Several spellings of one name: the first in byte order, so the choice does not depend on the
    // order in which the folder lists them.
    std::optional<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entryName = it->path().filename().string();
        if (!EqualsIgnoringAsciiCase(entryName, plain) || !IsFileEntry(it->path())) continue;
        if (!found || entryName < found->filename().string()) found = it->path();
    }
    return found;
}

fs::path ResolveInFolder(const fs::path& folder, const std::string& name) {
    if (auto existing = FindInFolder(folder, name)) return *existing;
    return folder / PlainName(name);
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    char buf[8192];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        bytes.append(buf, static_cast<std::size_t>(in.gcount()));
        if (in.eof()) break;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}
