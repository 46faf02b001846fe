#include "core/app/program_install.h"

#include "core/app/atomic_file.h"
#include "core/app/sha256.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/not_a_file.h"
#include "support/watchdog.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.is_regular_file()) files[e.path().filename().string()] = Read(e.path());
    }
    return files;
}

// Each file's length and a hash of its bytes: compares folders holding the database without
// printing megabytes on a failure.
std::map<std::string, std::string> Fingerprints(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& [name, bytes] : Contents(folder)) {
        files[name] = std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes));
    }
    return files;
}

// What the build stages: the shipped data files and an executable.
struct Install {
    fs::path staged, folder;
    explicit Install(const std::string& name) {
        const fs::path root = FreshTestFolder(name);
        staged = root / "staged";
        folder = root / "home" / "Q763";
        fs::create_directories(staged);
        for (const auto& e : fs::directory_iterator(SourceFolder() / "data")) fs::copy_file(e.path(), staged / e.path().filename());
        Write(staged / ProgramFileName, "#!/bin/sh\necho program 1\n");
    }
    ProgramInstallResult Run() {
        InstallFileOps ops;
        return InstallProgram(staged, folder, ops);
    }
    // The staged date file with another date, the check of the database files kept.
    void StageDatabaseDated(const std::string& date) {
        std::string text = Read(staged / DateFileName);
        text.replace(0, text.find(','), date);
        Write(staged / DateFileName, text);
    }
};

TEST(ProgramInstall, AFreshFolderGetsEveryShippedFile) {
    Install in("install_fresh");
    const ProgramInstallResult r = in.Run();
    ASSERT_TRUE(r.ok) << r.lines.back();
    EXPECT_EQ(Contents(in.folder), Contents(in.staged));
    const fs::perms mode = fs::status(in.folder / ProgramFileName).permissions();
    EXPECT_NE(mode & fs::perms::owner_exec, fs::perms::none);
    // The checked install leaves nothing staged behind.
    EXPECT_FALSE(fs::exists(in.folder / StagingFolderName));
}

// A second install, as at every start of the run script: what the program or the user wrote stays
// byte for byte, whatever the case of its name; the program's own files follow the new build.
TEST(ProgramInstall, WhatTheProgramOrTheUserWroteIsKept) {
    Install in("install_again");
    ASSERT_TRUE(in.Run().ok);
    const std::map<std::string, std::string> written = {
        {"WBconfig02.txt", "XQ-BTD\r\n0\r\n190\r\n"},
        {"WBconfig01.txt", "changed by hand\r\n"},
        {"WBconfigNum.txt", "2\r\n"},
        {"WBconfig.txt", "template edited\r\n"},
        {"Kel93p.ini", "settings\r\n"},
        {"TempoText.txt", "report\r\n"},
        {"LSZH.apt", "an airport file\r\n"},
    };
    for (const auto& [name, bytes] : written) Write(in.folder / name, bytes);
    fs::rename(in.folder / "WBconfig01.txt", in.folder / "wbconfig01.TXT");
    Write(in.staged / "dvbh03.hlp", "a newer help page\r\n");
    Write(in.staged / ProgramFileName, "#!/bin/sh\necho program 2\n");

    const ProgramInstallResult r = in.Run();
    ASSERT_TRUE(r.ok) << r.lines.back();
    std::map<std::string, std::string> expected = Contents(in.staged);
    for (const auto& [name, bytes] : written) expected[name] = bytes;
    expected.erase("WBconfig01.txt");
    expected["wbconfig01.TXT"] = written.at("WBconfig01.txt");
    EXPECT_EQ(Contents(in.folder), expected);
}

