/*
 * Tests an HTTP GET client against a server on the loopback address, then the online database
 * update that fetches through that client. The first test maps each kind of server answer to an
 * outcome, a status and a body. ServedRelease gives each case a fresh installed folder and a
 * server serving a good, checked release. A case replaces one served file, then calls CheckOnline
 * or UpdateOnline and compares the folder's contents before and after. Every refused or failed
 * update must leave the folder unchanged, and a good one must change it as AfterCheckedInstall
 * describes.
 */
#include "platform/curl_http_get.h"

#include "entry/airportdb/db_update.h"
#include "entry/airportdb/update_fixture.h"
#include "support/loopback_http_server.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Limits no answer of the loopback server comes near, however busy the machine.
constexpr HttpLimits Patient{30000, 30000, 4096};
// A server that stays silent for longer than any test runs: only the client's own limit ends the wait,
// the short one a case sets to see a timeout.
constexpr int Silent = 300000;
// This is far below Silent's 300000 ms pause, so a timeout case ends after about 0.3 s instead of
// waiting for the server.
constexpr long ShortTotalMs = 300;

// A port on 127.0.0.1 that nothing listens on: taken from the system, then given up.
int ClosedPort() {
    // The zeroed sin_port asks bind for any free port, getsockname reads which one was chosen, and
    // close gives it up, leaving nothing listening there.
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(s);
    // The port comes back in network byte order, so it is converted before use in a URL.
    return ntohs(addr.sin_port);
}

TEST(CurlHttpGet, GivesTheStatusAndBodyOrWhyThereIsNone) {
    LoopbackHttpServer server;
    server.Set("/ok", {200, "hello"});
    server.Set("/missing", {404, "no such page"});
    // 5000 bytes exceeds Patient's 4096-byte cap, so the client reports TooLarge with status 0 and
    // an empty body rather than a partial body.
    server.Set("/big", {200, std::string(5000, 'x')});
    server.Set("/slow", {200, "late", Silent});
    // The fourth value, 100, is more than the 4 bytes of "half", matching the "transfer cut short"
    // case below; it must give Failed, not a short body.
    server.Set("/cut", {200, "half", 0, 100});
    const struct {
        std::string url;
        HttpOutcome outcome;
        long status;
        std::string body;
    } cases[] = {
        {server.Base() + "/ok", HttpOutcome::Answered, 200, "hello"},
        {server.Base() + "/missing", HttpOutcome::Answered, 404, "no such page"},
        {server.Base() + "/big", HttpOutcome::TooLarge, 0, ""},
        {server.Base() + "/slow", HttpOutcome::TimedOut, 0, ""},
        {server.Base() + "/cut", HttpOutcome::Failed, 0, ""},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/ok", HttpOutcome::NoConnection, 0, ""},
        // Only web addresses are fetched: never a file of this computer.
        {"file:///etc/hostname", HttpOutcome::NoConnection, 0, ""},
    };
    CurlHttpGet http;
    for (const auto& c : cases) {
        HttpLimits limits = Patient;
        // Only the silent case gets the short limit; every other case keeps Patient, so a slow
        // machine can't turn a good answer into a timeout.
        if (c.outcome == HttpOutcome::TimedOut) limits.totalTimeoutMs = ShortTotalMs;
        // One client serves every case, so the loop also checks that a failed request doesn't
        // spoil the next one.
        const HttpResponse r = http.Get(c.url, limits);
        EXPECT_EQ(r.outcome, c.outcome) << c.url;
        EXPECT_EQ(r.status, c.status) << c.url;
        EXPECT_EQ(r.body, c.body) << c.url;
    }
}

// The whole update against a server on this computer: a release served by the test, each file of
// it replaced in turn by what a broken server, a wrong page or a bad network gives.
struct ServedRelease {
    explicit ServedRelease(const std::string& name) {
        s.AppPath = InstalledFolder(name).string();
        // All three files start as a release that passes its own check, so each test only
        // overrides the file it breaks.
        server.Set(ServerDateFile, {200, CheckedDateFile()});
        server.Set(ServerAirportFile, {200, NewAirports()});
        server.Set(ServerRunwayFile, {200, NewRunways()});
        // sources.http points at this object's own http member, so a ServedRelease should be used
        // where it is built and not copied.
        sources.http = &http;
        sources.serverUrl = server.Base() + "/";
        sources.dateLimits = {Patient.connectTimeoutMs, Patient.totalTimeoutMs, ReleaseDateCap};
        // The 64 KiB file cap is what the 100 KiB "oversized body" case below goes beyond.
        sources.fileLimits = {Patient.connectTimeoutMs, Patient.totalTimeoutMs, 64 * 1024};
    }
    CalcState s;
    LoopbackHttpServer server;
    CurlHttpGet http;
    UpdateSources sources;
    InstallFileOps ops;
};

