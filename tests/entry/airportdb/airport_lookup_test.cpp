#include "entry/airportdb/airport_lookup.h"

#include <gtest/gtest.h>

#include "core/app/program_folder.h"
#include "core/app/text_encoding.h"
#include "entry/airportdb/db_release.h"
#include "entry/airportdb/scramble.h"
#include "support/test_paths.h"
#include "entry/airportdb/airport_fixture.h"
#include "entry/airportdb/record_line_fuzz.h"

#include <sys/stat.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(AirportLookup, ReportOfAnAirportByteForByte) {
    const fs::path dir = FixtureFolder("lookup_report");
    CalcState s;
    EXPECT_EQ(FirstSearch(s, "QXA", dir), "");
    EXPECT_EQ(s.ArptNotFound, 0);
    EXPECT_EQ(s.RWYcount, 1);
    EXPECT_EQ(AirportReport(s), QxaReport);
    EXPECT_EQ(RunwayEndNames(s), (std::vector<std::string>{"15", "33"}));

    const auto end2 = DoThisRunway(s, 2);
    ASSERT_TRUE(end2.has_value());
    EXPECT_EQ(end2->elevation, "7820");
    EXPECT_EQ(end2->heading, "173");
    EXPECT_EQ(end2->length, "5000");
    EXPECT_EQ(end2->slope, "-1");
    EXPECT_EQ(end2->airportInfo, "QXA - TESTVILLE MUNI");
    EXPECT_FALSE(DoThisRunway(s, 0).has_value());
    EXPECT_FALSE(DoThisRunway(s, 3).has_value());
}

TEST(AirportLookup, RunwaysOfAnAirportWhereverTheyStand) {
    const fs::path dir = FixtureFolder("lookup_runways");
    struct Case {
        std::string id;
        std::vector<std::string> ends;
        std::string countLine;
    };
    std::vector<std::string> eleven;
    for (int i = 1; i <= 11; ++i) {
        eleven.push_back("A" + std::to_string(i));
        eleven.push_back("B" + std::to_string(i));
    }
    const std::vector<Case> cases = {
        {"QXB", {"09", "27", "04", "22", "18", "36"}, "\r\n   --3 Runways-- \r\n"},  // scattered lines
        {"QXD", eleven, "\r\n   --11 Runways-- \r\n"},                             // no cap on runways
        {"QXL", {"11", "29"}, "\r\n --1 Runway-- \r\n"},                           // the file's last line
        {"QXC", {}, " No Runway Information\r\n"},
    };
    for (const Case& c : cases) {
        CalcState s;
        EXPECT_EQ(FirstSearch(s, c.id, dir), "") << c.id;
        EXPECT_EQ(RunwayEndNames(s), c.ends) << c.id;
        const std::string report = AirportReport(s);
        EXPECT_NE(report.find(c.countLine), std::string::npos) << c.id << "\n" << report;
        EXPECT_EQ(s.RWYmissing, c.ends.empty() ? -1 : 0) << c.id;
        if (!c.ends.empty()) {
            // Every end has its heading and slope at its list place, the last one included.
            const int last = static_cast<int>(c.ends.size());
            ASSERT_EQ(static_cast<int>(s.EndMagHdgArr.size()), last + 1) << c.id;
            EXPECT_TRUE(DoThisRunway(s, last).has_value()) << c.id;
        }
    }
}

TEST(AirportLookup, ChoiceOfAnEndHandsOverItsOwnRow) {
    const fs::path dir = FixtureFolder("lookup_handover");
    CalcState s;
    FirstSearch(s, "QXB", dir);
    AirportReport(s);
    const auto third = DoThisRunway(s, 3);  // end 1 of runway 2
    ASSERT_TRUE(third.has_value());
    EXPECT_EQ(third->length, "7000");
    EXPECT_EQ(third->heading, "40");
    EXPECT_EQ(third->slope, "0");
    EXPECT_EQ(third->airportInfo, "QXB - THREE RUNWAYS");
    EXPECT_EQ(s.ArptRec[18], "No");

    // Ends without a true heading hand over 9999, which the input checks reject, never 0.
    CalcState d;
    FirstSearch(d, "QXD", dir);
    const std::string report = AirportReport(d);
    EXPECT_EQ(report.find("Magn./True Heading"), std::string::npos);
    EXPECT_EQ(DoThisRunway(d, 22)->heading, "9999");
    EXPECT_EQ(DoThisRunway(d, 22)->length, "3011");
}

