// An installed database and a newer release of it for the update tests. The installed one is the
// look-up's small database dated 20240101; the release holds other airports dated 20250101, so
// that any mix of the two shows at once.
#pragma once

#include "core/app/sha256.h"
#include "entry/airportdb/airport_fixture.h"
#include "entry/airportdb/db_install.h"

#include <gtest/gtest.h>

#include <map>

inline const char* const OldDate = "20240101\r\n";
inline const char* const NewDate = "20250101";

// A runway line of exactly 26 fields: key, length, width, surface, end 1 (identifier, heading,
// elevation), fields 8-11, end 2, fields 15-26 empty.
inline std::string ReleaseRunway(const std::string& key, const std::string& length, const std::string& e1,
                                 const std::string& e2) {
    return key + "," + length + ",100,CONC," + e1 + ",,,,," + e2 + ",,,,,,,,,,,,,";
}

inline std::vector<std::string> NewAirportLines() {
    return {"1,2001,QXN,01/01/2025,ST,,NEWTOWN,NEW FIELD,1N,1N,1W,1W,1200,5W,2025,,,,100LL,,,,,",
            "1,2002,QXM,01/01/2025,ST,,MIDTOWN,MID FIELD,1N,1N,1W,1W,300,0,2025,,,,,,,,,"};
}
inline std::vector<std::string> NewRunwayLines() {
    return {"2001,6500,150,CONC-G,08,80,1200,,,,,26,260,1210,,,,,,6500,6500,6500,,6500,6500,6500,",
            ReleaseRunway("2002", "4200", "01,10,300", "19,190,300"), ReleaseRunway("2001", "3100", "12,120,", "30,300,")};
}

// The three files of the release as they are published (each line ending in CR LF).
inline std::string NewAirports() { return Scrambled(NewAirportLines(), true); }
inline std::string NewRunways() { return Scrambled(NewRunwayLines(), true); }

// A date file with the release's own check: each file's length and SHA-256.
inline std::string CheckedDateFile(const std::string& date, const std::string& airports, const std::string& runways) {
    return date + "," + std::to_string(airports.size()) + "," + Sha256Hex(airports) + "," +
           std::to_string(runways.size()) + "," + Sha256Hex(runways) + "\r\n";
}
inline std::string CheckedDateFile(const std::string& date = NewDate) {
    return CheckedDateFile(date, NewAirports(), NewRunways());
}

// Releases that pass every check of their lines but are not the files their date file describes:
// the runway file cut at a line end, padded with an empty line, with two of its lines swapped, and
// the two files swapped.
struct AlteredRelease {
    const char* what;
    std::string airports;
    std::string runways;
};
inline std::vector<AlteredRelease> AlteredReleases() {
    const std::vector<std::string> lines = NewRunwayLines();
    return {
        {"runway file cut at a line end", NewAirports(), Scrambled({lines[0], lines[1]}, true)},
        {"runway file padded", NewAirports(), NewRunways() + "\r\n"},
        {"two runway lines swapped", NewAirports(), Scrambled({lines[1], lines[0], lines[2]}, true)},
        {"the two files swapped", NewRunways(), NewAirports()},
    };
}

// The database files of a program folder, by their names, byte for byte; the staging folder shows
// up as a name of its own, so that a test sees what an install left behind.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[name] = std::string(std::istreambuf_iterator<char>(in), {});
        } else {
            files[name] = "<folder>";
        }
    }
    return files;
}

// A program folder with the installed database.
inline std::filesystem::path InstalledFolder(const std::string& name) {
    const std::filesystem::path dir = FixtureFolder(name);
    Write(dir / "DBdatumc.txt", OldDate);
    return dir;
}

// What a folder holds after a release went in, given what it held before: the files under the names
// an install gives them.
inline std::map<std::string, std::string> AfterInstall(std::map<std::string, std::string> before, const Release& release) {
    before["Dvbhp1.hlp"] = release.airports;
    before["dvbhp2.hlp"] = release.runways;
    before["DBdatumc.txt"] = release.dateFile;
    return before;
}
// The same after the fixture's release, given its date file.
inline std::map<std::string, std::string> AfterInstall(std::map<std::string, std::string> before,
                                                       const std::string& dateFile = std::string(NewDate) + "\r\n") {
    return AfterInstall(std::move(before), Release{dateFile, NewAirports(), NewRunways()});
}
// The same after a release as it is published, with its own check.
inline std::map<std::string, std::string> AfterCheckedInstall(std::map<std::string, std::string> before) {
    return AfterInstall(std::move(before), CheckedDateFile());
}