TEST(UpdateFromServer, AGoodReleaseInstallsAllThreeFiles) {
    ServedRelease r("served_good");
    const auto before = FolderContents(r.s.AppPath);
    // The check alone must announce the new database and enable the update button without touching
    // the folder.
    const UpdateOutcome check = CheckOnline(r.s, r.sources);
    EXPECT_EQ(check.messages, std::vector<std::string>{UpdateText::NewDatabase});
    EXPECT_TRUE(check.enableUpdate);
    const UpdateOutcome update = UpdateOnline(r.s, r.sources, r.ops);
    EXPECT_EQ(update.messages, std::vector<std::string>{UpdateText::Updated});
    EXPECT_EQ(FolderContents(r.s.AppPath), AfterCheckedInstall(before));
    // A second check after installing must see the installed date as current.
    EXPECT_EQ(CheckOnline(r.s, r.sources).messages, std::vector<std::string>{UpdateText::NoNewUpdates});
}

TEST(UpdateFromServer, EveryBadAnswerLeavesTheDatabaseByteForByte) {
    const std::string runways = NewRunways();
    const struct {
        const char* what;
        const char* file;
        LoopbackAnswer answer;
        bool refused;  // the server is not there at all
        const char* message;
    } cases[] = {
        {"404", ServerRunwayFile, {404, "Not Found"}, false, UpdateText::FileNotFound},
        {"500", ServerAirportFile, {500, NewAirports()}, false, UpdateText::UpdateNoConnection},
        {"HTML page with 200", ServerRunwayFile, {200, "<!DOCTYPE html><html><body>Login</body></html>"}, false,
         UpdateText::DownloadDamaged},
        {"empty body", ServerRunwayFile, {200, ""}, false, UpdateText::UpdateNoConnection},
        {"runway file cut in a line", ServerRunwayFile, {200, runways.substr(0, runways.size() / 2)}, false,
         UpdateText::DownloadDamaged},
        {"transfer cut short", ServerRunwayFile, {200, runways.substr(0, 20), 0, static_cast<long>(runways.size())},
         false, UpdateText::UpdateNoConnection},
        {"oversized body", ServerAirportFile, {200, std::string(100 * 1024, 'A')}, false, UpdateText::DownloadDamaged},
        {"slow server", ServerAirportFile, {200, NewAirports(), Silent}, false, UpdateText::UpdateNoConnection},
        {"equal date", ServerDateFile, {200, "20240101"}, false, UpdateText::NoNewUpdates},
        {"older date", ServerDateFile, {200, "20200101"}, false, UpdateText::NoNewUpdates},
        {"refused port", ServerDateFile, {}, true, UpdateText::UpdateNoConnection},
    };
    for (const auto& c : cases) {
        // Each case builds its own folder and server, so no damage from one case carries into the
        // next.
        ServedRelease r("served_bad");
        const auto before = FolderContents(r.s.AppPath);
        r.server.Set(c.file, c.answer);
        // The served answer is unused here; the whole server URL is pointed at a closed port
        // instead.
        if (c.refused) r.sources.serverUrl = "http://127.0.0.1:" + std::to_string(ClosedPort());
        // Only the silent case shortens the file timeout, to ShortTotalMs.
        if (c.answer.pauseMs == Silent) r.sources.fileLimits.totalTimeoutMs = ShortTotalMs;
        const UpdateOutcome out = UpdateOnline(r.s, r.sources, r.ops);
        EXPECT_EQ(out.messages, std::vector<std::string>{c.message}) << c.what;
        // A failed update keeps the window open, unlike a failed check, which closes it.
        EXPECT_FALSE(out.closeWindow) << c.what;
        EXPECT_EQ(FolderContents(r.s.AppPath), before) << c.what;
    }
}