TEST(ProgramInstall, TheAirportDatabaseGoesInOnlyThroughTheCheckedInstall) {
    const std::string shipped = Read(SourceFolder() / "data" / DateFileName);
    const std::string shippedDate = shipped.substr(0, shipped.find(','));
    const struct {
        const char* what;
        std::string installedDate;  // empty: the shipped release as it is installed first
        std::string stagedDate;
        bool damaged;
        bool ok;
        std::string dateAfter;
    } cases[] = {
        {"a newer shipped release replaces the installed one", "", "20991231", false, true, "20991231"},
        {"an older shipped release changes nothing", "20991231", shippedDate, false, true, "20991231"},
        {"the same release changes nothing", "", shippedDate, false, true, shippedDate},
        {"a damaged newer release changes nothing", "", "20991231", true, false, shippedDate},
    };
    for (const auto& c : cases) {
        Install in("install_database");
        ASSERT_TRUE(in.Run().ok) << c.what;
        if (!c.installedDate.empty()) {
            std::string text = Read(in.folder / DateFileName);
            Write(in.folder / DateFileName, text.replace(0, text.find(','), c.installedDate));
        }
        const std::map<std::string, std::string> before = Contents(in.folder);
        in.StageDatabaseDated(c.stagedDate);
        if (c.damaged) {
            std::string airports = Read(in.staged / "Dvbhp1.hlp");
            airports[airports.size() / 2] ^= 1;
            Write(in.staged / "Dvbhp1.hlp", airports);
        }

        const ProgramInstallResult r = in.Run();
        EXPECT_EQ(r.ok, c.ok) << c.what;
        const std::string date = Read(in.folder / DateFileName);
        EXPECT_EQ(date.substr(0, date.find(',')), c.dateAfter) << c.what;
        std::map<std::string, std::string> after = Contents(in.folder);
        if (c.dateAfter == c.stagedDate && c.stagedDate != shippedDate) {
            EXPECT_EQ(after[DateFileName], Read(in.staged / DateFileName)) << c.what;
            after[DateFileName] = before.at(DateFileName);
        }
        EXPECT_EQ(after, before) << c.what;
        EXPECT_FALSE(fs::exists(in.folder / StagingFolderName)) << c.what;
    }
}

// An install ended between writing the executable and setting its mode left the right bytes without
// the execute bits; the next install must not take the file for installed, or the program never
// starts again.
TEST(ProgramInstall, AnExecutableWithTheRightBytesButNotExecutableIsWrittenAgain) {
    for (const fs::perms left : {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                     fs::perms::others_read,
                                 fs::perms::owner_read | fs::perms::owner_write}) {
        Install in("install_mode");
        ASSERT_TRUE(in.Run().ok);
        fs::permissions(in.folder / ProgramFileName, left);
        const ProgramInstallResult r = in.Run();
        ASSERT_TRUE(r.ok) << r.lines.back();
        EXPECT_EQ(fs::status(in.folder / ProgramFileName).permissions(), static_cast<fs::perms>(ProgramFileMode));
        EXPECT_EQ(Read(in.folder / ProgramFileName), Read(in.staged / ProgramFileName));
    }
}

