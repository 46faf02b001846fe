/*
 * Tests how files are found and read in the program folder. FindInFolder matches a name in any
 * letter case, with or without a leading backslash, and gives the spelling that is on disk, or
 * nothing. ResolveInFolder gives an existing spelling, or otherwise the name as given inside the
 * folder. ReadWholeFile gives every byte of a regular file no larger than a size cap, or nothing.
 */
#include "core/app/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

// Binary mode writes CR LF and NUL bytes unchanged. The default makes an empty file.
void Touch(const fs::path& file, const std::string& bytes = "") {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(ProgramFolder, FindsAFileWhateverTheCaseOfItsName) {
    const fs::path dir = FreshTestFolder("folder_case");
    Touch(dir / "dvbhp1.hlp");
    Touch(dir / "KEL93P.INI");
    // A folder with a matching name is not returned, so "Dvbhp2.hlp" finds nothing.
    fs::create_directory(dir / "Dvbhp2.hlp");  // a folder is not the file

    // A name one letter short finds nothing, so no prefix match is made. An empty name also finds
    // nothing.
    const std::vector<std::pair<std::string, std::optional<fs::path>>> cases = {
        {"Dvbhp1.hlp", dir / "dvbhp1.hlp"},
        {"DVBHP1.HLP", dir / "dvbhp1.hlp"},
        {"dvbhp1.hlp", dir / "dvbhp1.hlp"},
        {"\\Dvbhp1.hlp", dir / "dvbhp1.hlp"},
        {"Kel93p.ini", dir / "KEL93P.INI"},
        {"Dvbhp2.hlp", std::nullopt},
        {"Dvbhp1.hl", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(FindInFolder(dir, name), expected) << name;
}

TEST(ProgramFolder, ExactSpellingWinsOverOtherCases) {
    const fs::path dir = FreshTestFolder("folder_exact");
    Touch(dir / "WBCONFIG.TXT");
    Touch(dir / "WBconfig.txt");
    Touch(dir / "wbconfig.txt");
    EXPECT_EQ(FindInFolder(dir, "wbconfig.txt"), dir / "wbconfig.txt");
    EXPECT_EQ(FindInFolder(dir, "WBconfig.txt"), dir / "WBconfig.txt");
    // In byte order 'C' (0x43) sorts before 'c' (0x63), so "WBCONFIG.TXT" comes before
    // "WBconfig.txt" and "wbconfig.txt".
    EXPECT_EQ(FindInFolder(dir, "Wbconfig.txt"), dir / "WBCONFIG.TXT") << "first in byte order";
}

TEST(ProgramFolder, ResolveReusesAnExistingSpellingOrNamesANewFile) {
    const fs::path dir = FreshTestFolder("folder_resolve");
    Touch(dir / "dvbhp1.hlp");
    EXPECT_EQ(ResolveInFolder(dir, "Dvbhp1.hlp"), dir / "dvbhp1.hlp");
    EXPECT_EQ(ResolveInFolder(dir, "Kel93p.ini"), dir / "Kel93p.ini");
    EXPECT_EQ(ResolveInFolder(dir, "\\Kel93p.ini"), dir / "Kel93p.ini") << "never leaves the folder";
    // A path is given even when the folder does not exist.
    EXPECT_EQ(ResolveInFolder(dir / "missing", "Kel93p.ini"), dir / "missing" / "Kel93p.ini");
}

TEST(ProgramFolder, ReadWholeFileGivesEveryByteOrNothing) {
    const fs::path dir = FreshTestFolder("folder_read");
    // The 20000 bytes and the NUL check that reading does not stop at a zero byte or after a first
    // buffer.
    const std::string bytes = std::string("\"\xBA" "C\"\r\n") + std::string(20000, 'x') + std::string(1, '\0') + "end";
    Touch(dir / "TempoText.txt", bytes);
    Touch(dir / "empty.txt");
    fs::create_directory(dir / "sub");

    EXPECT_EQ(ReadWholeFile(dir / "TempoText.txt"), bytes);
    // An empty file gives an empty string, not nothing.
    EXPECT_EQ(ReadWholeFile(dir / "empty.txt"), std::string());
    EXPECT_EQ(ReadWholeFile(dir / "missing.txt"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir / "sub"), std::nullopt);
}

// Only a regular file of at most the cap is read: a pipe would block the start for ever, a device
// such as /dev/zero never ends, and neither is a file of the program.
TEST(ProgramFolder, ReadWholeFileReadsOnlyARegularFileUpToItsCap) {
    const fs::path dir = FreshTestFolder("folder_odd_files");
    ASSERT_EQ(::mkfifo((dir / "fifo.ini").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir / "zero.ini");
    fs::create_symlink("/dev/null", dir / "null.ini");
    Touch(dir / "real.ini", "abc");
    fs::create_symlink(dir / "real.ini", dir / "link.ini");
    Touch(dir / "at_cap.ini", std::string(SmallFileMaxBytes, 'x'));
    // The cap is inclusive: a file of exactly SmallFileMaxBytes is read, and one byte more is
    // refused.
    Touch(dir / "over_cap.ini", std::string(SmallFileMaxBytes + 1, 'x'));

    EXPECT_EQ(ReadWholeFile(dir / "fifo.ini"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir / "zero.ini"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir / "null.ini"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir / "link.ini"), "abc") << "a link to a regular file is that file";
    EXPECT_EQ(ReadWholeFile(dir / "at_cap.ini")->size(), SmallFileMaxBytes);
    EXPECT_EQ(ReadWholeFile(dir / "over_cap.ini"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir / "over_cap.ini", SmallFileMaxBytes + 1)->size(), SmallFileMaxBytes + 1)
        << "a reader of a larger kind of file passes its own cap";
    // A cap smaller than the file refuses it too: a 3-byte file with a cap of 2 gives nothing.
    EXPECT_EQ(ReadWholeFile(dir / "real.ini", 2), std::nullopt);
}

}  // namespace
