// One fuzz input for the database line reader, as a pure function over bytes: the first byte picks
// the field count (also nonsense ones) and the kind of line, the rest is the stored line. True when
// the reader kept its promises: a record exactly when a stored comma is present (for a sensible
// count), and only printable text in the fields. A fuzzing engine calls it with its own inputs and
// stops on false; the seeded driver in airport_lookup_test.cpp calls it with random ones.
#pragma once

#include "entry/airportdb/airport_records.h"
#include "entry/airportdb/scramble.h"

#include <string_view>

inline bool RecordLineKeepsItsPromises(std::string_view bytes) {
    if (bytes.empty()) return true;
    const auto head = static_cast<unsigned char>(bytes[0]);
    const int count = static_cast<int>(head % 32) - 2;
    const RecordKind kind = head & 0x80 ? RecordKind::Runway : RecordKind::Airport;
    const std::string_view line = bytes.substr(1);
    RecordFields fields;
    const bool record = DecodeRecordLine(line, count, kind, fields);
    const char comma = ScrambleText(",")[0];
    if (count >= 1 && record != (line.find(comma) != std::string_view::npos)) return false;
    if (count < 1 && record) return false;
    for (const std::string& f : fields) {
        for (char c : f) {
            if (c < 0x20 || c > 0x7E) return false;
            if (kind == RecordKind::Runway && c == '\'') return false;
            if (c == ',') return false;
        }
    }
    return true;
}
