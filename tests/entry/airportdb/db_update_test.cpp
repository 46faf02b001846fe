#include "entry/airportdb/db_update.h"

#include "core/app/program_folder.h"
#include "core/app/text_encoding.h"
#include "entry/airportdb/airport_lookup.h"
#include "entry/airportdb/update_fixture.h"
#include "support/not_a_file.h"
#include "support/watchdog.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <utility>

namespace fs = std::filesystem;

namespace {

// --- The date and the checks of a release -------------------------------------------------------

TEST(ReleaseDate, OnlyTheDigitsOfTheFirstItemAreADate) {
    const struct {
        const char* file;
        std::optional<std::string> date;
    } cases[] = {
        {"20250101\r\n", "20250101"},
        {"20250101", "20250101"},
        {"20250101,extra\r\n", "20250101"},
        {"\xEF\xBB\xBF" "20250101\n", "20250101"},  // a byte-order mark before it
        {"  20250101  \r\n", "20250101"},
        {"", std::nullopt},
        {"\r\n20250101", std::nullopt},  // the first item is empty
        {"\"20250101\"", std::nullopt},
        {"abc", std::nullopt},
        {"2025-01-01", std::nullopt},
        {"<html><body>Page Not Found</body></html>", std::nullopt},
        {"12345678901", std::nullopt},  // longer than any date
    };
    for (const auto& c : cases) EXPECT_EQ(ReleaseDate(c.file), c.date) << c.file;
}

TEST(ReleaseCheckOf, TheItemsAfterTheDateGiveEachFilesLengthAndDigest) {
    const std::string a(64, 'a');
    const std::string b = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    const ReleaseCheck ab{{12, a}, {345, b}};
    const struct {
        std::string file;
        bool given;
        std::optional<ReleaseCheck> check;
    } cases[] = {
        {"20250101\r\n", false, std::nullopt},
        {"20250101", false, std::nullopt},
        {"20250101,\r\n\r\n", false, std::nullopt},  // nothing after the date but an empty item
        {"20250101,12," + a + ",345," + b + "\r\n", true, ab},
        {"\xEF\xBB\xBF" "20250101, 12 ,\t" + a + " ,345," + b, true, ab},  // a byte-order mark, blanks
        {"20250101\r\n12\r\n" + a + "\r\n345\r\n" + b + "\r\n", true, ab},  // items end at line ends too
        {"20250101,12," + std::string(64, 'A') + ",345," + b, true, ReleaseCheck{{12, a}, {345, b}}},
        {"20250101,extra\r\n", true, std::nullopt},
        {"20250101,12," + a + ",345," + b.substr(0, 20), true, std::nullopt},  // cut in the last digest
        {"20250101,12," + a + ",345", true, std::nullopt},
        {"20250101,12," + a + ",345," + b + ",1", true, std::nullopt},
        {"20250101,-12," + a + ",345," + b, true, std::nullopt},
        {"20250101,1.5," + a + ",345," + b, true, std::nullopt},
        {"20250101,12," + std::string(63, 'a') + "g,345," + b, true, std::nullopt},
        {"20250101,12,,345," + b, true, std::nullopt},
    };
    for (const auto& c : cases) {
        const ReleaseCheckItems items = ReleaseCheckOf(c.file);
        EXPECT_EQ(items.given, c.given) << c.file;
        ASSERT_EQ(items.check.has_value(), c.check.has_value()) << c.file;
        if (!c.check) continue;
        EXPECT_EQ(items.check->airports.length, c.check->airports.length) << c.file;
        EXPECT_EQ(items.check->airports.sha256, c.check->airports.sha256) << c.file;
        EXPECT_EQ(items.check->runways.length, c.check->runways.length) << c.file;
        EXPECT_EQ(items.check->runways.sha256, c.check->runways.sha256) << c.file;
    }
}

TEST(ReleaseCheckOf, TheShippedDatabaseCarriesItsOwnCheck) {
    const DatabaseFile airports = ReadDatabaseFile(SourceFolder() / "data" / "Dvbhp1.hlp");
    const DatabaseFile runways = ReadDatabaseFile(SourceFolder() / "data" / "Dvbhp2.hlp");
    const std::optional<std::string> dateFile = ReadWholeFile(SourceFolder() / "data" / "DBdatumc.txt");
    ASSERT_TRUE(dateFile.has_value());
    const std::optional<ReleaseCheck> check = ReleaseCheckOf(*dateFile).check;
    ASSERT_TRUE(check.has_value());
    EXPECT_TRUE(MatchesCheck(check->airports, airports.bytes));
    EXPECT_TRUE(MatchesCheck(check->runways, runways.bytes));
    EXPECT_EQ(DateFileText(*ReleaseDate(*dateFile), check), *dateFile);
}

TEST(ReleaseFault, TheFixtureReleaseAndTheShippedDatabasePass) {
    EXPECT_EQ(ReleaseFault(NewAirports(), NewRunways()), std::nullopt);
    const DatabaseFile airports = ReadDatabaseFile(SourceFolder() / "data" / "Dvbhp1.hlp");
    const DatabaseFile runways = ReadDatabaseFile(SourceFolder() / "data" / "Dvbhp2.hlp");
    ASSERT_EQ(airports.problem, "");
    ASSERT_EQ(runways.problem, "");
    EXPECT_EQ(ReleaseFault(airports.bytes, runways.bytes), std::nullopt);
}

TEST(ReleaseFault, DamagedFilesAreRefused) {
    const std::string goodRunways = NewRunways();
    const std::string goodAirports = NewAirports();
    const auto withRunway = [&](const std::string& line) { return goodRunways + ScrambleText(line) + "\r\n"; };
    const auto withAirport = [&](const std::string& line) { return goodAirports + ScrambleText(line) + "\r\n"; };
    const struct {
        const char* what;
        std::string airports;
        std::string runways;
    } cases[] = {
        {"runway file cut in a line", goodAirports, goodRunways.substr(0, goodRunways.size() - 20)},
        {"runway file empty", goodAirports, ""},
        {"airport file empty", "", goodRunways},
        {"an HTML page for the airports", "<html><body>Error</body></html>\n", goodRunways},
        {"plain text instead of the stored form", Scrambled(NewAirportLines(), true), std::string(NewRunwayLines()[0]) + "\r\n"},
        {"a NUL byte", goodAirports + std::string(1, '\0'), goodRunways},
        {"a raw comma", goodAirports, goodRunways + ",\r\n"},
        {"an airport line of 22 fields", withAirport("1,2003,QXO,d,ST,,C,N,1N,1N,1W,1W,5,0,2025,,,,,,,,"), goodRunways},
        {"text after the last comma", withAirport("1,2003,QXO,d,ST,,C,N,1N,1N,1W,1W,5,0,2025,,,,,,,,,x"), goodRunways},
        {"an airport without a key", withAirport("1,,QXO,d,ST,,C,N,1N,1N,1W,1W,5,0,2025,,,,,,,,,"), goodRunways},
        {"an airport without an identifier", withAirport("1,2003,,d,ST,,C,N,1N,1N,1W,1W,5,0,2025,,,,,,,,,"), goodRunways},
        {"an elevation that is text", withAirport("1,2003,QXO,d,ST,,C,N,1N,1N,1W,1W,high,0,2025,,,,,,,,,"), goodRunways},
        {"a variation that is text", withAirport("1,2003,QXO,d,ST,,C,N,1N,1N,1W,1W,5,12X,2025,,,,,,,,,"), goodRunways},
        {"a runway of an airport not in the file", goodAirports, withRunway(ReleaseRunway("9999", "5000", "01,10,0", "19,190,0"))},
        {"a runway without a key", goodAirports, withRunway(ReleaseRunway("", "5000", "01,10,0", "19,190,0"))},
        {"a runway of length 0", goodAirports, withRunway(ReleaseRunway("2001", "0", "01,10,0", "19,190,0"))},
        {"a heading above 360", goodAirports, withRunway(ReleaseRunway("2001", "5000", "01,400,0", "19,190,0"))},
        {"an end elevation that is text", goodAirports, withRunway(ReleaseRunway("2001", "5000", "01,10,low", "19,190,0"))},
        {"a runway line of 25 fields", goodAirports, withRunway("2001,5000,100,CONC,01,10,0,,,,,19,190,0,,,,,,,,,,,,")},
        {"no airport at all", "\r\n\r\n", goodRunways},
    };
    for (const auto& c : cases) EXPECT_NE(ReleaseFault(c.airports, c.runways), std::nullopt) << c.what;
}

// --- The install pipeline under failing and slow file steps -----------------------------------

// File steps that fail: the step of the given kind whose turn is `failAt` (from 0) gives `error`.
class FaultyOps : public InstallFileOps {
public:
    enum Kind { MakeFolderStep, WriteStep, LinkStep, RenameStep, RemoveStep };
    FaultyOps(Kind kind, int failAt, int error) : kind_(kind), failAt_(failAt), error_(error) {}
    int MakeFolder(const fs::path& f) override { return Step(MakeFolderStep) ? error_ : InstallFileOps::MakeFolder(f); }
    int Write(const fs::path& f, std::string_view b) override { return Step(WriteStep) ? error_ : InstallFileOps::Write(f, b); }
    int Link(const fs::path& a, const fs::path& b) override { return Step(LinkStep) ? error_ : InstallFileOps::Link(a, b); }
    int Rename(const fs::path& a, const fs::path& b) override { return Step(RenameStep) ? error_ : InstallFileOps::Rename(a, b); }
    int Remove(const fs::path& f) override { return Step(RemoveStep) ? error_ : InstallFileOps::Remove(f); }
    bool Failed() const { return failed_; }

private:
    bool Step(Kind kind) {
        if (kind != kind_ || count_++ != failAt_) return false;
        failed_ = true;
        return true;
    }
    Kind kind_;
    int failAt_;
    int error_;
    int count_ = 0;
    bool failed_ = false;
};

Release NewRelease() { return {CheckedDateFile(), NewAirports(), NewRunways()}; }

TEST(InstallRelease, AGoodReleaseReplacesAllThreeFilesUnderTheirInstalledNames) {
    const fs::path dir = InstalledFolder("install_good");
    const auto before = FolderContents(dir);
    InstallFileOps ops;
    EXPECT_EQ(InstallRelease(dir, NewRelease(), ops).status, InstallResult::Installed);
    EXPECT_EQ(FolderContents(dir), AfterCheckedInstall(before));
    // Written files are readable by everyone, whatever the old ones allowed.
    EXPECT_EQ(fs::status(dir / "dvbhp2.hlp").permissions() & fs::perms::all, fs::perms(0644));
}

TEST(InstallRelease, AFreshFolderGetsTheDatabase) {
    const fs::path dir = FreshTestFolder("install_fresh");
    InstallFileOps ops;
    EXPECT_EQ(InstallRelease(dir, NewRelease(), ops).status, InstallResult::Installed);
    EXPECT_EQ(FolderContents(dir), (std::map<std::string, std::string>{{"Dvbhp1.hlp", NewAirports()},
                                                                       {"Dvbhp2.hlp", NewRunways()},
                                                                       {"DBdatumc.txt", CheckedDateFile()}}));
}

TEST(InstallRelease, AReleaseWithItsOwnCheckInstallsAndKeepsTheCheckInItsDateFile) {
    const fs::path dir = InstalledFolder("install_checked");
    auto expected = AfterInstall(FolderContents(dir));
    expected["DBdatumc.txt"] = CheckedDateFile();
    InstallFileOps ops;
    EXPECT_EQ(InstallRelease(dir, {CheckedDateFile(), NewAirports(), NewRunways()}, ops).status, InstallResult::Installed);
    EXPECT_EQ(FolderContents(dir), expected);
}

TEST(InstallRelease, FilesThatAreNotTheOnesTheDateFileDescribesAreRefused) {
    struct Case {
        std::string what, dateFile, airports, runways;
    };
    std::vector<Case> cases;
    for (const AlteredRelease& a : AlteredReleases()) cases.push_back({a.what, CheckedDateFile(), a.airports, a.runways});
    // The check itself damaged: the date file cut in the airport file's digest.
    cases.push_back({"date file cut", CheckedDateFile().substr(0, 60), NewAirports(), NewRunways()});
    // No check at all: the date alone, with whole files and with the runway file cut at a line end.
    cases.push_back({"date alone", std::string(NewDate) + "\r\n", NewAirports(), NewRunways()});
    cases.push_back({"date alone, runways cut", std::string(NewDate) + "\r\n", NewAirports(),
                     NewRunways().substr(0, NewRunways().find('\n') + 1)});
    for (const Case& c : cases) {
        const fs::path dir = InstalledFolder("install_unchecked");
        const auto before = FolderContents(dir);
        InstallFileOps ops;
        EXPECT_EQ(InstallRelease(dir, {c.dateFile, c.airports, c.runways}, ops).status, InstallResult::Damaged) << c.what;
        EXPECT_EQ(FolderContents(dir), before) << c.what;
    }
}

TEST(InstallRelease, AStagedFileTheReaderRefusesIsADamagedRelease) {
    const struct {
        const char* what;
        std::string airports;
        std::string runways;
    } cases[] = {
        {"a NUL byte", NewAirports() + std::string(1, '\0') + "\r\n", NewRunways()},
        {"an empty airport file", "", NewRunways()},
        {"an empty runway file", NewAirports(), ""},
    };
    for (const auto& c : cases) {
        const fs::path dir = InstalledFolder("install_staged_refused");
        const auto before = FolderContents(dir);
        InstallFileOps ops;
        const InstallResult r = InstallRelease(dir, {NewDate, c.airports, c.runways}, ops);
        EXPECT_EQ(r.status, InstallResult::Damaged) << c.what;
        EXPECT_EQ(FolderContents(dir), before) << c.what;
    }
}

TEST(InstallRelease, AnEqualOrOlderOrDamagedReleaseChangesNothing) {
    const struct {
        const char* what;
        Release release;
        InstallResult::Status status;
    } cases[] = {
        {"equal date", {"20240101", NewAirports(), NewRunways()}, InstallResult::NotNewer},
        {"older date", {"20231231", NewAirports(), NewRunways()}, InstallResult::NotNewer},
        {"date not a date", {"soon", NewAirports(), NewRunways()}, InstallResult::Damaged},
        {"runways cut short", {NewDate, NewAirports(), NewRunways().substr(0, 30)}, InstallResult::Damaged},
    };
    for (const auto& c : cases) {
        const fs::path dir = InstalledFolder("install_refused");
        const auto before = FolderContents(dir);
        InstallFileOps ops;
        EXPECT_EQ(InstallRelease(dir, c.release, ops).status, c.status) << c.what;
        EXPECT_EQ(FolderContents(dir), before) << c.what;
    }
}

TEST(InstallRelease, AnyFailingFileStepLeavesTheOldDatabaseWhole) {
    // Every step of every kind in turn fails, with the errors a full disk, a read-only folder and a
    // failing device give.
    int failures = 0;
    for (auto kind : {FaultyOps::MakeFolderStep, FaultyOps::WriteStep, FaultyOps::LinkStep, FaultyOps::RenameStep,
                      FaultyOps::RemoveStep}) {
        for (int at = 0; at < 5; ++at) {
            {
                const int error = std::array{ENOSPC, EROFS, EIO}[static_cast<std::size_t>(at % 3)];
                const fs::path dir = InstalledFolder("install_faulty");
                const auto before = FolderContents(dir);
                FaultyOps ops(kind, at, error);
                const InstallResult r = InstallRelease(dir, NewRelease(), ops);
                const std::string which = "kind " + std::to_string(kind) + " step " + std::to_string(at);
                if (!ops.Failed()) {
                    EXPECT_EQ(r.status, InstallResult::Installed) << which;
                    continue;
                }
                ++failures;
                EXPECT_EQ(r.status, InstallResult::Failed) << which;
                EXPECT_EQ(r.error, error) << which;
                // A failure while putting the old files back leaves the journal for the next start.
                RecoverInterruptedUpdate(dir);
                EXPECT_EQ(FolderContents(dir), before) << which;
            }
        }
    }
    EXPECT_GT(failures, 12);  // the loop reached the steps it means to break
}

// File steps that stop the process for good before step `stopAt` (every file step counts, from 0),
// once they have told the parent so on `told`; with a negative `stopAt` they only count.
class StopBeforeStep : public InstallFileOps {
public:
    StopBeforeStep(int stopAt, int told) : stopAt_(stopAt), told_(told) {}
    int MakeFolder(const fs::path& f) override { return Step(), InstallFileOps::MakeFolder(f); }
    int Write(const fs::path& f, std::string_view b) override { return Step(), InstallFileOps::Write(f, b); }
    int Link(const fs::path& a, const fs::path& b) override { return Step(), InstallFileOps::Link(a, b); }
    int Rename(const fs::path& a, const fs::path& b) override { return Step(), InstallFileOps::Rename(a, b); }
    int Remove(const fs::path& f) override { return Step(), InstallFileOps::Remove(f); }
    int Steps() const { return steps_; }

private:
    void Step() {
        if (steps_++ != stopAt_) return;
        const char at = 1;
        (void)!::write(told_, &at, 1);
        for (;;) ::pause();
    }
    int stopAt_;
    int told_;
    int steps_ = 0;
};

// The process is killed before each file step of the install in turn, and after its last: the next
// start finds the old database for every kill before the swap is done and the new one for every
// kill after, never a mix. Each kill waits until the install has reached its step, so the moments do
// not depend on how fast the machine is.
TEST(InstallRelease, AKillBeforeAnyFileStepLeavesTheOldDatabaseUntilTheSwapAndTheNewOneAfter) {
    const fs::path dir = InstalledFolder("install_stepped");
    const auto oldFiles = FolderContents(dir);
    const auto newFiles = AfterCheckedInstall(oldFiles);
    int steps = 0;
    {
        const fs::path probe = InstalledFolder("install_stepped_probe");
        StopBeforeStep counting(-1, -1);
        ASSERT_EQ(InstallRelease(probe, NewRelease(), counting).status, InstallResult::Installed);
        steps = counting.Steps();
    }
    ASSERT_GT(steps, 3);
    std::string outcomes;  // one letter a kill: o(ld) or n(ew)
    for (int stopAt = 0; stopAt <= steps; ++stopAt) {
        InstalledFolder("install_stepped");
        int told[2];
        ASSERT_EQ(::pipe(told), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(told[0]);
            StopBeforeStep ops(stopAt, told[1]);
            InstallRelease(dir, NewRelease(), ops);
            ::_exit(0);
        }
        ::close(told[1]);
        char at = 0;
        const ssize_t stopped = ::read(told[0], &at, 1);  // 0 once the child has run to its end
        ::close(told[0]);
        EXPECT_EQ(stopped, stopAt < steps ? 1 : 0) << "step " << stopAt;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        RecoverInterruptedUpdate(dir);
        const auto now = FolderContents(dir);
        if (now == oldFiles) {
            outcomes += 'o';
        } else if (now == newFiles) {
            outcomes += 'n';
        } else {
            outcomes += '?';
            ADD_FAILURE() << "killed before step " << stopAt << ": the database is neither the old nor the new one";
        }
    }
    // Old up to the step that completes the swap, new from there on.
    const std::size_t firstNew = outcomes.find('n');
    ASSERT_NE(firstNew, std::string::npos) << outcomes;
    EXPECT_GT(firstNew, 0u) << outcomes;
    EXPECT_EQ(outcomes, std::string(firstNew, 'o') + std::string(outcomes.size() - firstNew, 'n'));
}

// File steps that take a while, so that a kill at a random moment can land in any of them, in the
// middle of a step too.
class SlowOps : public InstallFileOps {
public:
    int Write(const fs::path& f, std::string_view b) override { return Pause(), InstallFileOps::Write(f, b); }
    int Link(const fs::path& a, const fs::path& b) override { return Pause(), InstallFileOps::Link(a, b); }
    int Rename(const fs::path& a, const fs::path& b) override { return Pause(), InstallFileOps::Rename(a, b); }
    int Remove(const fs::path& f) override { return Pause(), InstallFileOps::Remove(f); }

private:
    static void Pause() { ::usleep(300); }
};

// Kills at moments spread over the install, inside its steps as well as between them. Where the kills
// land depends on the machine; the verdict does not: whatever the moment, the next start finds the
// old or the new database. That both are reached is the stepped test's to show.
TEST(InstallRelease, AKilledInstallLeavesTheOldOrTheNewDatabaseNeverAMix) {
    const fs::path dir = InstalledFolder("install_killed");
    const auto oldFiles = FolderContents(dir);
    const auto newFiles = AfterCheckedInstall(oldFiles);
    // How long one install takes here, so that the kills spread over all of it.
    long installUs = 0;
    {
        const fs::path probe = InstalledFolder("install_killed_probe");
        SlowOps ops;
        const auto t0 = std::chrono::steady_clock::now();
        ASSERT_EQ(InstallRelease(probe, NewRelease(), ops).status, InstallResult::Installed);
        installUs = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
    }
    std::mt19937 random(763);
    int sawOld = 0;
    int sawNew = 0;
    const auto start = std::chrono::steady_clock::now();
    // The kill moments cover the install evenly, from its start to well past its end (three times the
    // measured install, for a machine busier during the rounds than during the measurement).
    constexpr int Rounds = 40;
    for (int round = 0; round < Rounds && std::chrono::steady_clock::now() - start < std::chrono::seconds(20); ++round) {
        // Each round starts from the old database.
        InstalledFolder("install_killed");
        // The child says when its install begins, so that the kill moment does not depend on how
        // long the fork took.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            SlowOps ops;
            const char go = 1;
            (void)!::write(ready[1], &go, 1);
            InstallRelease(dir, NewRelease(), ops);
            ::_exit(0);
        }
        ::close(ready[1]);
        char go = 0;
        (void)!::read(ready[0], &go, 1);
        ::close(ready[0]);
        // Moments in a shuffled order, so that a slow machine that runs out of time still tries
        // both early and late ones.
        const long jitter = std::uniform_int_distribution<long>(0, installUs / Rounds)(random);
        ::usleep(static_cast<useconds_t>(installUs * 3 * ((round * 17) % Rounds) / Rounds + jitter));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // The next start puts back what the killed install left.
        RecoverInterruptedUpdate(dir);
        const auto now = FolderContents(dir);
        if (now == oldFiles) {
            ++sawOld;
        } else if (now == newFiles) {
            ++sawNew;
        } else {
            ADD_FAILURE() << "round " << round << ": the database is neither the old nor the new one";
        }
    }
    std::printf("one install: %ld us; kills before the swap ended: %d, after: %d\n", installUs, sawOld, sawNew);
}