TEST(AirportLookup, IdentifiersMatchExactlyAndTheFirstLineWins) {
    const fs::path dir = FixtureFolder("lookup_ids");
    const std::vector<std::pair<std::string, bool>> cases = {
        {"QXA", true}, {"qxa", false}, {"QX", false}, {"QXA ", false}, {"", false}, {"QXE", false}, {"qxe", true}};
    for (const auto& [id, found] : cases) {
        CalcState s;
        FirstSearch(s, id, dir);
        EXPECT_EQ(s.ArptNotFound, found ? 0 : -1) << id;
    }
    CalcState s;
    FirstSearch(s, "QXA", dir);
    EXPECT_EQ(s.ArptRec[8], "TESTVILLE MUNI");
}

TEST(AirportLookup, AnIdentifierNotInTheDatabaseCollectsNoRunways) {
    // Runway lines without a key exist in the fixture; a failed search has no key and must not
    // collect them.
    const fs::path dir = FixtureFolder("lookup_notfound");
    CalcState s;
    FirstSearch(s, "QXA", dir);
    AirportReport(s);
    EXPECT_EQ(FirstSearch(s, "ZZZZ", dir), "");
    EXPECT_EQ(s.ArptNotFound, -1);
    EXPECT_EQ(s.RWYcount, 0);
    EXPECT_TRUE(RunwayEndNames(s).empty());
    EXPECT_EQ(s.ArptRec[8], "");
    EXPECT_EQ(AirportReport(s), "Database does not contain this item!");
    EXPECT_FALSE(DoThisRunway(s, 1).has_value());
}

TEST(AirportLookup, MissingOrDamagedFilesGiveAMessageAndAnEmptyResult) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        bool airportFound;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"no airport file", [](const fs::path& d) { fs::remove(d / "Dvbhp1.hlp"); }, false, "missing"},
        {"no runway file", [](const fs::path& d) { fs::remove(d / "dvbhp2.hlp"); }, true, "missing"},
        {"empty airport file", [](const fs::path& d) { Write(d / "Dvbhp1.hlp", ""); }, false, "empty"},
        {"binary airport file", [](const fs::path& d) { Write(d / "Dvbhp1.hlp", std::string("\x7F" "ELF\0\1\2", 7)); },
         false, "not an airport database"},
        {"binary runway file", [](const fs::path& d) { Write(d / "dvbhp2.hlp", std::string("\0\0\0", 3)); }, true,
         "not an airport database"},
        {"a folder in place of the file",
         [](const fs::path& d) {
             fs::remove(d / "Dvbhp1.hlp");
             fs::create_directory(d / "Dvbhp1.hlp");
         },
         false, "A folder stands where this file goes"},
    };
    for (const Case& c : cases) {
        const fs::path dir = FixtureFolder("lookup_damaged");
        c.spoil(dir);
        CalcState s;
        const std::string message = FirstSearch(s, "QXA", dir);
        EXPECT_NE(message.find("could not be read"), std::string::npos) << c.what;
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(s.ArptNotFound, c.airportFound ? 0 : -1) << c.what;
        EXPECT_EQ(s.RWYcount, 0) << c.what;
        EXPECT_EQ(s.RWYmissing, -1) << c.what;
        EXPECT_TRUE(RunwayEndNames(s).empty()) << c.what;
    }
}

// A database file missing, or something that is no file where it goes: the message says what stands
// there and the one command that puts the database back into this program folder (the install before
// the start, which the installed program started on its own does not do; with Q763_HOME naming the
// folder, since the fixture's folder is not the default one). A folder may hold the user's files and
// has to be moved first; the install replaces anything else.
TEST(AirportLookup, WhatStandsInPlaceOfADatabaseFileAndTheCommandThatPutsItBack) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string problem;
        const char* then;
    };
    const char* in = " In";
    const std::vector<Case> cases = {
        {"nothing", [](const fs::path&) {}, "The file is missing.", in},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); },
         "A folder stands where this file goes. Move that folder out of the program folder.", " Then, in"},
        {"a link to a folder",
         [](const fs::path& f) {
             fs::create_directory(f.parent_path() / "elsewhere");
             fs::create_directory_symlink(f.parent_path() / "elsewhere", f);
         },
         "A link to a folder stands where this file goes.", in},
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "A pipe stands where this file goes.", in},
        {"a link to a device", [](const fs::path& f) { fs::create_symlink("/dev/null", f); },
         "A link to a device stands where this file goes.", in},
    };
    for (const Case& c : cases) {
        for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp"}) {
            const fs::path dir = FixtureFolder("lookup_not_a_file");
            for (const char* spelling : {"Dvbhp1.hlp", "dvbhp2.hlp"}) {
                if (EqualsIgnoringAsciiCase(spelling, name)) fs::remove(dir / spelling);
            }
            c.make(dir / name);
            const DatabaseFile read = ReadDatabaseFile(dir / name);
            EXPECT_EQ(read.problem, c.problem) << c.what;
            EXPECT_TRUE(read.installPutsBack) << c.what;
            CalcState s;
            EXPECT_EQ(FirstSearch(s, "QXA", dir),
                      "The airport database could not be read:\n" + (dir / name).string() + "\n" + c.problem + c.then +
                          " your copy of the project, start the program with this command, which puts the airport "
                          "database back:\nQ763_HOME=" + dir.string() + " sh scripts/run.sh")
                << c.what << " as " << name;
        }
    }
}

