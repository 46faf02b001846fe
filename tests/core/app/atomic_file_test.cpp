#include "core/app/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/app/program_folder.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& file) { return ReadWholeFile(file).value_or("<missing>"); }

std::size_t EntriesIn(const fs::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

TEST(WriteFileAtomically, CreatesAndReplacesTheWholeFile) {
    const fs::path dir = FreshTestFolder("atomic_replace");
    const fs::path file = dir / "Kel93p.ini";

    WriteResult first = WriteFileAtomically(file, "#TRUE#\r\n\"old\"\r\n");
    EXPECT_TRUE(first.ok);
    EXPECT_TRUE(first.message.empty());
    EXPECT_EQ(Contents(file), "#TRUE#\r\n\"old\"\r\n");

    EXPECT_TRUE(WriteFileAtomically(file, "new").ok);
    EXPECT_EQ(Contents(file), "new");

    EXPECT_TRUE(WriteFileAtomically(file, "").ok);
    EXPECT_EQ(Contents(file), "");
    EXPECT_EQ(EntriesIn(dir), 1u) << "no temporary file is left behind";
}

// A written file is 0644 whatever the old file allowed, so that a file the program once could not
// read does not stay unreadable.
TEST(WriteFileAtomically, WrittenFileIsOwnerReadWriteOthersRead) {
    const fs::path file = FreshTestFolder("atomic_mode") / "WBconfig01.txt";
    constexpr fs::perms kWritten = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                   fs::perms::others_read;
    ASSERT_TRUE(WriteFileAtomically(file, "a").ok);
    EXPECT_EQ(fs::status(file).permissions(), kWritten);
    for (fs::perms old : {fs::perms::none, fs::perms::owner_write, fs::perms::owner_read | fs::perms::group_read,
                          fs::perms::all}) {
        fs::permissions(file, old);
        ASSERT_TRUE(WriteFileAtomically(file, "b").ok);
        EXPECT_EQ(fs::status(file).permissions(), kWritten);
        EXPECT_EQ(Contents(file), "b");
    }
}

// The mode asked for is the file's from the moment it has its name, whatever the process's
// file-creation mask and the old file's mode: the program is written executable in one step.
TEST(WriteFileAtomically, WrittenFileHasTheModeAskedWhateverTheMask) {
    const fs::path file = FreshTestFolder("atomic_mode_asked") / "q763";
    const mode_t mask = ::umask(077);
    const bool fresh = WriteFileAtomically(file, "program 1", ProgramFileMode).ok;
    const fs::perms freshMode = fs::status(file).permissions();
    fs::permissions(file, static_cast<fs::perms>(DataFileMode));
    const bool again = WriteFileAtomically(file, "program 2", ProgramFileMode).ok;
    ::umask(mask);
    ASSERT_TRUE(fresh && again);
    EXPECT_EQ(freshMode, static_cast<fs::perms>(ProgramFileMode));
    EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(ProgramFileMode));
    EXPECT_EQ(Contents(file), "program 2");
}

// The process id of a process that has ended.
long EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(WriteFileAtomically, RemovesWhatAKilledWriteOfTheSameFileLeft) {
    const fs::path dir = FreshTestFolder("atomic_leftovers");
    const fs::path file = dir / "Kel93p.ini";
    const fs::path other = dir / "WBconfig01.txt";
    const long ended = EndedProcess();
    // A process that runs while the write happens.
    const pid_t running = ::fork();
    if (running == 0) {
        ::pause();
        ::_exit(0);
    }

    const fs::path gone = TemporaryPathFor(file, ended);
    const fs::path goneRetry = TemporaryPathFor(file, ended, 3);
    const fs::path live = TemporaryPathFor(file, running);
    const fs::path otherFiles = TemporaryPathFor(other, ended);
    for (const fs::path& p : {gone, goneRetry, live, otherFiles}) std::ofstream(p, std::ios::binary) << "partial";
    // Names near the pattern that are not a temporary file of this writer.
    const fs::path lookalike = dir / (gone.filename().string() + ".bak");
    const fs::path noPid = dir / (gone.filename().string().substr(0, 23) + "-x.tmp");
    std::ofstream(lookalike, std::ios::binary) << "keep";
    std::ofstream(noPid, std::ios::binary) << "keep";

    const bool written = WriteFileAtomically(file, "new").ok;
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
    ASSERT_TRUE(written);
    EXPECT_EQ(Contents(file), "new");
    EXPECT_FALSE(fs::exists(gone)) << "its writer has ended";
    EXPECT_FALSE(fs::exists(goneRetry)) << "a further attempt of an ended writer";
    EXPECT_TRUE(fs::exists(live)) << "its writer still runs";
    EXPECT_TRUE(fs::exists(otherFiles)) << "it belongs to another file";
    EXPECT_TRUE(fs::exists(lookalike));
    EXPECT_TRUE(fs::exists(noPid));
}

