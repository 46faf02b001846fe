// The kinds of thing that can stand where the program expects one of its files and that cannot be
// read as a file: a pipe, a socket, and links to a device, to a pipe and to a folder. Each is made
// at a path; what a link points to goes into a scratch folder outside the folder under test.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct NotAFileKind {
    const char* what;  // as the program names it: "a pipe", "a link to a folder", ...
    std::function<void(const std::filesystem::path& at, const std::filesystem::path& scratch)> make;
};

// A socket bound at `at`. The folder is reached through its open descriptor, so that a long test
// path still fits the few bytes a socket address holds.
inline void MakeSocketAt(const std::filesystem::path& at) {
    const int dir = ::open(at.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(dir, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = "/proc/self/fd/" + std::to_string(dir) + "/" + at.filename().string();
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    const int sock = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(sock, 0);
    const int bound = ::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(sock);
    ::close(dir);
    ASSERT_EQ(bound, 0) << path;
}

inline std::vector<NotAFileKind> NotAFileKinds() {
    namespace fs = std::filesystem;
    return {
        {"a pipe", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a socket", [](const fs::path& at, const fs::path&) { MakeSocketAt(at); }},
        {"a link to a device", [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/null", at); }},
        {"a link to a pipe",
         [](const fs::path& at, const fs::path& scratch) {
             fs::create_directories(scratch);
             ASSERT_EQ(::mkfifo((scratch / "pipe").c_str(), 0644), 0);
             fs::create_symlink(scratch / "pipe", at);
         }},
        {"a link to a folder",
         [](const fs::path& at, const fs::path& scratch) {
             fs::create_directories(scratch / "folder");
             fs::create_directory_symlink(scratch / "folder", at);
         }},
    };
}