TEST(AirportLookup, FilesAboveTheCapAreRefused) {
    const fs::path dir = FreshTestFolder("lookup_cap");
    Write(dir / "big", std::string(2048, 'x'));
    EXPECT_NE(ReadDatabaseFile(dir / "big", 1024).problem.find("larger"), std::string::npos);
    EXPECT_EQ(ReadDatabaseFile(dir / "big", 4096).problem, "");
    EXPECT_GT(DatabaseFileCap, 16u * 1024 * 1024);  // the shipped files are several MB
}

// Random lines of any bytes through the line reader and the whole search: nothing may crash or read
// out of bounds (the sanitizer build checks that), and the reader keeps its promises on every line.
// Seeded, with a fixed number of rounds: every run tries the same lines, however fast the machine.
TEST(AirportLookup, RandomBytesNeverBreakTheReader) {
    std::mt19937 rng(7631);
    const char comma = ScrambleText(",")[0];
    for (int round = 0; round < 20000; ++round) {
        std::string input(1 + rng() % 200, '\0');
        for (char& c : input) {
            const unsigned r = rng() % 8;
            c = r == 0 ? comma : r == 1 ? static_cast<char>(rng() % 0x21) : static_cast<char>(rng() % 256);
        }
        ASSERT_TRUE(RecordLineKeepsItsPromises(input)) << "round " << round;
    }

    // Whole files of random lines, searched and reported.
    const fs::path dir = FreshTestFolder("lookup_fuzz");
    for (int round = 0; round < 20; ++round) {
        std::string airports, runways;
        for (int i = 0; i < 50; ++i) {
            std::string fieldsText;
            for (int f = 0; f < static_cast<int>(rng() % 30); ++f) {
                fieldsText += (rng() % 3 ? std::string(1, static_cast<char>(0x20 + rng() % 95)) : std::string("1"));
                if (rng() % 2) fieldsText += ",";
            }
            airports += ScrambleText(i % 7 == 0 ? "1,K,QXA," + fieldsText : fieldsText) + "\r\n";
            runways += ScrambleText(i % 5 == 0 ? "K," + fieldsText : fieldsText) + "\n";
        }
        Write(dir / "Dvbhp1.hlp", airports);
        Write(dir / "Dvbhp2.hlp", runways);
        CalcState s;
        FirstSearch(s, "QXA", dir);
        AirportReport(s);
        for (int i = 0; i <= 2 * s.RWYcount + 1; ++i) DoThisRunway(s, i);
    }
}

// The shipped database: a real airport read from the files the build places beside the program.
TEST(ShippedAirportDatabase, RealAirportsAreFoundWithTheirRunways) {
    const fs::path data = SourceFolder() / "data";
    struct Case {
        std::string id;
        std::string name;
        std::vector<std::string> ends;
    };
    const std::vector<Case> cases = {
        {"KASE", "Aspen-Pitkin County Airport (Sardy Field)", {"15", "33"}},
        {"KTEB", "Teterboro Airport", {"01", "19", "06", "24"}},
        {"LSGG", "Geneva Cointrin International Airport", {"04", "22"}},
    };
    for (const Case& c : cases) {
        CalcState s;
        EXPECT_EQ(FirstSearch(s, c.id, data), "") << c.id;
        EXPECT_EQ(s.ArptRec[8], c.name) << c.id;
        EXPECT_EQ(RunwayEndNames(s), c.ends) << c.id;
    }
}

