#include "core/app/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

WriteResult Failure(const std::filesystem::path& file) {
    return WriteResult{false, "The file " + file.filename().string() + " could not be written."};
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Opens a new temporary file beside `file`, named after it and this process; gives -1 when none
// can be created.
int OpenTemporary(const std::filesystem::path& file, std::filesystem::path& temp) {
    const std::string base = "." + file.filename().string() + "." + std::to_string(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = file.parent_path() / (base + (attempt == 0 ? "" : "-" + std::to_string(attempt)) + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Makes the rename itself durable; a failure here leaves the new file in place, so it is ignored.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

WriteResult WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temp;
    const int fd = OpenTemporary(file, temp);
    if (fd < 0) return Failure(file);

    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return Failure(file);
    }
    SyncFolder(file.parent_path());
    return WriteResult{true, {}};
}