// A real write ended mid-way: a file-size limit with its signal left at the default ends the child
// inside the write, as a kill would, and its temporary file stays behind. The next write of the file
// clears it.
TEST(WriteFileAtomically, NextWriteClearsWhatAWriteEndedMidWayLeft) {
    const fs::path dir = FreshTestFolder("atomic_killed");
    const fs::path file = dir / "Kel93p.ini";
    ASSERT_TRUE(WriteFileAtomically(file, "old").ok);
    const pid_t child = ::fork();
    if (child == 0) {
        struct rlimit none {};
        ::setrlimit(RLIMIT_CORE, &none);
        struct rlimit small {1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        WriteFileAtomically(file, std::string(65536, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write was ended by its signal";
    EXPECT_EQ(Contents(file), "old");
    EXPECT_EQ(EntriesIn(dir), 2u) << "the ended write left its temporary file";

    ASSERT_TRUE(WriteFileAtomically(file, "new").ok);
    EXPECT_EQ(Contents(file), "new");
    EXPECT_EQ(EntriesIn(dir), 1u);
}

TEST(WriteFileAtomically, TemporaryNameFitsBesideTheLongestFileName) {
    const fs::path dir = FreshTestFolder("atomic_long_name");
    const long nameMax = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    ASSERT_GT(nameMax, 20);
    const fs::path file = dir / std::string(static_cast<std::size_t>(nameMax), 'w');
    ASSERT_TRUE(WriteFileAtomically(file, "long").ok);
    EXPECT_EQ(Contents(file), "long");
    EXPECT_LE(TemporaryPathFor(file, 4194304, 99).filename().string().size(), 40u);
    EXPECT_EQ(EntriesIn(dir), 1u);
}

TEST(WriteFileAtomically, FailureNamesTheFileAndTheReasonAndLeavesTheFolderAsItWas) {
    const fs::path dir = FreshTestFolder("atomic_fail");

    // The folder of the target does not exist.
    WriteResult noFolder = WriteFileAtomically(dir / "missing" / "Kel93p.ini", "x");
    EXPECT_FALSE(noFolder.ok);
    EXPECT_EQ(noFolder.message, "The file Kel93p.ini could not be written: No such file or directory.");
    EXPECT_FALSE(fs::exists(dir / "missing"));

    // The target is a folder that holds a file: the rename cannot replace it, and what it holds
    // stays whole.
    const fs::path target = dir / "TempoText.txt";
    fs::create_directory(target);
    std::ofstream(target / "inside.txt", std::ios::binary) << "whole";
    WriteResult onFolder = WriteFileAtomically(target, "replacement");
    EXPECT_FALSE(onFolder.ok);
    EXPECT_EQ(onFolder.message, "The file TempoText.txt could not be written: Is a directory.");
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(Contents(target / "inside.txt"), "whole");
    EXPECT_EQ(EntriesIn(dir), 1u) << "the temporary file was removed";
}

TEST(WriteFileAtomically, WriteCutShortLeavesTheOldFileWhole) {
    const fs::path dir = FreshTestFolder("atomic_old_kept");
    const fs::path file = dir / "WBconfig02.txt";
    ASSERT_TRUE(WriteFileAtomically(file, "\"old\"\r\n").ok);

    // A file-size limit stands in for a full disk: the new bytes cannot all be written.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    void (*savedHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    WriteResult result = WriteFileAtomically(file, std::string(8192, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "The file WBconfig02.txt could not be written: File too large.");
    EXPECT_EQ(Contents(file), "\"old\"\r\n");
    EXPECT_EQ(EntriesIn(dir), 1u) << "the temporary file was removed";
}

}  // namespace
