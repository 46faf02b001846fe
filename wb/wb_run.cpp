#include "wb/wb_run.h"

#include "core/state/codes.h"
#include "core/state/number_text.h"
#include "wb/wb_calc.h"


namespace {

constexpr const char* CrLf = "\r\n";
constexpr double PresetCGPctMAC = 41.0;

void Refuse(WBOutcome& out, std::string message, std::optional<WBBox> focus = std::nullopt) {
    out.Message = std::move(message);
    out.Focus = focus;
}

void RefuseStation(const WBInputs& in, WBStationKind kind, int index, WBOutcome& out) {
    const bool seat = kind == WBStationKind::Seat;
    const WBBoxKind box = seat ? WBBoxKind::Seat : WBBoxKind::Bagg;
    const std::string& caption = seat ? in.LabelSeat1[index] : in.LabelBagg1[index];
    Refuse(out, WBMessages::StationWeight + StationNameForMessage(box, index, caption), WBBox{box, index});
}

// Empty station boxes in use become "0"; then each weight in use is read by the strict parse and
// stored. A text that is not a number stops the command with a message naming its station and the
// focus in its box; the stations before it stay stored.
bool StoreStationWeights(const WBInputs& in, CalcState& s, WBOutcome& out) {
    for (int i = 1; i <= SeatsInUse(s); ++i) {
        if (in.TextSeat1[i].empty()) out.NewSeatText[i] = "0";
    }
    for (int i = 1; i <= BaggAreasInUse(s); ++i) {
        if (in.TextBagg1[i].empty()) out.NewBaggText[i] = "0";
    }
    // Each text as the command leaves it: the "0" it put into an empty box, else as typed.
    auto store = [&in, &out](WBStationKind kind, int count, const auto& newText, const auto& typed, auto& weights) {
        for (int i = 1; i <= count; ++i) {
            const std::optional<double> weight = ParseStrict(newText[i] ? *newText[i] : typed[i]);
            if (!weight) {
                RefuseStation(in, kind, i, out);
                return false;
            }
            weights[i] = *weight;
        }
        return true;
    };
    return store(WBStationKind::Seat, SeatsInUse(s), out.NewSeatText, in.TextSeat1, s.SeatWeightLb) &&
           store(WBStationKind::Bagg, BaggAreasInUse(s), out.NewBaggText, in.TextBagg1, s.BaggWeightLb);
}

// Weights so large that their sum or moment is no longer a number are refused like a text that is
// not a number: the BOW with its own message, a station with its name.
bool SumsAreNumbers(const WBInputs& in, const CalcState& s, WBOutcome& out) {
    const std::optional<WBStation> from = ZeroFuelSumsOf(s).notFiniteFrom;
    if (!from) return true;
    if (from->kind == WBStationKind::BOW) {
        Refuse(out, WBMessages::CheckBOW);
    } else {
        RefuseStation(in, from->kind, from->index, out);
    }
    return false;
}

// The three fuel amounts, read by the lenient parse and checked in order.
bool StoreFuel(const WBInputs& in, CalcState& s, WBOutcome& out, const char* taxiMessage) {
    s.FuelLb[1] = ParseLenient(in.TextFuel[1]);
    if (s.FuelLb[1] < 0 || s.FuelLb[1] > MaxInitialFuelLb) {
        Refuse(out, WBMessages::InitialFuel, WBBox{WBBoxKind::Fuel, 1});
        return false;
    }
    s.FuelLb[2] = ParseLenient(in.TextFuel[2]);
    if (s.FuelLb[2] < 0 || s.FuelLb[2] > MaxTaxiFuelLb) {
        Refuse(out, taxiMessage, WBBox{WBBoxKind::Fuel, 2});
        return false;
    }
    s.FuelLb[3] = ParseLenient(in.TextFuel[3]);
    if (s.FuelLb[3] > s.FuelLb[1] - s.FuelLb[2] || s.FuelLb[3] < 0) {
        Refuse(out, WBMessages::TripFuel, WBBox{WBBoxKind::Fuel, 3});
        return false;
    }
    return true;
}

// What drawing the weight lines stores besides the picture: the BOW read again from its box, the
// legends of the moment, and the window no longer fresh.
void DrawWeightLines(const std::string& textBOW, bool fresh, CalcState& s, WBOutcome& out) {
    s.BOWLb = ParseLenient(textBOW);
    out.Redraw = true;
    out.LegendText = WeightLineLegends(s, fresh);
    out.NewWBfresh = false;
}

std::string Legend(const char* name, double cgPctMAC, double fwdLimPctMAC, double aftLimPctMAC) {
    return name + NumberText(RoundTenth(cgPctMAC)) + " %MAC" + "        (" + NumberText(RoundTenth(fwdLimPctMAC)) +
           " , " + NumberText(RoundTenth(aftLimPctMAC)) + ")";
}

void RoundInPlace(double& value) { value = RoundTenth(value); }

}  // namespace