// Airports whose own identifier cannot be typed are found under their GPS/FAA code. A code that
// several airports of the source hold (Frankfurt's IATA code FRA is a small Argentine field's local
// code) opens none of them; the large airport stays findable under its own identifier.
TEST(ShippedAirportDatabase, ATypedCodeOpensTheAirportItBelongsToOrNone) {
    const fs::path data = SourceFolder() / "data";
    struct Case {
        std::string id;
        std::string name;  // empty: not in the database
        std::string elevation;
    };
    const std::vector<Case> cases = {
        {"VANM", "Navi Mumbai International Airport", "184"},
        {"VDTI", "Techo International Airport", "20"},
        {"VNPR", "Pokhara International Airport", "2595"},
        {"OODQ", "Duqm International Airport", "364"},
        {"EDDF", "Frankfurt Main Airport", "364"},
        {"KMCO", "Orlando International Airport", "96"},
        {"SKBO", "El Dorado International Airport", "8361"},
        {"RJCC", "New Chitose Airport", "82"},
        {"FRA", "", ""}, {"MCO", "", ""}, {"BOG", "", ""}, {"CTS", "", ""}, {"CHA", "", ""}, {"CON", "", ""},
        {"DAR", "", ""}, {"BTS", "", ""}, {"AJA", "", ""}, {"BLL", "", ""}, {"FOR", "", ""},
    };
    for (const Case& c : cases) {
        CalcState s;
        ASSERT_EQ(FirstSearch(s, c.id, data), "") << c.id;
        if (c.name.empty()) {
            EXPECT_NE(s.ArptNotFound, 0) << c.id;
            EXPECT_EQ(AirportReport(s), NotInDatabaseText) << c.id;
            EXPECT_TRUE(RunwayEndNames(s).empty()) << c.id;
            continue;
        }
        EXPECT_EQ(s.ArptNotFound, 0) << c.id;
        EXPECT_EQ(s.ArptRec[8], c.name) << c.id;
        AirportReport(s);
        const auto end1 = DoThisRunway(s, 1);
        ASSERT_TRUE(end1.has_value()) << c.id;
        EXPECT_EQ(end1->elevation, c.elevation) << c.id;
        EXPECT_EQ(end1->airportInfo, c.id + " - " + c.name) << c.id;
    }
}

// An airport whose charts show a code other than its identifier (the source keeps Lusaka as FLLS,
// its charts say FLKK) is found under both, with the same runways; the hand-over names the airport
// by the code typed.
TEST(ShippedAirportDatabase, TheCodeOnTodaysChartsAndTheOldIdentifierOpenTheSameAirport) {
    const fs::path data = SourceFolder() / "data";
    const struct {
        const char* code;
        const char* old;
        const char* name;
        const char* elevation;
        std::vector<std::string> ends;
    } cases[] = {
        {"FLKK", "FLLS", "Kenneth Kaunda International Airport", "3779", {"10", "28", "15", "33"}},
        {"FVRG", "FVHA", "Robert Gabriel Mugabe International Airport", "4887", {"05", "23"}},
        {"FVJN", "FVBU", "Joshua Mqabuko Nkomo International Airport", "4359", {"02", "20", "13", "31"}},
        {"FLHN", "FLLI", "Harry Mwanga Nkumbula International Airport", "3302", {"10", "28", "15", "33"}},
        {"FBPM", "FBFT", "Phillip Gaonwe Matante International Airport", "3283", {"11", "29", "13", "31"}},
        {"HEAX", "HEBA", "Alexandria International Airport", "171", {"14L", "32R", "14R", "32L", "04", "22"}},
    };
    for (const auto& c : cases) {
        for (const std::string id : {c.code, c.old}) {
            CalcState s;
            ASSERT_EQ(FirstSearch(s, id, data), "") << id;
            ASSERT_EQ(s.ArptNotFound, 0) << id;
            EXPECT_EQ(s.ArptRec[3], id);
            EXPECT_EQ(s.ArptRec[8], c.name) << id;
            EXPECT_EQ(RunwayEndNames(s), c.ends) << id;
            AirportReport(s);
            const auto end1 = DoThisRunway(s, 1);
            ASSERT_TRUE(end1.has_value()) << id;
            EXPECT_EQ(end1->elevation, c.elevation) << id;
            EXPECT_EQ(end1->airportInfo, id + " - " + c.name) << id;
        }
    }
}

