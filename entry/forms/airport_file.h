// Airport files ("*.a3c"): the airport name and the first thirteen input boxes of the Takeoff window,
// kept by the user to load an airport and runway again. Fourteen string items, one a line, in the
// item-file encoding: the texts as the boxes hold them, a `"` written as `'`. The Landing window
// takes the first seven (name, elevation to temperature).
#pragma once

#include "core/app/atomic_file.h"
#include "entry/forms/input_keys.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t AirportFileItems = 14;
inline constexpr std::size_t LandingAirportFileItems = 7;
// An airport file is a few hundred bytes; a larger file is not one.
inline constexpr std::size_t AirportFileMaxBytes = 64 * 1024;

// Item 1 the name, items 2 to 14 the texts of boxes 1 to 13.
using AirportFileTexts = std::array<std::string, AirportFileItems>;

std::string AirportFileBytes(const AirportFileTexts& texts);

// Writes the file through the atomic writer; on failure the old file stays.
WriteResult WriteAirportFile(const std::filesystem::path& file, const AirportFileTexts& texts);

// The first `needed` items of the file, all or nothing: nothing when the file is missing, cannot be
// read, is not a regular file, is larger than an airport file can be, or holds fewer items. Items
// beyond the ones needed are not read.
std::optional<std::vector<std::string>> ReadAirportFile(const std::filesystem::path& file, std::size_t needed);

// The items a window takes from the file (the name and its boxes from box 1 on), all or nothing as
// ReadAirportFile; nothing either when a box text holds what the program never puts into that box
// (a file of other data): a character the box's key filter would not take, or a control character,
// or a name with a character the name box would not take (IsNameCharacter: a control character,
// Tab or Delete among them, or a soft hyphen). The elevation box (box 1) holds a "-" only in front
// of digits, as the look-up hands over an airport below sea level. The hidden takeoff boxes 11 and
// 12 are never typed into and take what the run left there.
std::optional<std::vector<std::string>> ReadAirportFileFor(const std::filesystem::path& file, InputWindowKind window);

// The same for the bytes of a file.
std::optional<std::vector<std::string>> AirportFileItemsFor(std::string_view bytes, InputWindowKind window);

// The name a typed file name is saved under: with ".a3c" added unless it ends so already (in any
// case), so that the open dialog's filter shows the file.
std::string AirportFileSaveName(const std::string& typed);

// What the window says when a chosen file cannot be used.
std::string AirportFileNotValidMessage(const std::filesystem::path& file);