std::string StationNameForMessage(WBBoxKind kind, int index, const std::string& caption) {
    if (caption.find_first_not_of(" \t") != std::string::npos) return caption;
    return (kind == WBBoxKind::Bagg ? "Baggage " : "Seat ") + std::to_string(index);
}

std::array<std::string, 4> WeightLineLegends(const CalcState& s, bool fresh) {
    if (fresh) {
        return {"", std::string("Takoff Weight          ") + " - " + " %MAC",
                std::string("Landing Weight       ") + " - " + " %MAC",
                std::string("Zero Fuel Weight    ") + " - " + " %MAC"};
    }
    return {"", Legend("Takoff Weight        ", s.TOcgPctMAC[1], s.TOFwdLimPctMAC[1], s.TOAftLimPctMAC[1]),
            Legend("Landing Weight      ", s.LDcgPctMAC[1], s.LDFwdLimPctMAC[1], s.LDAftLimPctMAC[1]),
            Legend("Zero Fuel Weight    ", s.ZFWcgPctMAC[1], s.ZFWFwdLimPctMAC[1], s.ZFWAftLimPctMAC[1])};
}

// ---- Go ----

bool CheckWBInputs(const WBInputs& in, CalcState& s, WBOutcome& out) {
    out.WarningVisible = false;
    if (in.TextBOW.empty()) {
        out.NewTextBOW = "0";
        Refuse(out, WBMessages::CheckBOW);
        return false;
    }
    if (in.TextBOWarm.empty()) {
        out.NewTextBOWarm = "0";
        Refuse(out, WBMessages::CheckBOWArm);
        return false;
    }
    for (int legend = 1; legend <= 3; ++legend) out.LegendColour[legend] = WBColour::ButtonText;
    for (auto& colour : out.WeightColour) colour = WBColour::ButtonText;

    // The BOW boxes are not shown, so a BOW or arm that is not a number keeps its text for the
    // configuration editor to mend.
    const std::optional<double> bow = ParseStrict(in.TextBOW);
    if (!bow) {
        Refuse(out, WBMessages::CheckBOW);
        return false;
    }
    s.BOWLb = *bow;
    const std::optional<double> arm = ParseStrict(in.TextBOWarm);
    if (!arm) {
        Refuse(out, WBMessages::CheckBOWArm);
        return false;
    }
    s.BOWArmIn = *arm;

    if (!StoreStationWeights(in, s, out) || !SumsAreNumbers(in, s, out)) return false;
    if (!StoreFuel(in, s, out, WBMessages::TaxiFuelGo)) return false;

    // A loading of no weight has no centre of gravity. The fuel is never negative here, so a
    // zero-fuel weight above 0 gives every state a weight above 0.
    if (!(ZeroFuelSumsOf(s).weightLb > 0)) {
        Refuse(out, WBMessages::NoWeight, WBBox{WBBoxKind::Seat, 1});
        return false;
    }
    return true;
}

void PrintWBResults(const WBInputs& in, CalcState& s, WBOutcome& out) {
    DrawWeightLines(in.TextBOW, in.WBfresh, s, out);

    for (double* v : {&s.ZFWcgPctMAC[1], &s.TOcgPctMAC[1], &s.LDcgPctMAC[1], &s.ZFWFwdLimPctMAC[1],
                      &s.TOFwdLimPctMAC[1], &s.LDFwdLimPctMAC[1], &s.ZFWAftLimPctMAC[1], &s.TOAftLimPctMAC[1],
                      &s.LDAftLimPctMAC[1]}) {
        RoundInPlace(*v);
    }

    out.NewWeightText[TakeoffWeightBox] = NumberText(RoundWhole(s.WBTOWLb[1]));
    out.NewWeightText[LandingWeightBox] = NumberText(RoundWhole(s.WBLDWLb[1]));
    out.NewWeightText[ZeroFuelWeightBox] = NumberText(RoundWhole(s.WBZFWLb[1]));
    out.NewWeightText[RampWeightBox] = NumberText(RoundWhole(s.WBRampWtLb));

    // Weights are compared unrounded, the zero-fuel CG rounded; a value equal to its limit passes.
    if (s.WBRampWtLb > s.MaxRampWtLb) {
        out.WarningVisible = true;
        out.WeightColour[RampWeightBox] = WBColour::Red;
        out.Message = WBMessages::MaxRampWeight;
    }
    if (s.WBTOWLb[1] > s.MTOWLb) {
        out.WarningVisible = true;
        out.WeightColour[TakeoffWeightBox] = WBColour::Red;
    }
    if (s.WBLDWLb[1] > s.MLWLb) {
        out.WarningVisible = true;
        out.WeightColour[LandingWeightBox] = WBColour::Red;
    }
    if (s.WBZFWLb[1] > s.MZFWLb) {
        out.WarningVisible = true;
        out.WeightColour[ZeroFuelWeightBox] = WBColour::Red;
    }
    if (s.ZFWcgPctMAC[1] < s.ZFWFwdLimPctMAC[1] || s.ZFWcgPctMAC[1] > s.ZFWAftLimPctMAC[1]) {
        out.WarningVisible = true;
        out.LegendColour[3] = WBColour::Red;
    }
    out.Focus = WBBox{WBBoxKind::Seat, 1};
}