// An installed database that fails its own check is replaced by the shipped one, whatever the dates
// say; a whole one stays, and a damaged shipped one never replaces anything.
TEST(ProgramInstall, AnInstalledDatabaseThatFailsItsCheckIsReplacedByTheShippedOne) {
    const auto cut = [](const fs::path& f) {
        const std::string bytes = Read(f);
        Write(f, bytes.substr(0, bytes.size() / 2));
    };
    const auto change = [](const fs::path& f) {
        std::string bytes = Read(f);
        bytes[bytes.size() / 3] ^= 1;
        Write(f, bytes);
    };
    const struct {
        const char* what;
        std::function<void(const fs::path& folder)> damage;
        bool shippedDamaged = false;
        bool replaced = true;
    } cases[] = {
        {"the airport file removed", [](const fs::path& f) { fs::remove(f / "Dvbhp1.hlp"); }},
        {"the runway file removed", [](const fs::path& f) { fs::remove(f / "Dvbhp2.hlp"); }},
        {"the airport file cut to half", [&](const fs::path& f) { cut(f / "Dvbhp1.hlp"); }},
        {"a byte of the runway file changed", [&](const fs::path& f) { change(f / "Dvbhp2.hlp"); }},
        {"a newer installed release with its airport file cut",
         [&](const fs::path& f) {
             std::string text = Read(f / DateFileName);
             Write(f / DateFileName, text.replace(0, text.find(','), "20991231"));
             cut(f / "Dvbhp1.hlp");
         }},
        {"a date file whose check is no check",
         [](const fs::path& f) {
             const std::string text = Read(f / DateFileName);
             Write(f / DateFileName, text.substr(0, text.find(',')) + ",12,34\r\n");
         }},
        // Anything but a folder where a database file goes is replaced.
        {"a pipe in place of the airport file",
         [](const fs::path& f) {
             fs::remove(f / "Dvbhp1.hlp");
             ASSERT_EQ(::mkfifo((f / "Dvbhp1.hlp").c_str(), 0644), 0);
         }},
        {"a link to a folder in place of the runway file",
         [](const fs::path& f) {
             fs::remove(f / "Dvbhp2.hlp");
             fs::create_directory(f.parent_path() / "elsewhere");
             fs::create_directory_symlink(f.parent_path() / "elsewhere", f / "Dvbhp2.hlp");
         }},
        {"a whole newer installed release stays",
         [](const fs::path& f) {
             std::string text = Read(f / DateFileName);
             Write(f / DateFileName, text.replace(0, text.find(','), "20991231"));
         },
         false, false},
        {"a damaged shipped release replaces nothing", [](const fs::path& f) { fs::remove(f / "Dvbhp1.hlp"); }, true,
         false},
    };
    for (const auto& c : cases) {
        Install in("install_database_check");
        ASSERT_TRUE(in.Run().ok) << c.what;
        c.damage(in.folder);
        const std::map<std::string, std::string> before = Fingerprints(in.folder);
        if (c.shippedDamaged) change(in.staged / "Dvbhp1.hlp");

        const ProgramInstallResult r = in.Run();
        EXPECT_EQ(r.ok, !c.shippedDamaged) << c.what << ": " << r.lines.back();
        if (c.replaced) {
            EXPECT_EQ(Fingerprints(in.folder), Fingerprints(in.staged)) << c.what;
        } else {
            EXPECT_EQ(Fingerprints(in.folder), before) << c.what;
        }
        EXPECT_FALSE(fs::exists(in.folder / StagingFolderName)) << c.what;
    }
}

// Something that is no file where the date file goes, at a start: the install names it as the
// installed database's fault and puts the shipped database in, the date file in that place, as it
// does where a database file goes.
TEST(ProgramInstall, WhatIsNoFileWhereTheDateFileGoesIsNamedAndReplaced) {
    // An open that waits for a pipe's writer would wait for ever: the run ends instead.
    const Watchdog ceiling("ProgramInstall.WhatIsNoFileWhereTheDateFileGoesIsNamedAndReplaced",
                           std::chrono::seconds(300));
    const std::string shipped = Read(SourceFolder() / "data" / DateFileName);
    for (const NotAFileKind& kind : NotAFileKinds()) {
        Install in("install_date_not_a_file");
        ASSERT_TRUE(in.Run().ok) << kind.what;
        fs::remove(in.folder / DateFileName);
        kind.make(in.folder / DateFileName, in.folder.parent_path() / "elsewhere");
        std::string what = kind.what;
        what[0] = 'A';

        const ProgramInstallResult r = in.Run();
        EXPECT_TRUE(r.ok) << kind.what << ": " << r.lines.back();
        std::vector<std::string> database;
        for (const std::string& line : r.lines) {
            if (line.find("database") != std::string::npos) database.push_back(line);
        }
        EXPECT_EQ(database, (std::vector<std::string>{
                                "the installed airport database fails its check: " + what +
                                    " stands where the date file DBdatumc.txt goes.",
                                "replaced it with the shipped airport database of " + shipped.substr(0, shipped.find(','))}))
            << kind.what;
        EXPECT_EQ(Fingerprints(in.folder), Fingerprints(in.staged)) << kind.what;
        EXPECT_FALSE(fs::exists(in.folder / StagingFolderName)) << kind.what;
    }
}

