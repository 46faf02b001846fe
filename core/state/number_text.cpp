#include "core/state/number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

double RoundWhole(double x) { return std::floor(x + 0.5); }

double RoundTenth(double x) { return std::floor(x * 10 + 0.5) / 10; }

double RoundHundredth(double x) { return std::floor(x * 100 + 0.5) / 100; }

namespace {

// The significant digits and the decimal exponent of a finite, non-zero magnitude: the fewest digits
// that read back as the same double. Every value that 15 digits hold gets at most 15; the others get
// the 16 or 17 they need, so that a stored number always reads back whole (cut to 15, the largest
// doubles would round above the largest double and could not be read at all).
void SignificantDigits(double magnitude, std::string& digits, int& exponent) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    std::string text(buf, res.ptr);
    std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    std::erase(mantissa, '.');
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    digits = mantissa;
    exponent = std::atoi(text.c_str() + e + 1);
}

}  // namespace

std::string NumberText(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
    if (x == 0) return "0";  // also -0

    std::string digits;
    int exponent = 0;
    SignificantDigits(std::fabs(x), digits, exponent);

    // Written out in full, never with an exponent, so that the lenient parse reads it back.
    std::string out = x < 0 ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else if (exponent + 1 >= count) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(exponent + 1));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return out;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

struct Decimal {
    double value = 0;
    bool tooLarge = false;
};

// Value of a sign, whole digits and fraction digits already checked; a magnitude too large for a
// double comes out as the largest double of that sign (and says so), one too small as zero.
Decimal DecimalValue(bool negative, std::string_view whole, std::string_view fraction) {
    std::string text = "0";
    text += whole;
    text += '.';
    text += fraction;
    text += '0';
    Decimal d;
    auto res = std::from_chars(text.data(), text.data() + text.size(), d.value, std::chars_format::fixed);
    if (res.ec == std::errc::result_out_of_range) {
        d.tooLarge = whole.find_first_not_of('0') != std::string_view::npos;
        d.value = d.tooLarge ? DBL_MAX : 0.0;
    }
    if (negative) d.value = -d.value;
    if (d.value == 0) d.value = 0.0;  // "-0" reads as 0
    return d;
}

struct Scanned {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    std::size_t end = 0;  // first character after the number
    bool anyDigit = false;
};

// Optional sign, digits, at most one point with digits, starting at `pos`.
Scanned ScanNumber(std::string_view text, std::size_t pos) {
    Scanned s;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        s.negative = text[pos] == '-';
        ++pos;
    }
    std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    s.whole = text.substr(start, pos - start);
    if (pos < text.size() && text[pos] == '.') {
        std::size_t fracStart = pos + 1;
        std::size_t fracEnd = fracStart;
        while (fracEnd < text.size() && IsDigit(text[fracEnd])) ++fracEnd;
        s.fraction = text.substr(fracStart, fracEnd - fracStart);
        pos = fracEnd;
    }
    s.anyDigit = !s.whole.empty() || !s.fraction.empty();
    s.end = pos;
    return s;
}

}  // namespace

double ParseLenient(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    Scanned s = ScanNumber(text, pos);
    if (!s.anyDigit) return 0;
    return DecimalValue(s.negative, s.whole, s.fraction).value;
}

std::optional<double> ParseStrict(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    Scanned s = ScanNumber(text, pos);
    if (!s.anyDigit) return std::nullopt;
    pos = s.end;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (pos != text.size()) return std::nullopt;
    Decimal d = DecimalValue(s.negative, s.whole, s.fraction);
    if (d.tooLarge) return std::nullopt;  // no weight or arm is that large
    return d.value;
}

std::optional<double> ParseStoredNumber(std::string_view text) {
    const Scanned s = ScanNumber(text, 0);
    if (!s.anyDigit) return std::nullopt;
    std::size_t pos = s.end;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        const std::size_t digits = pos;
        while (pos < text.size() && IsDigit(text[pos])) ++pos;
        if (pos == digits) return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;

    // The magnitude after the sign, read whole (exponent included) and correctly rounded.
    const std::size_t start = text[0] == '+' || text[0] == '-' ? 1 : 0;
    double value = 0;
    auto res = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    if (s.negative) value = -value;
    return value == 0 ? 0.0 : value;
}