TEST(RecoverInterruptedUpdate, PutsBackTheOldFilesWhenTheSwapWasHalfDone) {
    const fs::path dir = InstalledFolder("recover_half");
    const auto before = FolderContents(dir);
    // Stop the install right after the airport file was renamed into place: the runway rename fails
    // and so does putting the old files back.
    struct StopAfterFirstRename : InstallFileOps {
        int renames = 0;
        int Rename(const fs::path& a, const fs::path& b) override {
            return ++renames == 1 ? InstallFileOps::Rename(a, b) : EIO;
        }
    } ops;
    EXPECT_EQ(InstallRelease(dir, NewRelease(), ops).status, InstallResult::Failed);
    EXPECT_NE(FolderContents(dir), before);  // the new airport file stands beside the old runways
    EXPECT_TRUE(RecoverInterruptedUpdate(dir));
    EXPECT_EQ(FolderContents(dir), before);
    EXPECT_FALSE(RecoverInterruptedUpdate(dir));
}

TEST(RecoverInterruptedUpdate, AJournalNeverMakesItTouchOtherFiles) {
    const fs::path dir = InstalledFolder("recover_journal");
    Write(dir / "keep.txt", "mine");
    fs::create_directories(dir / StagingFolderName / "old");
    Write(dir / StagingFolderName / "old" / "keep.txt", "theirs");
    Write(dir / StagingFolderName / "swap.journal", "present keep.txt\nabsent keep.txt\nabsent ../keep.txt\n");
    const auto before = FolderContents(dir);
    RecoverInterruptedUpdate(dir);
    auto expected = before;
    expected.erase(StagingFolderName);
    EXPECT_EQ(FolderContents(dir), expected);
}