// The shipped database converted again from the same source (airports filed under a further code)
// keeps the installed one's date; it must still reach a program folder that holds the earlier
// conversion, which is whole by its own check.
TEST(ProgramInstall, AShippedDatabaseOfTheInstalledDateWithOtherFilesReplacesIt) {
    Install in("install_database_same_date");
    ASSERT_TRUE(in.Run().ok);
    const std::string shipped = Read(in.folder / DateFileName);
    const std::string date = shipped.substr(0, shipped.find(','));
    // The earlier conversion: the airport file without its last line, with a check of its own.
    std::string airports = Read(in.folder / "Dvbhp1.hlp");
    airports.erase(airports.rfind('\n', airports.size() - 2) + 1);
    const std::string runways = Read(in.folder / "Dvbhp2.hlp");
    Write(in.folder / "Dvbhp1.hlp", airports);
    Write(in.folder / DateFileName, date + "," + std::to_string(airports.size()) + "," + Sha256Hex(airports) + "," +
                                        std::to_string(runways.size()) + "," + Sha256Hex(runways) + "\r\n");

    const ProgramInstallResult r = in.Run();
    EXPECT_TRUE(r.ok) << r.lines.back();
    EXPECT_EQ(Fingerprints(in.folder), Fingerprints(in.staged));
    // Installed again, the same files stay as they are.
    const std::map<std::string, std::string> installed = Contents(in.folder);
    EXPECT_TRUE(in.Run().ok);
    EXPECT_EQ(Contents(in.folder), installed);
}

// A folder where the date file goes: the install says so and leaves nothing staged; and the journal
// that an earlier install left in that state is cleared, the database files put back.
TEST(ProgramInstall, AFolderInPlaceOfTheDateFileLeavesNoUpdateBehind) {
    Install in("install_date_folder");
    ASSERT_TRUE(in.Run().ok);
    fs::remove(in.folder / DateFileName);
    fs::create_directory(in.folder / DateFileName);
    const std::map<std::string, std::string> before = Fingerprints(in.folder);
    const ProgramInstallResult r = in.Run();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(Fingerprints(in.folder), before);
    EXPECT_FALSE(fs::exists(in.folder / StagingFolderName));

    // What a swap stopped at the date file leaves: the journal, the backups, the new files in place.
    const fs::path staging = in.folder / StagingFolderName;
    fs::create_directories(staging / "old");
    fs::create_directories(staging / "new");
    for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp"}) {
        fs::copy_file(in.folder / name, staging / "old" / name);
        Write(in.folder / name, "new\r\n");
    }
    Write(staging / "swap.journal", "present Dvbhp1.hlp\npresent Dvbhp2.hlp\nabsent DBdatumc.txt\n");
    EXPECT_FALSE(in.Run().ok);
    EXPECT_EQ(Fingerprints(in.folder), before);
    EXPECT_FALSE(fs::exists(staging));
    EXPECT_TRUE(fs::is_directory(in.folder / DateFileName));
}

// A folder where a file of the database goes, at every start: the install names the folder and says
// that moving it away and running the install's command for this program folder again (with
// Q763_HOME, since it is not the default one) puts the database back, in one line
// and nothing else about the database (no "missing" file, no failed write). The folder stays, and so
// does every file; once it is removed, the next install puts the database back.
TEST(ProgramInstall, AFolderInPlaceOfADatabaseFileIsNamedWithWhatPutsTheDatabaseBack) {
    for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DBdatumc.txt"}) {
        Install in("install_database_folder");
        ASSERT_TRUE(in.Run().ok) << name;
        fs::remove(in.folder / name);
        fs::create_directories(in.folder / name / "inside");
        Write(in.folder / name / "inside" / "note.txt", "kept\n");
        const std::map<std::string, std::string> before = Fingerprints(in.folder);
        const std::string said = "the airport database cannot be put in place: a folder stands where its file " +
                                 std::string(name) + " goes (" + (in.folder / name).string() +
                                 "); move that folder out of the program folder, then run this command again, which puts "
                                 "the database back: Q763_HOME=" + in.folder.string() + " sh scripts/run.sh";
        for (int start = 1; start <= 2; ++start) {
            const ProgramInstallResult r = in.Run();
            EXPECT_FALSE(r.ok) << name;
            std::vector<std::string> database;
            for (const std::string& line : r.lines) {
                if (line.find("database") != std::string::npos) database.push_back(line);
            }
            EXPECT_EQ(database, std::vector<std::string>{said}) << name << ", start " << start;
            EXPECT_EQ(Fingerprints(in.folder), before) << name;
            EXPECT_EQ(Read(in.folder / name / "inside" / "note.txt"), "kept\n") << name;
            EXPECT_FALSE(fs::exists(in.folder / StagingFolderName)) << name;
        }
        fs::remove_all(in.folder / name);
        EXPECT_TRUE(in.Run().ok) << name;
        EXPECT_EQ(Fingerprints(in.folder), Fingerprints(in.staged)) << name;
    }
}

