#include "core/app/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/resource.h>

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

TEST(WriteFileAtomically, KeepsThePermissionsOfTheFileItReplaces) {
    const fs::path file = FreshTestFolder("atomic_mode") / "WBconfig01.txt";
    ASSERT_TRUE(WriteFileAtomically(file, "a").ok);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteFileAtomically(file, "b").ok);
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteFileAtomically, FailureNamesTheFileAndLeavesTheFolderAsItWas) {
    const fs::path dir = FreshTestFolder("atomic_fail");

    // The folder of the target does not exist.
    WriteResult noFolder = WriteFileAtomically(dir / "missing" / "Kel93p.ini", "x");
    EXPECT_FALSE(noFolder.ok);
    EXPECT_EQ(noFolder.message, "The file Kel93p.ini could not be written.");
    EXPECT_FALSE(fs::exists(dir / "missing"));

    // The target is a folder that holds a file: the rename cannot replace it, and what it holds
    // stays whole.
    const fs::path target = dir / "TempoText.txt";
    fs::create_directory(target);
    std::ofstream(target / "inside.txt", std::ios::binary) << "whole";
    WriteResult onFolder = WriteFileAtomically(target, "replacement");
    EXPECT_FALSE(onFolder.ok);
    EXPECT_EQ(onFolder.message, "The file TempoText.txt could not be written.");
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
    EXPECT_EQ(result.message, "The file WBconfig02.txt could not be written.");
    EXPECT_EQ(Contents(file), "\"old\"\r\n");
    EXPECT_EQ(EntriesIn(dir), 1u) << "the temporary file was removed";
}

}  // namespace
