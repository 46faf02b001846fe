// The weight-and-balance report: a loading sheet with blank lines for the flight data and the
// signature, the warning, the weights with the zero-fuel CG and its limits, every station in use with
// its weight as typed, the fuel and the structural limits. Lines are written in print zones; UTF-8
// text with CR LF line breaks (converted to the file's code page when written).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/state/wb_doc_snapshot.h"

struct CalcState;

// A station of the report: its caption in the W&B window and its weight as typed.
using WBReportStation = WBDocStation;

struct WBReportInput {
    std::string TailNumber;
    std::string MakerNotice;
    std::string Date;             // today in the short date format
    bool Computed = false;        // a W&B computation stands behind the weights
    bool WarningVisible = false;  // the W&B window shows its limits-exceeded warning
    double RampLb = 0, TOWLb = 0, LDWLb = 0, ZFWLb = 0;
    double ZFWcgPctMAC = 0, ZFWFwdLimPctMAC = 0, ZFWAftLimPctMAC = 0;
    std::vector<WBReportStation> Seats;
    std::vector<WBReportStation> Baggage;
    std::array<WBReportStation, 3> Fuel;  // initial, taxi and trip fuel: caption and box text
    double MaxRampWtLb = 0, MTOWLb = 0, MLWLb = 0, MZFWLb = 0;
};

inline constexpr const char* WBReportFileName = "TempoText.txt";

std::string BuildWBReport(const WBReportInput& in);

// The report prints the weights in whole pounds and keeps them so: the W&B results are rounded in
// place before the report is built.
void RoundWBWeightsInPlace(CalcState& s);

// The weights, CG values and limits of the last W&B computation and the structural limits, from the
// calculation state, into a report input (the window adds the station texts and the warning).
void FillWBReportResults(const CalcState& s, WBReportInput& in);
