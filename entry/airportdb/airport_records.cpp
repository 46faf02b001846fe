#include "entry/airportdb/airport_records.h"

#include "core/state/number_text.h"
#include "entry/airportdb/scramble.h"

#include <cmath>
#include <optional>

bool DecodeRecordLine(std::string_view stored, int fieldCount, RecordKind kind, RecordFields& fields) {
    for (std::string& f : fields) f.clear();
    if (fieldCount < 1) return false;
    if (fieldCount > static_cast<int>(fields.size()) - 1) fieldCount = static_cast<int>(fields.size()) - 1;

    int number = 1;
    bool anyField = false;
    std::string text;
    for (char byte : stored) {
        const auto code = static_cast<unsigned char>(byte);
        const int ch = DescrambleChar(code);
        if (ch < 0) continue;  // at or below the bound, or outside the stored alphabet
        if (ch == ',') {
            fields[number].swap(text);
            text.clear();
            anyField = true;
            if (number < fieldCount) ++number;
            continue;
        }
        if (kind == RecordKind::Runway && (ch == '\'' || ch == '\r' || ch == '\n')) continue;
        text.push_back(static_cast<char>(ch));
    }
    return anyField;
}

namespace {

// Cuts the first occurrence of `code` out of `text`; true when it was there.
bool CutFirst(std::string& text, std::string_view code) {
    const std::size_t at = text.find(code);
    if (at == std::string::npos) return false;
    text.erase(at, code.size());
    return true;
}

void AppendListed(std::string& list, std::string_view item) {
    if (!list.empty()) list += ", ";
    list += item;
}

struct FuelCode {
    const char* code;
    bool jet;  // labelled "Jet " followed by the code
};

// Longer codes first, so that "100LL" is not read again as "100" nor "A1+" as "A1" or "A".
constexpr FuelCode FuelCodes[] = {
    {"100LL", false}, {"A1+", true}, {"A1", true},  {"B+", true},     {"B", true},
    {"100", false},   {"115", false}, {"80", false}, {"MOGAS", false}, {"A", true},
};

struct SurfaceWord {
    const char* code;
    const char* text;
};

constexpr SurfaceWord SurfaceTypes[] = {
    {"CONC", "CONCRETE"}, {"ASPH", "ASPHALT"}, {"TURF", "TURF"}, {"DIRT", "DIRT"}};
constexpr SurfaceWord SurfaceConditions[] = {
    {"-E", "(Excellent) "}, {"-G", "(Good) "}, {"-F", "(Fair) "}, {"-P", "(Poor) "}, {"-L", "(Failed) "}};

// Round half to even, as the heading rounding of the stored degrees asks.
double RoundHalfEven(double x) {
    const double down = std::floor(x);
    const double rest = x - down;
    if (rest > 0.5) return down + 1;
    if (rest < 0.5) return down;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

// Variations beyond half a turn, and headings beyond two turns, are no real runway data; they are
// taken as no heading rather than wrapped into a plausible but wrong one.
constexpr int MaxVariationDeg = 180;
constexpr double MaxTrueHeadingDeg = 720;

}  // namespace

void ReadFuel(CalcState& s, std::string& tBuffer) {
    s.FuelText.clear();
    for (const FuelCode& f : FuelCodes) {
        if (!CutFirst(tBuffer, f.code)) continue;
        AppendListed(s.FuelText, f.jet ? std::string("Jet ") + f.code : std::string(f.code));
    }
}

void FindRWYsurface(CalcState& s, std::string& code) {
    s.SurfaceText.clear();
    for (const SurfaceWord& t : SurfaceTypes) {
        if (CutFirst(code, t.code)) AppendListed(s.SurfaceText, t.text);
    }
    const char* condition = "";
    for (const SurfaceWord& c : SurfaceConditions) {
        if (CutFirst(code, c.code)) condition = c.text;
    }
    s.SurfaceText += condition;
}

void FindMagHeading(CalcState& s, int J, int B) {
    const std::string& variation = s.ArptRec[14];
    int number = 0;
    int sign = 1;
    for (char c : variation) {
        if (c >= '0' && c <= '9') number = std::min(number * 10 + (c - '0'), 9999);
        if (c == 'E') sign = -1;
        if (c == 'W') sign = 1;
    }
    s.MagVarDeg = static_cast<Integer>(sign * number);

    s.TrueHdgDeg = 0;
    s.MagHdgDeg = NoHeading;
    if (J < 1 || J >= static_cast<int>(s.RWYtab.size())) return;
    const std::string& field = s.RWYtab[static_cast<std::size_t>(J)][B == 1 ? 6 : 13];
    const std::optional<double> heading = ParseStrict(field);
    if (!heading || number > MaxVariationDeg || std::fabs(*heading) > MaxTrueHeadingDeg) return;

    const int trueHdg = static_cast<int>(RoundHalfEven(*heading));
    // Whole turns off until the heading is within 0..360 (a true heading may be up to two turns,
    // and the variation adds up to half a turn either way); 0 and 360 stay as they are.
    int mag = trueHdg + sign * number;
    while (mag > 360) mag -= 360;
    while (mag < 0) mag += 360;
    s.TrueHdgDeg = static_cast<Integer>(trueHdg);
    s.MagHdgDeg = static_cast<Integer>(mag);
}

double RunwayEndSlope(const RecordFields& runway, int end) {
    const std::string& length = runway[2];
    const std::string& elev1 = runway[7];
    const std::string& elev2 = runway[14];
    if (ParseLenient(length) == 0 || elev2.empty() || elev1.empty()) return 0;

    double slope = 0;
    if (end == 1) {
        slope = (ParseLenient(elev2) - ParseLenient(elev1)) * 100 / ParseLenient(length);
    } else {
        // Text that is not a number counts as an empty field: level.
        const auto len = ParseStrict(length);
        const auto e1 = ParseStrict(elev1);
        const auto e2 = ParseStrict(elev2);
        if (!len || !e1 || !e2 || *len == 0) return 0;
        slope = (*e1 - *e2) * 100 / *len;
    }
    if (!std::isfinite(slope)) return 0;
    slope = RoundHundredth(slope);
    return std::fabs(slope) < 0.02 ? 0 : slope;
}

std::string FrequencyText(const std::string& stored) {
    return stored.size() == 3 ? stored + ".00" : stored;
}