namespace {

// The loads the run computed with, as the report lists them: every station in use under its caption
// with the text the run read (the "0" it put into an empty box), and the fuel as typed.
WBDocSnapshot RunLoads(const WBInputs& in, const WBOutcome& out, const CalcState& s) {
    WBDocSnapshot loads;
    loads.Taken = true;
    for (int i = 1; i <= SeatsInUse(s); ++i) {
        loads.Seats.push_back({in.LabelSeat1[i], out.NewSeatText[i] ? *out.NewSeatText[i] : in.TextSeat1[i]});
    }
    for (int i = 1; i <= BaggAreasInUse(s); ++i) {
        loads.Baggage.push_back({in.LabelBagg1[i], out.NewBaggText[i] ? *out.NewBaggText[i] : in.TextBagg1[i]});
    }
    for (int k = 1; k <= 3; ++k) loads.FuelText[k] = in.TextFuel[k];
    loads.LimitsExceeded = out.WarningVisible.value_or(false);
    return loads;
}

}  // namespace

WBOutcome RunWB(const WBInputs& in, CalcState& s) {
    WBOutcome out;
    if (!CheckWBInputs(in, s, out)) return out;
    CalcWBandCG(s);
    PrintWBResults(in, s, out);
    s.WBDocLoads = RunLoads(in, out, s);
    return out;
}

// ---- Total Weight ----

WBOutcome RunTotalWeight(const WBInputs& in, CalcState& s) {
    WBOutcome out;
    if (!StoreStationWeights(in, s, out) || !SumsAreNumbers(in, s, out)) return out;

    s.SeatsTotalLb = 0;
    for (int i = 1; i <= SeatsInUse(s); ++i) s.SeatsTotalLb = s.SeatsTotalLb + s.SeatWeightLb[i];
    s.BaggTotalLb = 0;
    for (int i = 1; i <= BaggAreasInUse(s); ++i) s.BaggTotalLb = s.BaggTotalLb + s.BaggWeightLb[i];

    if (!StoreFuel(in, s, out, WBMessages::TaxiFuelTotals)) return out;

    const double bagg = s.BaggTotalLb;
    const double seats = s.SeatsTotalLb;
    const double* fuel = s.FuelLb.data();
    const double ramp = bagg + seats + fuel[1] + s.BOWLb;
    const double takeoff = (fuel[1] - fuel[2]) + (bagg + seats + s.BOWLb);
    const double landing = bagg + seats + fuel[1] - fuel[2] - fuel[3] + s.BOWLb;
    const double zeroFuel = bagg + seats + s.BOWLb;
    out.Message = std::string("----   Total Weight in Seats and Baggage:    ----") + CrLf + CrLf +  //
                  "    Ramp Weight:     " + NumberText(ramp) + " lb." + CrLf +                  //
                  "    T.O. Weight:     " + NumberText(takeoff) + " lb." + CrLf +               //
                  "    Land.Weight:     " + NumberText(landing) + " lb." + CrLf +               //
                  "    ZFW  Weight:     " + NumberText(zeroFuel) + " lb.";
    return out;
}

// ---- Clear All Data ----

namespace {

// The weight boxes emptied, the warning hidden and the envelope drawn fresh at the presets.
void ShowEnvelopePresets(const WBInputs& in, CalcState& s, WBOutcome& out) {
    for (auto& text : out.NewWeightText) text = "";
    out.WarningVisible = false;
    s.WBDocLoads = {};

    s.TOcgPctMAC[1] = PresetCGPctMAC;
    s.LDcgPctMAC[1] = PresetCGPctMAC;
    s.ZFWcgPctMAC[1] = PresetCGPctMAC;
    s.WBTOWLb[1] = s.MTOWLb;
    s.WBLDWLb[1] = s.MLWLb;
    s.WBZFWLb[1] = s.MZFWLb;
    DrawWeightLines(in.TextBOW, true, s, out);
}

}  // namespace

WBOutcome ClearAllData(const WBInputs& in, CalcState& s) {
    WBOutcome out;
    for (int i = 1; i <= SeatsInUse(s); ++i) out.NewSeatText[i] = "0";
    for (int i = 1; i <= BaggAreasInUse(s); ++i) out.NewBaggText[i] = "0";
    for (int k = 1; k <= 3; ++k) out.NewFuelText[k] = "0";
    ShowEnvelopePresets(in, s, out);
    return out;
}

WBOutcome ClearWBResults(const WBInputs& in, CalcState& s) {
    WBOutcome out;
    ShowEnvelopePresets(in, s, out);
    for (auto& colour : out.WeightColour) colour = WBColour::ButtonText;
    for (int i = 1; i <= 3; ++i) out.LegendColour[i] = WBColour::ButtonText;
    return out;
}
