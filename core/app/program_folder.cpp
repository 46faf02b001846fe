#include "core/app/program_folder.h"

#include "core/app/text_encoding.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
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

std::optional<std::string> ReadWholeFile(const fs::path& file, std::size_t maxBytes,
                                         const std::function<void(double)>& read) {
    // Opened without waiting, so that a pipe cannot hold the program up; only a regular file is read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) <= maxBytes) {
        bytes.emplace();
        const auto size = static_cast<std::size_t>(st.st_size);
        bytes->reserve(size);
        constexpr std::size_t ReportBytes = std::size_t{4} << 20;
        std::size_t nextReport = ReportBytes;
        char buf[8192];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                bytes.reset();
                break;
            }
            if (n == 0) break;
            // The file may have grown since it was measured.
            if (bytes->size() + static_cast<std::size_t>(n) > maxBytes) {
                bytes.reset();
                break;
            }
            bytes->append(buf, static_cast<std::size_t>(n));
            if (read && bytes->size() >= nextReport) {
                read(static_cast<double>(bytes->size()) / static_cast<double>(std::max(size, bytes->size())));
                nextReport = bytes->size() + ReportBytes;
            }
        }
    }
    ::close(fd);
    return bytes;
}