// The attribution names the release of the database beside it (the versions of its source data and
// magnetic model): it follows the database the install leaves in the folder. A newer database a user
// took by update is kept, and so is the attribution beside it; a shipped database that goes in brings
// its own; beside the shipped database the shipped attribution follows each install. A kept database
// with none gets the shipped one, since the licence's attribution must stand beside the data, and
// the install says whose it is.
TEST(ProgramInstall, TheAttributionStaysWithTheDatabaseItDescribes) {
    const std::string shipped = Read(SourceFolder() / "data" / DateFileName);
    const std::string shippedDate = shipped.substr(0, shipped.find(','));
    const std::string first = "attribution of the installed release\r\n";
    const std::string next = "attribution of the shipped release\r\n";
    const char* attribution = "AirportDB-Attribution.txt";
    const struct {
        const char* what;
        std::string installedDate;
        std::string stagedDate;
        bool removed;  // the attribution removed from the folder before the install
        std::string after;
        std::string said;  // the install's line on the attribution
    } cases[] = {
        {"a newer installed database keeps its attribution", "20991231", shippedDate, false, first,
         "kept AirportDB-Attribution.txt (it goes with the installed airport database)"},
        {"a kept database without attribution gets the shipped one, said to be the shipped release's", "20991231",
         shippedDate, true, next,
         "placed AirportDB-Attribution.txt of the shipped airport database of " + shippedDate +
             " beside the kept one, which had none; the versions and changes it names are the shipped release's"},
        {"a newer shipped database brings its attribution", shippedDate, "20991231", false, next,
         "replaced AirportDB-Attribution.txt"},
        {"the shipped database takes the shipped attribution", shippedDate, shippedDate, false, next,
         "replaced AirportDB-Attribution.txt"},
    };
    for (const auto& c : cases) {
        Install in("install_attribution");
        Write(in.staged / attribution, first);
        in.StageDatabaseDated(c.installedDate);
        ASSERT_TRUE(in.Run().ok) << c.what;
        ASSERT_EQ(Read(in.folder / attribution), first) << c.what;
        if (c.removed) fs::remove(in.folder / attribution);
        Write(in.staged / attribution, next);
        in.StageDatabaseDated(c.stagedDate);

        const ProgramInstallResult r = in.Run();
        EXPECT_TRUE(r.ok) << c.what;
        EXPECT_EQ(Read(in.folder / attribution), c.after) << c.what;
        const std::string date = Read(in.folder / DateFileName);
        EXPECT_EQ(date.substr(0, date.find(',')), std::max(c.installedDate, c.stagedDate)) << c.what;
        std::vector<std::string> said;
        for (const std::string& line : r.lines) {
            if (line.find(attribution) != std::string::npos) said.push_back(line);
        }
        EXPECT_EQ(said, std::vector<std::string>{c.said}) << c.what;
    }
}

TEST(ProgramInstall, AMissingStagedFolderIsReported) {
    const fs::path root = FreshTestFolder("install_nothing");
    InstallFileOps ops;
    const ProgramInstallResult r = InstallProgram(root / "staged", root / "Q763", ops);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(fs::exists(root / "Q763"));
}

}  // namespace