// --- The online check and update, answered from a table ---------------------------------------

struct Online {
    explicit Online(const std::string& name) {
        s.AppPath = InstalledFolder(name).string();
        sources.http = &http;
        sources.serverUrl = "https://update.example";
        http.Answer(sources.serverUrl + "/podatci/DBdatumi.txt", 200, CheckedDateFile());
        http.Answer(sources.serverUrl + "/podatci/Osam87.ini", 200, NewAirports());
        http.Answer(sources.serverUrl + "/podatci/Sesta87.ini", 200, NewRunways());
    }
    void Answer(const char* file, long status, std::string body) { http.Answer(sources.serverUrl + file, status, std::move(body)); }
    CalcState s;
    RecordedHttpGet http;
    UpdateSources sources;
    InstallFileOps ops;
};

TEST(CheckOnline, TellsWhetherTheServerHasANewerDatabase) {
    const struct {
        const char* what;
        long status;
        std::string body;
        bool installedDate;  // false: no date file installed
        const char* message;
        bool enable;
        const char* dateNew;
    } cases[] = {
        {"newer", 200, "20250101\r\n", true, UpdateText::NewDatabase, true, "20250101"},
        {"newer than no installed date", 200, "20250101", false, UpdateText::NewDatabase, true, "20250101"},
        {"equal", 200, "20240101", true, UpdateText::NoNewUpdates, false, "20240101"},
        {"older", 200, "20230101", true, UpdateText::NoNewUpdates, false, "20230101"},
        {"page not found", 200, "<html>Page Not Found</html>", true, UpdateText::FileNotFound, false, "0"},
        {"404", 404, "gone", true, UpdateText::FileNotFound, false, "0"},
        {"500 with a date in it", 500, "20250101", true, UpdateText::CheckNoConnection, false, "0"},
        {"empty body", 200, "", true, UpdateText::CheckNoConnection, false, "0"},
        {"a page of text", 200, "<html>Welcome to the hotel network</html>", true, UpdateText::FileNotFound, false, "0"},
    };
    for (const auto& c : cases) {
        Online o("check_online");
        if (!c.installedDate) fs::remove(fs::path(o.s.AppPath) / "DBdatumc.txt");
        o.Answer(ServerDateFile, c.status, c.body);
        const UpdateOutcome out = CheckOnline(o.s, o.sources);
        EXPECT_EQ(out.messages, std::vector<std::string>{c.message}) << c.what;
        EXPECT_EQ(out.enableUpdate, c.enable) << c.what;
        EXPECT_EQ(out.closeWindow, !c.enable) << c.what;
        EXPECT_EQ(o.s.DBdateNew, c.dateNew) << c.what;
        EXPECT_EQ(o.http.requested, std::vector<std::string>{"https://update.example/podatci/DBdatumi.txt"}) << c.what;
    }
}

