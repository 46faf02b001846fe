// The airport and runway lines of the database and the decoders that turn their fields into the
// texts of the airport report: fuel, surface and condition, magnetic heading, slope, frequencies.
#pragma once

#include "core/state/calc_state.h"

#include <string>
#include <string_view>

enum class RecordKind { Airport, Runway };

inline constexpr int AirportFieldCount = 23;
inline constexpr int RunwayFieldCount = 26;
inline constexpr int NoHeading = -9999;  // MagHdgDeg of an end without a true heading

// Fields 1..26 of one line (element 0 unused); an airport line uses 1..23.
using RecordFields = Arr<std::string, 27>;

// Decodes one stored line into `fields`, which start empty for every line, so no field ever
// carries over from the line before; text after the last comma is dropped. Every stored byte is
// descrambled; a comma ends a field, and fields beyond `fieldCount` overwrite the last one. On a
// runway line apostrophes and line breaks are dropped. Returns false for a line without any field
// (no record). Any bytes at all are safe input.
bool DecodeRecordLine(std::string_view stored, int fieldCount, RecordKind kind, RecordFields& fields);

// Fuel codes of airport field 19: sets FuelText and cuts the codes found out of `tBuffer`.
void ReadFuel(CalcState& s, std::string& tBuffer);

// Surface types and condition of runway field 4: sets SurfaceText and cuts what it found out of
// `code`.
void FindRWYsurface(CalcState& s, std::string& code);

// Magnetic heading of end `B` (1: end 1, any other value: end 2) of runway row `J` of RWYtab, with
// the variation of airport field 14: sets MagVarDeg, TrueHdgDeg and MagHdgDeg (NoHeading when the
// end's true heading is missing or not a number).
void FindMagHeading(CalcState& s, int J, int B);

// The slope of one end of a runway line in %, positive uphill, rounded to hundredths; below 0.02 %
// in size it counts as level.
double RunwayEndSlope(const RecordFields& runway, int end);

// A UNICOM or CTAF frequency as the report shows it: three characters get ".00" after them.
std::string FrequencyText(const std::string& stored);