TEST(UpdateFromServer, AReleaseWithItsOwnCheckInstallsOnlyWhenItsFilesAreTheOnesDescribed) {
    {
        ServedRelease r("served_checked");
        // The expected folder is the plain install with the date file replaced by the checked one
        // the server sent.
        auto expected = AfterInstall(FolderContents(r.s.AppPath));
        expected["DBdatumc.txt"] = CheckedDateFile();
        r.server.Set(ServerDateFile, {200, CheckedDateFile()});
        EXPECT_EQ(UpdateOnline(r.s, r.sources, r.ops).messages, std::vector<std::string>{UpdateText::Updated});
        EXPECT_EQ(FolderContents(r.s.AppPath), expected);
    }
    // Cut at a line end, padded, swapped: every line would pass, only the check tells.
    for (const AlteredRelease& a : AlteredReleases()) {
        // Every altered release is served with the good checked date file, so only a mismatch
        // between that check and the files can refuse it.
        ServedRelease r("served_altered");
        const auto before = FolderContents(r.s.AppPath);
        r.server.Set(ServerDateFile, {200, CheckedDateFile()});
        r.server.Set(ServerAirportFile, {200, a.airports});
        r.server.Set(ServerRunwayFile, {200, a.runways});
        EXPECT_EQ(UpdateOnline(r.s, r.sources, r.ops).messages, std::vector<std::string>{UpdateText::DownloadDamaged})
            << a.what;
        EXPECT_EQ(FolderContents(r.s.AppPath), before) << a.what;
    }
}

// A date file that gives the date alone can't tell a whole release from one whose runway file was
// cut at a line end (every line that came passes, and the server announced the length it sent): such
// a release is refused, and the whole release of the same date installs afterwards.
TEST(UpdateFromServer, AReleaseWithoutItsOwnCheckIsRefused) {
    const std::vector<std::string> lines = NewRunwayLines();
    // Only the first two runway lines are kept, so every line that arrives is well formed.
    const std::string cut = Scrambled({lines[0], lines[1]}, true);
    // The date line carries the airport file's size and SHA-256 but nothing for the runway file,
    // so the runway file is still unchecked.
    const std::string airportCheckOnly =
        std::string(NewDate) + "," + std::to_string(NewAirports().size()) + "," + Sha256Hex(NewAirports()) + "\r\n";
    const struct {
        const char* what;
        std::string dateFile;
        std::string runways;
    } cases[] = {
        {"the date alone, the runway file cut at a line end", std::string(NewDate) + "\r\n", cut},
        {"the date alone, the whole release", std::string(NewDate) + "\r\n", NewRunways()},
        {"the date without a line end", NewDate, NewRunways()},
        {"the airport file's check alone", airportCheckOnly, NewRunways()},
    };
    for (const auto& c : cases) {
        ServedRelease r("served_unchecked");
        const auto before = FolderContents(r.s.AppPath);
        r.server.Set(ServerDateFile, {200, c.dateFile});
        r.server.Set(ServerRunwayFile, {200, c.runways});
        EXPECT_EQ(UpdateOnline(r.s, r.sources, r.ops).messages, std::vector<std::string>{UpdateText::DownloadDamaged})
            << c.what;
        EXPECT_EQ(FolderContents(r.s.AppPath), before) << c.what;

        // Serving the checked release afterwards shows that a refusal leaves nothing behind that
        // blocks the next install of the same date.
        r.server.Set(ServerDateFile, {200, CheckedDateFile()});
        r.server.Set(ServerRunwayFile, {200, NewRunways()});
        EXPECT_EQ(UpdateOnline(r.s, r.sources, r.ops).messages, std::vector<std::string>{UpdateText::Updated}) << c.what;
        EXPECT_EQ(FolderContents(r.s.AppPath), AfterCheckedInstall(before)) << c.what;
    }
}

TEST(UpdateFromServer, TheCheckClosesOnEveryFailure) {
    const struct {
        const char* what;
        LoopbackAnswer answer;
        const char* message;
    } cases[] = {
        {"404", {404, ""}, UpdateText::FileNotFound},
        {"page not found", {200, "<html>Page Not Found</html>"}, UpdateText::FileNotFound},
        {"500", {500, "20250101"}, UpdateText::CheckNoConnection},
        {"slow", {200, "20250101", Silent}, UpdateText::CheckNoConnection},
        {"a body far too long for a date", {200, std::string(4096, '1')}, UpdateText::FileNotFound},
    };
    for (const auto& c : cases) {
        ServedRelease r("served_check");
        r.server.Set(ServerDateFile, c.answer);
        // Only the silent case shortens the date file's timeout.
        if (c.answer.pauseMs == Silent) r.sources.dateLimits.totalTimeoutMs = ShortTotalMs;
        const UpdateOutcome out = CheckOnline(r.s, r.sources);
        EXPECT_EQ(out.messages, std::vector<std::string>{c.message}) << c.what;
        EXPECT_TRUE(out.closeWindow) << c.what;
        // DBdateNew stays "0" on every failure, so no new date is ever taken from a failed check.
        EXPECT_EQ(r.s.DBdateNew, "0") << c.what;
    }
}

}  // namespace