TEST(CheckOnline, NoServerOrNoConnectionReportsNoConnectionAndCloses) {
    for (const char* url : {"", "https://unreachable.example"}) {
        Online o("check_noserver");
        o.sources.serverUrl = url;
        const UpdateOutcome out = CheckOnline(o.s, o.sources);
        EXPECT_EQ(out.messages, std::vector<std::string>{UpdateText::CheckNoConnection}) << url;
        EXPECT_TRUE(out.closeWindow);
    }
}

TEST(UpdateOnline, InstallsTheFilesWithTheirOwnDateAndAfterwardsFindsNothingNew) {
    Online o("update_online");
    const auto before = FolderContents(o.s.AppPath);
    o.s.DBdateNew = "20991231";  // what a CD import found in between: not the date of these files
    const UpdateOutcome out = UpdateOnline(o.s, o.sources, o.ops);
    EXPECT_EQ(out.messages, std::vector<std::string>{UpdateText::Updated});
    EXPECT_FALSE(out.closeWindow);
    EXPECT_EQ(FolderContents(o.s.AppPath), AfterCheckedInstall(before));
    EXPECT_EQ(o.s.DBdateNew, NewDate);

    EXPECT_EQ(CheckOnline(o.s, o.sources).messages, std::vector<std::string>{UpdateText::NoNewUpdates});
    EXPECT_EQ(UpdateOnline(o.s, o.sources, o.ops).messages, std::vector<std::string>{UpdateText::NoNewUpdates});
}

