// Every floating-point field of CalcState by name, for tests that must look at each one. The list is
// read from the record's own header when the build is configured (tests/CMakeLists.txt), so a field
// added there is checked without a change here.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/state/calc_state.h"

// The names of the fields (array elements as Name[i]) that hold an infinity or a NaN.
inline std::vector<std::string> NonFiniteFields(const CalcState& s) {
    std::vector<std::string> bad;
    auto check = [&bad](const char* name, const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, double>) {
            if (!std::isfinite(field)) bad.push_back(name);
        } else if constexpr (std::is_same_v<Field, std::optional<double>>) {
            if (field && !std::isfinite(*field)) bad.push_back(name);
        } else {
            for (std::size_t i = 0; i < field.size(); ++i) {
                if (!std::isfinite(field[i])) bad.push_back(std::string(name) + "[" + std::to_string(i) + "]");
            }
        }
    };
#define Q763_STATE_FIELD(name) check(#name, s.name);
#include "calc_state_doubles.inc"
#undef Q763_STATE_FIELD
    return bad;
}

// The names of the fields whose values differ between two states (an array as a whole).
inline std::vector<std::string> DifferingFields(const CalcState& a, const CalcState& b) {
    std::vector<std::string> differ;
    auto compare = [&differ](const char* name, const auto& x, const auto& y) {
        if (!(x == y)) differ.push_back(name);
    };
#define Q763_STATE_FIELD(name) compare(#name, a.name, b.name);
#include "calc_state_doubles.inc"
#undef Q763_STATE_FIELD
    return differ;
}

// How many fields the list holds, so that a test can tell that the list was read at all.
inline int CountedStateFields() {
    int n = 0;
#define Q763_STATE_FIELD(name) ++n;
#include "calc_state_doubles.inc"
#undef Q763_STATE_FIELD
    return n;
}
