// A small airport database for the look-up tests: plain lines, scrambled at test time as the
// published files are. QXA is a full airport with one runway; QXB has three runways whose lines
// stand apart; QXC none; QXD eleven, without headings; a second QXA line (never found); a lower-case
// identifier; QXL, whose runway is the last line of the runway file (no line end after it); and a
// runway line without a key.
#pragma once

#include "entry/airportdb/scramble.h"
#include "support/test_paths.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

inline std::string Runway(const std::string& key, const std::string& length, const std::string& e1, const std::string& e2) {
    // key, length, width, surface, end 1 (ident, heading, elevation), 8-11, end 2, 15-19, TORA/TODA/ASDA.
    return key + "," + length + ",100,CONC," + e1 + ",,,,," + e2 + ",,,,,,,,,,,,,,";
}

// Plain lines of a small database; the test scrambles them as the published files are.
inline const std::vector<std::string> AirportLines = {
    "1,1001,QXA,01/25/2024,ST,,TESTVILLE,TESTVILLE MUNI,39-13-23.5N,141203.5N,106-52-05.2W,384725.2W,7820,12E,1985,"
    "8820,QXA,Y,100LLA,,,122,122.8,",
    "",
    "1,1002,QXB,01/25/2024,ST,,THREEWAY,THREE RUNWAYS,1N,1N,1W,1W,500,0,1985,,,N,,,,,,",
    "1,1003,QXC,01/25/2024,ST,,NOWHERE,NO RUNWAYS,1N,1N,1W,1W,10,3W,1985,,,,,,,,,",
    "1,1004,QXD,01/25/2024,ST,,BIGFIELD,ELEVEN RUNWAYS,1N,1N,1W,1W,20,0,1985,,,,,,,,,",
    "1,1099,QXA,01/25/2024,ST,,SECOND,SECOND QXA,1N,1N,1W,1W,30,0,1985,,,,,,,,,",
    "1,1005,qxe,01/25/2024,ST,,LOWER,LOWER CASE,1N,1N,1W,1W,40,0,1985,,,,,,,,,",
    "1,1006,QXL,01/25/2024,ST,,LAST,LAST LINE,1N,1N,1W,1W,50,0,1985,,,,,,,,,",
};

inline std::vector<std::string> RunwayLines() {
    std::vector<std::string> lines = {
        "1001,5000,100,ASPH-G,15,5,100,,,,,33,185,150,,,,,,5000,5500,5000,,4800,,,",
        Runway("1002", "6000", "09,90,500", "27,270,500"),
        Runway("", "9999", "X1,10,0", "X2,190,0"),  // a line without a key
        "",
        Runway("1099", "1234", "01,10,30", "19,190,30"),
    };
    for (int i = 1; i <= 11; ++i) lines.push_back(Runway("1004", std::to_string(3000 + i), "A" + std::to_string(i) + ",,", "B" + std::to_string(i) + ",,"));
    lines.push_back(Runway("1002", "7000", "04,40,500", "22,220,500"));
    lines.push_back(Runway("1002", "8000", "18,180,500", "36,360,500"));
    lines.push_back(Runway("1006", "4000", "11,110,50", "29,290,50"));  // the file's last line, no line end
    return lines;
}

inline std::string Scrambled(const std::vector<std::string>& lines, bool lastLineEnd) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += ScrambleText(lines[i]);
        if (lastLineEnd || i + 1 < lines.size()) out += "\r\n";
    }
    return out;
}

inline void Write(const std::filesystem::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

inline std::filesystem::path FixtureFolder(const std::string& name) {
    const std::filesystem::path dir = FreshTestFolder(name);
    Write(dir / "Dvbhp1.hlp", Scrambled(AirportLines, true));
    Write(dir / "dvbhp2.hlp", Scrambled(RunwayLines(), false));  // any case of the name
    return dir;
}

inline const char* const QxaReport =
    " Airport Location:  (QXA)     TESTVILLE MUNI\r\n"
    " Effective Date:    01/25/2024\r\n"
    " City, State:       TESTVILLE, ST\r\n"
    "\r\n"
    " Airp. Elevation:   7820 ft\r\n"
    " Mag. Variation:    12E (1985)\r\n"
    " Airp. Latitude, (Lat. sec.):    39-13-23.5N,  (141203.5N)\r\n"
    " Airp. Longitude, (Long. sec.):  106-52-05.2W, (384725.2W)\r\n"
    " Traffic Pattern Altitude:       8820 ft\r\n"
    "\r\n"
    " --1 Runway-- \r\n"
    "\r\n"
    " Fuel Available:    100LL, Jet A\r\n"
    " Bottled Oxygen Type: \r\n"
    " Bulk Oxygen Type:    \r\n"
    "\r\n"
    " NOTAM Service:     Yes\r\n"
    " NOTAM Facility ID: QXA\r\n"
    " UNICOM Frequency:  122.00\r\n"
    " CTAF Frequency:    122.8\r\n"
    "----------------------------------------------------------------------\r\n"
    "Runway \u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB 15/33 "
    "\u00AB\u00AB\u00AB\u00AB\u00AB\u00AB\u00AB\u00AB\u00AB\u00AB\u00AB\u00AB\r\n"
    "       Length: 5000\r\n"
    "       Width:  100\r\n"
    "    Surface  Type(Condition): ASPHALT(Good) \r\n"
    "\r\n"
    "     Runway 15\r\n"
    "        Magn./True Heading:  353 / 5\r\n"
    "        Runway Slope: 1 % (Up)\r\n"
    "            TORA:  5000\r\n"
    "            TODA:  5500\r\n"
    "            ASDA:  5000\r\n"
    "\r\n"
    "     Runway 33\r\n"
    "        Magn./True Heading:  173 / 185\r\n"
    "        Runway Slope: -1 % (Down)\r\n"
    "            TORA:  4800\r\n";