TEST(UpdateOnline, AFailedDownloadLeavesTheDatabaseAsItWas) {
    const struct {
        const char* what;
        const char* file;
        long status;
        std::string body;
        const char* message;
    } cases[] = {
        {"airports 404", ServerAirportFile, 404, "", UpdateText::FileNotFound},
        {"runways page not found", ServerRunwayFile, 200, "Page Not Found", UpdateText::FileNotFound},
        {"runways 500", ServerRunwayFile, 500, NewRunways(), UpdateText::UpdateNoConnection},
        {"airports empty", ServerAirportFile, 200, "", UpdateText::UpdateNoConnection},
        {"runways an HTML page", ServerRunwayFile, 200, "<html><body>Sign in</body></html>", UpdateText::DownloadDamaged},
        {"runways cut short", ServerRunwayFile, 200, NewRunways().substr(0, 40), UpdateText::DownloadDamaged},
        {"date 404", ServerDateFile, 404, "", UpdateText::FileNotFound},
        {"date equal", ServerDateFile, 200, "20240101", UpdateText::NoNewUpdates},
        {"date alone", ServerDateFile, 200, "20250101\r\n", UpdateText::DownloadDamaged},
    };
    for (const auto& c : cases) {
        Online o("update_failed");
        const auto before = FolderContents(o.s.AppPath);
        o.Answer(c.file, c.status, c.body);
        const UpdateOutcome out = UpdateOnline(o.s, o.sources, o.ops);
        EXPECT_EQ(out.messages, std::vector<std::string>{c.message}) << c.what;
        EXPECT_FALSE(out.closeWindow) << c.what;
        EXPECT_EQ(FolderContents(o.s.AppPath), before) << c.what;
    }
}

TEST(UpdateOnline, AFileThatCannotBeWrittenIsNamed) {
    Online o("update_unwritable");
    const auto before = FolderContents(o.s.AppPath);
    FaultyOps ops(FaultyOps::RenameStep, 1, EROFS);
    const UpdateOutcome out = UpdateOnline(o.s, o.sources, ops);
    EXPECT_EQ(out.messages, std::vector<std::string>{"The file dvbhp2.hlp could not be written. The database was not changed."});
    EXPECT_EQ(FolderContents(o.s.AppPath), before);
}

// --- The import from a medium --------------------------------------------------------------------

