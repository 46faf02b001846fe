// The takeoff and landing documents of the output editor: a header with the identification texts,
// the inputs, options and runway condition of the run, its warning and its two result texts. Plain
// text in UTF-8 with CR LF line breaks; the editor shows it, and saving converts it to the file's code
// page.
#pragma once

#include "core/state/flight_doc_snapshot.h"

#include <string>

struct CalcState;
struct LandingInputs;
struct LandingOutcome;
struct TakeoffInputs;
struct TakeoffOutcome;

struct DocumentHeader {
    std::string TailNumber;
    std::string EditionNote;
    std::string MakerNotice;
};

std::string BuildTakeoffDocument(const DocumentHeader& header, const FlightDocSnapshot& run);
std::string BuildLandingDocument(const DocumentHeader& header, const FlightDocSnapshot& run);

// The snapshot of a takeoff run as it ended: the inputs it stored in `s`, the window's selected
// options, the warning the window shows, and the result texts the run stored (the result lines, or
// the list of failed checks, without the header the output box shows above them).
FlightDocSnapshot TakeoffDocSnapshot(const TakeoffInputs& in, const TakeoffOutcome& out, const CalcState& s);
FlightDocSnapshot LandingDocSnapshot(const LandingInputs& in, const LandingOutcome& out, const CalcState& s);

// The option lines of the two windows, by the code of each group (a code outside the group's codes
// means no button of the group is selected and gives no line).
struct TakeoffOptionCodes {
    int Flaps = 0;        // 1 = 10 deg, 2 = 20 deg
    int AntiIce = 0;      // 0 off, 1 cowl only, 2 cowl and wing
    int ECS = 0;          // 1 on, 0 off
    int GndSpoilers = 0;  // 1 auto, 0 manual
    int AntiSkid = 0;     // 1 on, 0 off
};
struct LandingOptionCodes {
    int AntiIce = 0;
    int GndSpoilers = 0;
    int AntiSkid = 0;
};
std::vector<std::string> TakeoffOptionLines(const TakeoffOptionCodes& codes);
std::vector<std::string> LandingOptionLines(const LandingOptionCodes& codes);