// Names and cities as a pilot reads them on the charts: a letter without an ASCII form of its own
// is written as its usual Latin letters (Tromsø as Tromso, Egilsstaðir as Egilsstadir), an en dash
// as a hyphen, never as a blank; in the report, the name box's hand-over and the city line alike.
TEST(ShippedAirportDatabase, NamesAndCitiesKeepEveryLetter) {
    const fs::path data = SourceFolder() / "data";
    const struct {
        const char* id;
        const char* name;
        const char* city;
    } cases[] = {
        {"ENTC", "Tromso Airport", "Tromso"},
        {"ENBO", "Bodo Airport", "Bodo"},
        {"ENSR", "Sorkjosen Airport", "Sorkjosen"},
        {"EKRN", "Bornholm Airport", "Ronne"},
        {"BIEG", "Egilsstadir Airport", "Egilsstadir"},
        {"LTCT", "Igdir Airport", "Igdir"},
        {"DAAT", "Aguenar - Hadj Bey Akhamok Airport", "Tamanrasset"},
    };
    for (const auto& c : cases) {
        CalcState s;
        ASSERT_EQ(FirstSearch(s, c.id, data), "") << c.id;
        ASSERT_EQ(s.ArptNotFound, 0) << c.id;
        EXPECT_EQ(s.ArptRec[8], c.name) << c.id;
        EXPECT_EQ(s.ArptRec[7], c.city) << c.id;
        const std::string report = AirportReport(s);
        EXPECT_NE(report.find(std::string(" (") + c.id + ")     " + c.name + "\r\n"), std::string::npos) << report;
        EXPECT_NE(report.find(std::string(" City, State:       ") + c.city + ", " + s.ArptRec[5] + "\r\n"),
                  std::string::npos) << report;
        const auto end1 = DoThisRunway(s, 1);
        ASSERT_TRUE(end1.has_value()) << c.id;
        EXPECT_EQ(end1->airportInfo, std::string(c.id) + " - " + c.name) << c.id;
    }
}

// The report of KASE in the shipped database of the given date (YYYYMMDD): each airport line carries
// the database date as its effective date and the year of its magnetic variation.
std::string KaseReport(const std::string& date) {
    const std::string day = date.substr(4, 2) + "/" + date.substr(6, 2) + "/" + date.substr(0, 4);
    return " Airport Location:  (KASE)     Aspen-Pitkin County Airport (Sardy Field)\r\n"
           " Effective Date:    " + day + "\r\n"
           " City, State:       Aspen, CO\r\n"
           "\r\n"
           " Airp. Elevation:   7820 ft\r\n"
           " Mag. Variation:    8E (" + date.substr(0, 4) + ")\r\n"
           " Airp. Latitude, (Lat. sec.):    39-13-23.5N,  (141203.5N)\r\n"
           " Airp. Longitude, (Long. sec.):  106-52-08.4W, (384728.4W)\r\n"
           "\r\n"
           " --1 Runway-- \r\n"
           "\r\n"
           " Fuel Available:    \r\n"
           " Bottled Oxygen Type: \r\n"
           " Bulk Oxygen Type:    \r\n"
           "\r\n"
           " UNICOM Frequency:  118.85\r\n"
           "----------------------------------------------------------------------\r\n"
           "Runway \u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB 15/33 "
           "\u00AB\u00AB\u00AB\u00AB\u00AB\u00AB\u00AB\u00AB\u00AB\u00AB\u00AB\u00AB\r\n"
           "       Length: 8006\r\n"
           "       Width:  100\r\n"
           "    Surface  Type(Condition): \r\n"
           "\r\n"
           "     Runway 15\r\n"
           "        Magn./True Heading:  152 / 160\r\n"
           "        Runway Slope: 1.75 % (Up)\r\n"
           "     Runway 33\r\n"
           "        Magn./True Heading:  332 / 340\r\n"
           "        Runway Slope: -1.75 % (Down)\r\n";
}

// The date of the shipped release, so that a newer release passes as well (Aspen's variation stays
// 8E over the whole of the magnetic model's years).
TEST(ShippedAirportDatabase, ReportOfARealAirportByteForByte) {
    const std::optional<std::string> dateFile = ReadWholeFile(SourceFolder() / "data" / "DBdatumc.txt");
    ASSERT_TRUE(dateFile.has_value());
    const std::optional<std::string> date = ReleaseDate(*dateFile);
    ASSERT_TRUE(date.has_value() && date->size() == 8) << *dateFile;
    CalcState s;
    ASSERT_EQ(FirstSearch(s, "KASE", SourceFolder() / "data"), "");
    EXPECT_EQ(AirportReport(s), KaseReport(*date));
}

}  // namespace