TEST(MediumRoots, TakesTheRemovableMountPointsInOrder) {
    const std::string mounts =
        "/dev/sda1 / ext4 rw 0 0\n"
        "proc /proc proc rw 0 0\n"
        "/dev/sr0 /media/user/DB\\040DISC iso9660 ro 0 0\n"
        "/dev/sdb1 /mnt/usb vfat rw 0 0\n"
        "/dev/sr1 /cdrom iso9660 ro 0 0\n"
        "/dev/sdc1 /run/media/pilot/STICK vfat rw 0 0\n"
        "/dev/sdb1 /mnt/usb vfat rw 0 0\n"  // listed twice
        "tmpfs /mnt tmpfs rw 0 0\n"         // the top folder itself holds no medium
        "/dev/sdd1 /mediaextra ext4 rw 0 0\n"
        "broken-line\n";
    EXPECT_EQ(MediumRoots(mounts, UpdateSources().mediaFolders), (std::vector<fs::path>{"/cdrom", "/media/user/DB DISC", "/mnt/usb",
                                                          "/run/media/pilot/STICK"}));
}

struct Medium {
    explicit Medium(const std::string& name) {
        s.AppPath = InstalledFolder(name).string();
        media = FreshTestFolder(name + "_media");
        sources.mountList = media / "mounts";
        sources.mediaFolders = {media.string()};
        Write(sources.mountList, "");
    }
    // A medium mounted at `root` (below the media folder) with the given files.
    fs::path Add(const std::string& root, const std::map<std::string, std::string>& files) {
        const fs::path dir = media / root;
        fs::create_directories(dir);
        for (const auto& [name, bytes] : files) Write(dir / name, bytes);
        mounts += "/dev/x " + dir.string() + " iso9660 ro 0 0\n";
        Write(sources.mountList, mounts);
        return dir;
    }
    UpdateOutcome Import() { return ImportFromMedium(s, sources, ops); }
    CalcState s;
    fs::path media;
    std::string mounts;
    UpdateSources sources;
    InstallFileOps ops;
};

std::map<std::string, std::string> DiscFiles(const std::string& date) {
    // The names as an ISO 9660 disc may show them; the date file with the release's check.
    return {{"DBDATUMCD.TXT", CheckedDateFile(date)}, {"osam87.ini", NewAirports()}, {"SESTA87.INI", NewRunways()}};
}

TEST(ImportFromMedium, InstallsFromTheFirstMediumInOrderThatHoldsTheDateFile) {
    Medium m("medium_import");
    const auto before = FolderContents(m.s.AppPath);
    m.Add("b_disc", DiscFiles("20250101"));
    m.Add("a_stick", {{"holiday.jpg", "x"}});  // first in order, but no date file: not the CD
    m.Add("c_disc", DiscFiles("20990101"));
    const UpdateOutcome out = m.Import();
    EXPECT_EQ(out.messages, (std::vector<std::string>{UpdateText::NewDatabase, UpdateText::Updated}));
    EXPECT_FALSE(out.closeWindow);
    EXPECT_EQ(FolderContents(m.s.AppPath), AfterCheckedInstall(before));
    EXPECT_EQ(m.s.DBdateNew, "20250101");

    // A disc whose date file carries the release's check installs it with the check.
    {
        Medium checked("medium_checked");
        auto expected = AfterInstall(FolderContents(checked.s.AppPath));
        expected["DBdatumc.txt"] = CheckedDateFile();
        checked.Add("disc", {{"DBdatumCD.txt", CheckedDateFile()}, {"Osam87.ini", NewAirports()}, {"Sesta87.ini", NewRunways()}});
        EXPECT_EQ(checked.Import().messages, (std::vector<std::string>{UpdateText::NewDatabase, UpdateText::Updated}));
        EXPECT_EQ(FolderContents(checked.s.AppPath), expected);
    }

    // The same disc again holds nothing new, and the window closes.
    const UpdateOutcome again = m.Import();
    EXPECT_EQ(again.messages, std::vector<std::string>{UpdateText::NoNewUpdatesOnCd});
    EXPECT_TRUE(again.closeWindow);
}

// A medium made as docs/development.md says: the release's three files in the medium's top folder,
// the date file as DBdatumCD.txt, the airport file as Osam87.ini and the runway file as Sesta87.ini.
// The shipped release put on one goes into a program folder with an older database whole, and the
// airports are found in it.
TEST(ImportFromMedium, TheShippedReleaseCopiedOntoAMediumInstalls) {
    const fs::path data = SourceFolder() / "data";
    Release shipped;
    for (auto [name, bytes] : {std::pair{DateFileName, &shipped.dateFile}, std::pair{AirportFileName, &shipped.airports},
                               std::pair{RunwayFileName, &shipped.runways}}) {
        const std::optional<std::string> file = ReadWholeFile(data / name, DatabaseFileCap);
        ASSERT_TRUE(file.has_value()) << name;
        *bytes = *file;
    }
    Medium m("medium_shipped");
    const auto before = FolderContents(m.s.AppPath);
    m.Add("disc", {{MediumDateFile, shipped.dateFile}, {MediumAirportFile, shipped.airports},
                   {MediumRunwayFile, shipped.runways}});
    EXPECT_EQ(m.Import().messages, (std::vector<std::string>{UpdateText::NewDatabase, UpdateText::Updated}));
    EXPECT_EQ(FolderContents(m.s.AppPath), AfterInstall(before, shipped));
    EXPECT_EQ(m.s.DBdateNew, ReleaseDate(shipped.dateFile));

    CalcState look;
    ASSERT_EQ(FirstSearch(look, "KASE", m.s.AppPath), "");
    EXPECT_EQ(look.ArptRec[8], "Aspen-Pitkin County Airport (Sardy Field)");
    // Once it is in, the same medium holds nothing new.
    EXPECT_EQ(m.Import().messages, std::vector<std::string>{UpdateText::NoNewUpdatesOnCd});
}

