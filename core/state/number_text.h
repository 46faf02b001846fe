// Numbers as the program reads, rounds and prints them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Round half up on the stated grid, "Int" being the floor: RoundWhole(x) = floor(x + 0.5),
// RoundTenth(x) = floor(x * 10 + 0.5) / 10, RoundHundredth(x) = floor(x * 100 + 0.5) / 100.
double RoundWhole(double x);
double RoundTenth(double x);
double RoundHundredth(double x);

// Plain number text: the shortest form that reads back as the same double (at most 15 significant
// digits wherever 15 hold the value, 16 or 17 only where they do not), a point as the decimal
// separator, no thousands separator, never an exponent (large and tiny values are written out in
// full, so the lenient and the stored-number parse both read them back); -0 prints as "0".
// Independent of the locale. Every finite value reads back exactly.
std::string NumberText(double x);

// Lenient parse of a box text: leading blanks, an optional sign, digits with at most one point;
// stops at the first other character; no number gives 0. Independent of the locale ("29,92" is 29).
// A number too large for a double gives the largest double of its sign, so range checks reject it.
double ParseLenient(std::string_view text);

// Strict parse: optional blanks, optional sign, digits with at most one point (at least one digit),
// optional blanks, nothing else. Anything else gives nothing, and so does a number too large for a
// double.
std::optional<double> ParseStrict(std::string_view text);

// Whether a box's text stands for a number as the runs read it at Go: empty (counted as 0) or a
// number by the strict parse. A stray character ("7 820", "7;820") makes a text that stands for no
// number, however it starts.
inline bool IsBoxNumber(std::string_view text) { return text.empty() || ParseStrict(text).has_value(); }

// A number as the program's own files store it: the strict form without blanks, optionally followed
// by an exponent ("1E+05"), as files written by earlier versions of the program may hold. Nothing for
// any other text or for a value beyond the range of a double.
std::optional<double> ParseStoredNumber(std::string_view text);
