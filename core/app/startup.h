// The start-up values of the program: its folder, version and identification texts, the captions of
// the input windows, and the structural limits and fixed counts. Set once at start, before the
// settings file is read; the limits and counts never change afterwards.
#pragma once

#include "core/state/calc_state.h"

#include <string>

// The identification texts of one installation.
struct IdentificationTexts {
    std::string TailNumber;
    std::string EditionNote;
    std::string OwnerNote;  // "©", a blank, a year and the owner's name; ends the window captions
};

// The texts this build was configured with.
IdentificationTexts InstalledIdentification();

// The program folder as `AppPath` holds it: without a trailing separator (the root stays "/").
std::string ProgramFolderText(std::string folder);

// Program folder, window position 0/0, the project's version, identification texts and the caption suffix.
void SetProgramIdentity(CalcState& s, const std::string& programFolder, const IdentificationTexts& ids);

// SettingsFlag1 and the structural limits and fixed counts.
void SetLimitsAndCounts(CalcState& s);

// Captions of the Takeoff and Landing windows and of their identification strip.
std::string TakeoffCaption(const CalcState& s);
std::string LandingCaption(const CalcState& s);
std::string IdentificationCaption(const CalcState& s);