TEST(ImportFromMedium, AMediumThatCannotBeUsedLeavesTheDatabaseAsItWas) {
    std::map<std::string, std::string> noAirports = DiscFiles("20250101");
    noAirports.erase("osam87.ini");
    std::map<std::string, std::string> damaged = DiscFiles("20250101");
    damaged["SESTA87.INI"] = NewRunways().substr(0, 50);
    std::map<std::string, std::string> nul = DiscFiles("20250101");
    nul["osam87.ini"] += std::string(1, '\0');
    std::map<std::string, std::string> empty = DiscFiles("20250101");
    empty["osam87.ini"] = "";
    std::map<std::string, std::string> longDate = DiscFiles("20250101" + std::string(ReleaseDateCap, ' '));
    // The date alone: the release's whole files, and its runway file cut at a line end.
    std::map<std::string, std::string> dateAlone = DiscFiles("20250101");
    dateAlone["DBDATUMCD.TXT"] = "20250101\r\n";
    std::map<std::string, std::string> dateAloneCut = dateAlone;
    dateAloneCut["SESTA87.INI"] = Scrambled({NewRunwayLines()[0], NewRunwayLines()[1]}, true);
    struct Case {
        std::string what;
        std::optional<std::map<std::string, std::string>> files;  // none: no medium at all
        std::vector<std::string> messages;
        bool close;
    };
    std::vector<Case> cases = {
        {"no medium", std::nullopt, {UpdateText::CdNotFound}, false},
        {"no airport file", noAirports, {UpdateText::NewDatabase, UpdateText::FileNotFound}, false},
        {"damaged runway file", damaged, {UpdateText::NewDatabase, UpdateText::CdDamaged}, false},
        {"equal date", DiscFiles("20240101"), {UpdateText::NoNewUpdatesOnCd}, true},
        {"empty date", DiscFiles(""), {UpdateText::FileNotFound}, false},
        // Damaged files are a damaged release, not a failing device.
        {"a NUL byte in the airport file", nul, {UpdateText::NewDatabase, UpdateText::CdDamaged}, false},
        {"an empty airport file", empty, {UpdateText::NewDatabase, UpdateText::CdDamaged}, false},
        {"a date file over its cap", longDate, {UpdateText::CdDamaged}, false},
        {"the date alone", dateAlone, {UpdateText::NewDatabase, UpdateText::CdDamaged}, false},
        {"the date alone, the runway file cut at a line end", dateAloneCut, {UpdateText::NewDatabase, UpdateText::CdDamaged},
         false},
    };
    for (const AlteredRelease& a : AlteredReleases()) {
        cases.push_back({a.what, std::map<std::string, std::string>{{"DBDATUMCD.TXT", CheckedDateFile()},
                                                                    {"osam87.ini", a.airports},
                                                                    {"SESTA87.INI", a.runways}},
                         {UpdateText::NewDatabase, UpdateText::CdDamaged}, false});
    }
    for (const auto& c : cases) {
        Medium m("medium_refused");
        const auto before = FolderContents(m.s.AppPath);
        if (c.files) m.Add("disc", *c.files);
        const UpdateOutcome out = m.Import();
        EXPECT_EQ(out.messages, c.messages) << c.what;
        EXPECT_EQ(out.closeWindow, c.close) << c.what;
        EXPECT_EQ(FolderContents(m.s.AppPath), before) << c.what;
    }
}

TEST(ImportFromMedium, FailuresAreReportedByTheirKind) {
    const struct {
        int error;
        const char* message;
    } cases[] = {
        {EROFS, UpdateText::AccessError},
        {EACCES, UpdateText::AccessError},
        {EIO, UpdateText::DeviceError},
        {ENOSPC, "The file Dvbhp1.hlp could not be written. The database was not changed."},
    };
    for (const auto& c : cases) {
        Medium m("medium_failing");
        const auto before = FolderContents(m.s.AppPath);
        m.Add("disc", DiscFiles("20250101"));
        FaultyOps ops(FaultyOps::WriteStep, 0, c.error);
        const UpdateOutcome out = ImportFromMedium(m.s, m.sources, ops);
        EXPECT_EQ(out.messages, (std::vector<std::string>{UpdateText::NewDatabase, c.message})) << c.error;
        EXPECT_EQ(FolderContents(m.s.AppPath), before) << c.error;
    }
}

TEST(ImportFromMedium, TheSystemMountListIsRead) {
    // /proc/self/mounts reports a size of 0; it is read whole all the same. Which mounts it lists
    // depends on the machine ("/" is no mount point in a plain chroot); every system that has the
    // file has the process file system it comes from, mounted on /proc, and the list ends a line.
    const std::optional<std::string> mounts = ReadWholeFile(SystemMountList);
    ASSERT_TRUE(mounts.has_value());
    EXPECT_NE(mounts->find(" /proc proc "), std::string::npos) << *mounts;
    ASSERT_FALSE(mounts->empty());
    EXPECT_EQ(mounts->back(), '\n');
}

// A folder where a file of the database goes (in any case of the name): the check, the update and the
// import each say so and name it, offer no update that cannot go in, fetch nothing and change nothing.
TEST(DatabaseUpdate, AFolderInPlaceOfADatabaseFileIsNamedByEveryWayIn) {
    for (const char* name : {"DBdatumc.txt", "Dvbhp1.hlp"}) {
        const auto putFolder = [&](const std::string& appPath) {
            for (const auto& e : fs::directory_iterator(appPath)) {
                if (EqualsIgnoringAsciiCase(e.path().filename().string(), name)) fs::remove(e.path());
            }
            fs::create_directory(fs::path(appPath) / name);
            return "A folder stands where the airport database's file " + std::string(name) + " goes:\n" +
                   (fs::path(appPath) / name).string() +
                   "\nNo update can be installed until that folder is moved out of the program folder. The database "
                   "was not changed.";
        };
        Online o("update_folder");
        const std::string said = putFolder(o.s.AppPath);
        const auto before = FolderContents(o.s.AppPath);
        const UpdateOutcome check = CheckOnline(o.s, o.sources);
        EXPECT_EQ(check.messages, std::vector<std::string>{said}) << name;
        EXPECT_FALSE(check.enableUpdate) << name;
        EXPECT_EQ(UpdateOnline(o.s, o.sources, o.ops).messages, std::vector<std::string>{said}) << name;
        EXPECT_TRUE(o.http.requested.empty()) << name;
        EXPECT_EQ(FolderContents(o.s.AppPath), before) << name;

        Medium m("medium_folder");
        const std::string saidForMedium = putFolder(m.s.AppPath);
        const auto beforeMedium = FolderContents(m.s.AppPath);
        m.Add("disc", DiscFiles("20990101"));
        EXPECT_EQ(m.Import().messages, std::vector<std::string>{saidForMedium}) << name;
        EXPECT_EQ(FolderContents(m.s.AppPath), beforeMedium) << name;
    }
}

