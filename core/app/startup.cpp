/*
 * Fills the start-up fields of CalcState from an installation's identification texts and fixed
 * values, and builds the window captions from them. The caption functions read TailNumber,
 * EditionNote and TitleSuffix[1], so SetProgramIdentity must run before any of them.
 */
#include "core/app/startup.h"

#include "core/state/codes.h"
#include "installation_values.h"

IdentificationTexts InstalledIdentification() {
    return {Installation::TailNumber, Installation::EditionNote, Installation::OwnerNote};
}

std::string ProgramFolderText(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

void SetProgramIdentity(CalcState& s, const std::string& programFolder, const IdentificationTexts& ids) {
    s.AppPath = ProgramFolderText(programFolder);
    s.FormTop = 0;
    s.FormLeft = 0;
    s.VersionStr = ProgramVersion;
    s.TailNumber = ids.TailNumber;
    s.EditionNote = ids.EditionNote;
    // Only element 1 is set here, and both window captions append it to their word.
    s.TitleSuffix[1] = "     " + std::string("Q763     -") + s.EditionNote + "-       " + ids.OwnerNote;
}

void SetLimitsAndCounts(CalcState& s) {
    s.SettingsFlag1 = true;
    s.FieldCountTO = FieldCountTOValue;
    s.FieldCountLD = FieldCountLDValue;
    s.MaxSeats = MaxSeatsValue;
    s.MaxBaggAreas = MaxBaggAreasValue;
    s.InvertColors = false;
    s.WBXferWtLb = 0;
    s.MaxRampWtLb = MaxRampWtLimitLb;
    s.MTOWLb = MTOWLimitLb;
    s.MinTOWLb = MinTOWLimitLb;
    s.MLWLb = MLWLimitLb;
    s.MinLDWLb = MinLDWLimitLb;
    s.MZFWLb = MZFWLimitLb;
}

std::string TakeoffCaption(const CalcState& s) { return "Takeoff" + s.TitleSuffix[1]; }

std::string LandingCaption(const CalcState& s) { return "Landing" + s.TitleSuffix[1]; }

std::string IdentificationCaption(const CalcState& s) { return s.TailNumber + ", " + s.EditionNote; }
