#include "core/app/atomic_file.h"

#include "core/app/system_error_text.h"
#include "core/app/text_encoding.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempPrefix = ".q763-";
constexpr std::string_view kTempSuffix = ".tmp";

// The sentence names the file and the reason the system gave ("No space left on device").
WriteResult Failure(const fs::path& file, int error) {
    std::string sentence = "The file " + PrintableText(file.filename().string()) + " could not be written";
    if (error != 0) sentence += ": " + SystemErrorText(error);
    return WriteResult{false, sentence + "."};
}

bool WriteAll(int fd, std::string_view bytes, const std::function<void(double)>& written) {
    constexpr std::size_t Piece = std::size_t{4} << 20;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, std::min(Piece, bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
        if (written) written(static_cast<double>(done) / static_cast<double>(bytes.size()));
    }
    return true;
}

// A short, fixed-length mark of the file name (64-bit FNV-1a in hex), so that the temporary name of
// a file stays short whatever the length of its own name, and still tells which file it belongs to.
std::string NameMark(const fs::path& file) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : file.filename().string()) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string mark(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) mark[static_cast<std::size_t>(i)] = kHex[hash & 0xF];
    return mark;
}

// The process id in a temporary name of `file` (".q763-<mark>-<pid>.tmp" or "...-<pid>-<n>.tmp"),
// or nothing when `name` is not one.
std::optional<long> WriterOf(std::string_view name, const std::string& mark) {
    const std::string head = std::string(kTempPrefix) + mark + "-";
    if (name.size() <= head.size() + kTempSuffix.size() || name.substr(0, head.size()) != head ||
        name.substr(name.size() - kTempSuffix.size()) != kTempSuffix) {
        return std::nullopt;
    }
    std::string_view rest = name.substr(head.size(), name.size() - head.size() - kTempSuffix.size());
    long pid = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (ec != std::errc() || pid <= 0) return std::nullopt;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    if (!rest.empty()) {
        // "-<n>": a further attempt of the same writer.
        long attempt = 0;
        if (rest[0] != '-' || rest.size() < 2) return std::nullopt;
        const auto [aend, aec] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), attempt);
        if (aec != std::errc() || aend != rest.data() + rest.size()) return std::nullopt;
    }
    return pid;
}

// Removes the temporary files that earlier writes of `file` left when they were ended before they
// could clean up (a kill, a power cut): only names of this writer's own pattern for this file, and
// only those whose process no longer runs. A process that runs, or that cannot be asked, keeps its
// file.
void RemoveLeftovers(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string mark = NameMark(file);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::optional<long> pid = WriterOf(name, mark);
        if (!pid || *pid == ::getpid() || static_cast<pid_t>(*pid) != *pid) continue;
        if (::kill(static_cast<pid_t>(*pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code removeEc;
        if (it->is_regular_file(removeEc) && !removeEc) fs::remove(it->path(), removeEc);
    }
}

// Opens a new temporary file beside `file`; gives -1 when none can be created.
int OpenTemporary(const fs::path& file, fs::path& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = TemporaryPathFor(file, static_cast<long>(::getpid()), attempt);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Makes the rename itself durable; a failure here leaves the new file in place, so it is ignored.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

fs::path TemporaryPathFor(const fs::path& file, long pid, int attempt) {
    std::string name = std::string(kTempPrefix) + NameMark(file) + "-" + std::to_string(pid);
    if (attempt > 0) name += "-" + std::to_string(attempt);
    name += kTempSuffix;
    return file.parent_path() / name;
}

WriteResult WriteFileAtomically(const fs::path& file, std::string_view bytes, mode_t mode,
                                const std::function<void(double)>& written) {
    RemoveLeftovers(file);
    fs::path temp;
    const int fd = OpenTemporary(file, temp);
    if (fd < 0) return Failure(file, errno);

    // The mode asked for, whatever the old file allowed (a file the program once could not read or
    // write does not stay so) and whatever the process's file-creation mask takes away. The first
    // step that fails gives its reason.
    int error = 0;
    const auto step = [&error](bool done) {
        if (!done && error == 0) error = errno != 0 ? errno : EIO;
        return done;
    };
    bool ok = step(::fchmod(fd, mode) == 0);
    ok = ok && step(WriteAll(fd, bytes, written)) && step(::fsync(fd) == 0);
    ok = step(::close(fd) == 0) && ok;
    ok = ok && step(::rename(temp.c_str(), file.c_str()) == 0);
    if (!ok) {
        ::unlink(temp.c_str());
        return Failure(file, error);
    }
    SyncFolder(file.parent_path());
    return WriteResult{true, {}};
}