// Something that is no file where the date file goes (a pipe, a socket, a link to a device, to a pipe
// or to a folder, under the name in any case) holds no date: the install takes any release as newer,
// also when told to replace whatever is installed, and puts the date file in its place; a swap that
// fails puts back what stood there. Nothing is ever opened in a way that waits for a pipe's writer.
TEST(InstallRelease, ReplacesWhatIsNoFileWhereTheDateFileGoes) {
    // An open that waits for a pipe's writer would wait for ever: the run ends instead.
    const Watchdog ceiling("InstallRelease.ReplacesWhatIsNoFileWhereTheDateFileGoes", std::chrono::seconds(300));
    for (const NotAFileKind& kind : NotAFileKinds()) {
        for (const char* spelling : {"DBdatumc.txt", "dbdatumc.txt"}) {
            for (const ReplaceInstalled replace : {ReplaceInstalled::WhenOlder, ReplaceInstalled::Always}) {
                const std::string what = std::string(kind.what) + " as " + spelling +
                                         (replace == ReplaceInstalled::Always ? ", replacing whatever is there" : "");
                const fs::path dir = InstalledFolder("install_date_not_a_file");
                fs::remove(dir / DateFileName);
                const fs::path scratch = FreshTestFolder("install_date_not_a_file_elsewhere");
                kind.make(dir / spelling, scratch);
                // What a link points to: each entry of the scratch folder with its kind.
                const auto pointedTo = [&scratch] {
                    std::set<std::pair<std::string, fs::file_type>> entries;
                    for (const fs::directory_entry& e : fs::recursive_directory_iterator(scratch)) {
                        entries.emplace(e.path().lexically_relative(scratch).string(), e.symlink_status().type());
                    }
                    return entries;
                };
                const auto targets = pointedTo();
                auto before = FolderContents(dir);
                ASSERT_EQ(before.count(spelling), 1u) << what;
                ASSERT_EQ(InstalledDatabaseDate(dir), 0.0) << what;
                EXPECT_EQ(InstalledDatabaseFault(dir), std::string(1, 'A') + (kind.what + 1) +
                                                           " stands where the date file DBdatumc.txt goes.")
                    << what;

                // The date file's rename fails: what stood there is back, and the old database files.
                FaultyOps failing(FaultyOps::RenameStep, 2, EIO);
                const InstallResult failed = InstallRelease(dir, NewRelease(), failing, replace);
                EXPECT_EQ(failed.status, InstallResult::Failed) << what;
                EXPECT_EQ(FolderContents(dir), before) << what;
                EXPECT_EQ(NotAFileAt(dir / spelling), kind.what) << what;

                InstallFileOps ops;
                EXPECT_EQ(InstallRelease(dir, NewRelease(), ops, replace).status, InstallResult::Installed) << what;
                auto expected = AfterCheckedInstall(before);
                if (std::string(spelling) != DateFileName) {
                    expected[spelling] = expected[DateFileName];
                    expected.erase(DateFileName);
                }
                EXPECT_EQ(FolderContents(dir), expected) << what;
                EXPECT_EQ(NotAFileInPlaceOfDatabaseFile(dir), std::nullopt) << what;
                EXPECT_EQ(InstalledDatabaseFault(dir), std::nullopt) << what;
                // What a link pointed to stays where it is, as it was.
                EXPECT_EQ(pointedTo(), targets) << what;
            }
        }
    }
}

// The same at the check, the update and the import: each names what stands where the date file
// goes, the check offers the server's release (the server answered; nothing stands there that could
// be newer), and the update and the import put the release in, the date file in that place. As a
// pipe in place of a database file is named and replaced, the same way.
TEST(DatabaseUpdate, WhatIsNoFileWhereADatabaseFileGoesIsNamedAndReplacedByEveryWayIn) {
    // An open that waits for a pipe's writer would wait for ever: the run ends instead.
    const Watchdog ceiling("DatabaseUpdate.WhatIsNoFileWhereADatabaseFileGoesIsNamedAndReplacedByEveryWayIn",
                           std::chrono::seconds(300));
    struct Case {
        std::string what;
        const NotAFileKind kind;
        const char* name;
    };
    std::vector<Case> cases;
    for (const NotAFileKind& kind : NotAFileKinds()) cases.push_back({kind.what, kind, DateFileName});
    cases.push_back({"a pipe as the airport file", NotAFileKinds()[0], "Dvbhp1.hlp"});
    for (const Case& c : cases) {
        const auto put = [&](const fs::path& appPath) {
            fs::remove(appPath / c.name);
            c.kind.make(appPath / c.name, FreshTestFolder("update_not_a_file_elsewhere"));
            std::string what = c.kind.what;
            what[0] = 'A';
            return what + " stands where the airport database's file " + c.name + " goes:\n" + (appPath / c.name).string() +
                   "\nInstalling a new database replaces it with the database's own file.";
        };
        Online o("update_not_a_file");
        const std::string said = put(o.s.AppPath);
        const auto before = FolderContents(o.s.AppPath);
        const UpdateOutcome check = CheckOnline(o.s, o.sources);
        EXPECT_EQ(check.messages, (std::vector<std::string>{said, UpdateText::NewDatabase})) << c.what;
        EXPECT_TRUE(check.enableUpdate) << c.what;
        EXPECT_FALSE(check.closeWindow) << c.what;
        EXPECT_EQ(UpdateOnline(o.s, o.sources, o.ops).messages, (std::vector<std::string>{said, UpdateText::Updated}))
            << c.what;
        EXPECT_EQ(FolderContents(o.s.AppPath), AfterCheckedInstall(before)) << c.what;
        EXPECT_EQ(CheckOnline(o.s, o.sources).messages, std::vector<std::string>{UpdateText::NoNewUpdates}) << c.what;

        Medium m("medium_not_a_file");
        const std::string saidForMedium = put(m.s.AppPath);
        const auto beforeMedium = FolderContents(m.s.AppPath);
        m.Add("disc", DiscFiles("20250101"));
        EXPECT_EQ(m.Import().messages, (std::vector<std::string>{saidForMedium, UpdateText::NewDatabase, UpdateText::Updated}))
            << c.what;
        EXPECT_EQ(FolderContents(m.s.AppPath), AfterCheckedInstall(beforeMedium)) << c.what;
    }
}

}  // namespace
