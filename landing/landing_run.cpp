#include "landing/landing_run.h"

#include "core/state/box_texts.h"
#include "core/state/codes.h"
#include "core/state/input_check_list.h"
#include "core/state/number_text.h"
#include "core/state/result_line.h"
#include "core/takeoff/conversions.h"
#include "installation_values.h"
#include "landing/landing_driver.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr const char* CrLf = "\r\n";
constexpr const char* NoData = "    No Data!";

using Boxes = BoxTexts<10>;

// An altimeter setting typed without its point (2992) becomes its first two characters, a point and
// the next two (29.92); whatever follows is dropped. A value above 1700 has at least four characters,
// so the cut never runs past the text.
std::string WithAltimeterPoint(const std::string& typed) {
    return typed.substr(0, 2) + "." + (typed.size() > 2 ? typed.substr(2, 2) : std::string());
}

void CheckField(Boxes& box, CalcState& s, std::string& list, LandingOutcome& out) {
    // A field below sea level is computed at a pressure altitude of no less than 0.
    if (!box.IsNumber(1) || box.Value(1) < LowestFieldElevationFt) AddBasicItem(list, "Field Elevation");
    s.FieldElevFt = box.Value(1);

    if (box.Value(5) > 1700 && box.Text(5).find('.') == std::string::npos) {
        box.Rewrite(5, WithAltimeterPoint(box.Text(5)), out);
    }
    if (!box.IsNumber(5) || box.Value(5) < 18 || box.Value(5) > 1700) AddBasicItem(list, "Barometric Pressure");
    s.AltimeterSetting = box.Value(5);

    // Below sea-level pressure the charts are read at 0 ft.
    const double pressAltFt = PressAltFromAltimeter(s.FieldElevFt, s.AltimeterSetting);
    if (pressAltFt > 14000) AddBasicItem(list, "Pressure Altitude\r\nAbove 14,000 ft!");
    s.PressAltFt = pressAltFt < 0 ? 0 : pressAltFt;
}

void CheckRunwayAndWind(Boxes& box, CalcState& s, std::string& list) {
    CheckRunwayWind(box.Checked(2), box.Checked(7), box.Checked(8), s, list);

    if (!box.IsNumber(3) || box.Value(3) < 1500 || box.Value(3) > 17500) AddBasicItem(list, "Runway Length");
    s.RWYlengthArr[1] = box.Value(3);

    if (!box.IsNumber(4) || box.Value(4) < -2 || box.Value(4) > 2) AddBasicItem(list, "Runway Slope");
    s.RWYslopeArr[1] = box.Value(4);
}

void TakeConfigurationCodes(const LandingInputs& in, CalcState& s) {
    if (in.AntiIce >= EAIoff && in.AntiIce <= EAIcowlWing) {
        s.AntiIce = static_cast<Integer>(in.AntiIce);
        s.LDAntiIceSel = s.AntiIce;
    }
    if (in.GndSpoilers == 0 || in.GndSpoilers == 1) {
        s.GndSpoilersAuto = static_cast<Integer>(in.GndSpoilers);
        s.LDGndSpoilersSel = s.GndSpoilersAuto;
    }
    if (in.AntiSkid == 0 || in.AntiSkid == 1) {
        s.AntiSkid = static_cast<Integer>(in.AntiSkid);
        s.LDAntiSkidSel = s.AntiSkid;
    }
    if (in.RunwayCondition >= 0 && in.RunwayCondition < RWYcondCount) {
        s.LDRWYcondSel = static_cast<Integer>(in.RunwayCondition);
    }
    s.RWYcond = s.LDRWYcondSel;
}

void CheckTemperature(const Boxes& box, CalcState& s, std::string& list) {
    s.OATArr[1] = box.Value(6);
    s.OATDegC = s.OATArr[1];
    s.ISATempDegC = ISATempAt(s.PressAltFt);
    if (!box.IsNumber(6)) AddBasicItem(list, "Temperature");
    if (s.OATDegC > s.ISATempDegC + 40) AddBasicItem(list, "Temperature Too High");
    // The landing charts go no colder than ISA - 15, and never below -40 deg C.
    if (s.OATDegC < s.ISATempDegC - 15) s.OATDegC = s.ISATempDegC - 15;
    if (s.OATDegC < -40) s.OATDegC = -40;

    // Cowl anti-ice is not for a warm day; cowl and wing anti-ice is not checked.
    if (box.Value(6) > 10 && s.AntiIce == EAIcowl) AddBasicItem(list, "Temp > 10 Deg. With Anti-Ice On!");
}

// Depth of water that holds as much as the contaminant, mm.
double WaterEquivalentDepthMm(int rwyCond, double depthMm) {
    if (rwyCond == Slush) {
        if (depthMm < 6.1) return depthMm * 0.819672131147541;
        if (depthMm < 12.2) return depthMm * 0.819672131147542;
        return depthMm * 0.81967213114754;
    }
    if (rwyCond == LooseDrySnow) return depthMm * 0.34965034965035;
    return depthMm;
}

bool DepthOutOfRange(int rwyCond, double depthIn, bool depthNumber) {
    const auto outside = [depthIn, depthNumber](double maxIn) { return !depthNumber || depthIn < 0 || depthIn > maxIn; };
    if (rwyCond == StandingWater) return outside(LandingMaxStandingWaterIn);
    if (rwyCond == Slush) return outside(LandingMaxSlushIn);
    if (rwyCond == LooseDrySnow) return outside(LandingMaxLooseDrySnowIn);
    return false;
}

void CheckContamination(const LandingInputs& in, CalcState& s, std::string& list) {
    if (IsContaminated(s.RWYcond)) {
        s.LDContamDepthIn = ParseLenient(in.DepthText);
        s.LDContamDepthMm = Bounded(s.LDContamDepthIn * 25.4);
        s.LDContamEqDepthMm = s.LDContamDepthMm;
    }
    if (IsContaminated(s.RWYcond) && s.AntiSkid == 0) {
        AddBasicItem(list, "Anti-Skid Must be On - Contaminated Runway!");
    }
    // A depth that is not a number is none of the depths the range holds.
    const bool depthNumber = IsBoxNumber(in.DepthText);
    if (DepthOutOfRange(s.RWYcond, s.LDContamDepthIn, depthNumber)) AddPlainItem(list, "RWY. Contaminant Depth Out Of Range");
    if (IsContaminated(s.RWYcond)) s.LDContamEqDepthMm = WaterEquivalentDepthMm(s.RWYcond, s.LDContamDepthMm);
}

// An empty weight box (0) means the maximum landing weight.
void CheckWeight(const Boxes& box, CalcState& s, std::string& list) {
    const double weightLb = box.Value(9);
    if (!box.IsNumber(9)) {
        AddBasicItem(list, "Weight");
    } else {
        if (weightLb < 0 || (weightLb > 0 && weightLb < s.MinLDWLb)) AddBasicItem(list, "Weight");
        if (weightLb > s.MTOWLb) AddBasicItem(list, "Weight");
    }
    s.WeightInputLb = weightLb == 0 ? s.MLWLb : weightLb;
}

// Every value the result texts print; a computation that left any of them without a finite value
// has nothing to print.
bool PrintedValuesAreFinite(const CalcState& s) {
    for (double v : {s.WeightLb, s.LDWtLimDistLb, s.LDWtLimApprClimbLb, s.LDWtLimLandClimbLb, s.LDWtLimTireSpeedLb,
                     s.LDWtLimBrakeEnergyLb, s.LDDistFt, s.LDWetFieldLengthCopyFt, s.ContamLDDistFt,
                     s.ApprClimbGradPct, s.LandClimbGradPct, s.VrefKts, s.ApprClimbSpeedKts, s.EPRga, s.PressAltFt,
                     s.HeadwindKts}) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// The warning caption: each condition that holds replaces the one before, so the last one wins. The
// factored distance is taken from the distance rounded to whole feet, as the results print it.
std::string LandingWarning(const CalcState& s) {
    const double factoredFt = RoundWhole(RoundWhole(s.LDDistFt) / 0.6);
    std::string warning;
    if (s.WeightLb > s.MLWLb) warning = "Weight > " + NumberText(s.MLWLb) + " lb!";
    // A contaminated runway needs at least the wet runway's field length, so the wet one warns there too.
    if ((s.RWYcond == Wet || IsContaminated(s.RWYcond)) && s.LDWetFieldLengthCopyFt > s.RWYlengthFt) {
        warning = "Lnding Field Length > Runway!";
    }
    if (IsContaminated(s.RWYcond) && s.ContamLDDistFt > s.RWYlengthFt) warning = "Lnding Field Length > Runway!";
    if (factoredFt > s.RWYlengthFt) warning = "Lnding Field Length > Runway Length!";
    if (RoundWhole(s.LDDistFt) > s.RWYlengthFt) warning = "Landing Distance > Runway Length!";
    return warning;
}

void RoundResults(CalcState& s) {
    for (double* v : {&s.PressAltFt, &s.WeightLb, &s.HeadwindKts, &s.LDWtLimDistLb, &s.LDWtLimApprClimbLb,
                      &s.LDWtLimLandClimbLb, &s.LDWtLimTireSpeedLb, &s.LDWtLimBrakeEnergyLb, &s.LDDistFt,
                      &s.LDWetFieldLengthCopyFt, &s.ContamLDDistFt, &s.VrefKts, &s.ApprClimbSpeedKts}) {
        *v = RoundWhole(*v);
    }
    s.LDFieldLengthFt = RoundWhole(s.LDDistFt / 0.6);
    s.ApprClimbGradPct = RoundTenth(s.ApprClimbGradPct);
    s.LandClimbGradPct = RoundTenth(s.LandClimbGradPct);
    s.EPRga = RoundHundredth(s.EPRga);
}

std::string Line(const char* text) { return std::string(text) + CrLf; }

std::string ResultTextA(const CalcState& s) {
    std::string a;
    a += ResultTextLine("Landing Weight ....... ", s.WeightLb, " (lb)");
    a += Line("Weight Limited By:");
    a += ResultTextLine(" By Landing Distance ....... ", " By Landing Distance ...... ", 10000, s.LDWtLimDistLb,
                        " (lb)");
    a += ResultTextLine(" By Approach Climb Req.....  ", " By Approach Climb Req..... ", 10000,
                        s.LDWtLimApprClimbLb, " (lb)");
    a += ResultTextLine(" By Landing Climb Req......  ", " By Landing Climb Req...... ", 10000,
                        s.LDWtLimLandClimbLb, " (lb)");
    a += ResultTextLine(" By Tire Speed (Flaps Up)..  ", " By Tire Speed (Flaps Up).. ", 10000,
                        s.LDWtLimTireSpeedLb, " (lb)");
    a += ResultTextLine(" By Brake Energy(Flaps Up).  ", " By Brake Energy(Flaps Up). ", 10000,
                        s.LDWtLimBrakeEnergyLb, " (lb)");
    a += CrLf;
    a += ResultTextLine("Landing Distance .........  ", "Landing Distance ........  ", 10000, s.LDDistFt, " (ft)");
    a += ResultTextLine("Factored Land. Dist. (60%)  ", "Factored Land. Dist. (60%) ", 10000, s.LDFieldLengthFt,
                        " (ft)");
    a += CrLf;
    a += ResultTextLine("Appr. Climb Gradient: ", s.ApprClimbGradPct, " (%)");
    a += ResultTextLine("Land. Climb Gradient: ", s.LandClimbGradPct, " (%)");
    return a;
}

std::string ResultTextB(const CalcState& s) {
    std::string b = " (Pr. Alt.=  " + NumberText(s.PressAltFt) + " ft)" + CrLf;
    if (s.HeadwindKts >= 0) {
        b += " (" + NumberText(s.HeadwindKts) + " kts, Headwind)" + CrLf;
    } else {
        b += " (" + NumberText(-s.HeadwindKts) + " kts, Tailwind)" + CrLf;
    }
    b += CrLf;
    b += ResultTextLine("Landing Speed Vref....  ", "Landing Speed Vref.... ", 100, s.VrefKts, " (Kts)");
    b += ResultTextLine("Approach Climb Speed.... ", "Approach Climb Speed.. ", 100, s.ApprClimbSpeedKts, " (Kts)");
    b += CrLf;
    b += ResultTextLine("Appr. Climb Gradient..   ", "Appr. Climb Gradient   ", 10, s.ApprClimbGradPct, " (%)");
    b += ResultTextLine("Landing Climb Gradient   ", "Landing Climb Gradient  ", 10, s.LandClimbGradPct, " (%)");
    b += CrLf;
    b += ResultTextLine("Go-Around Thrust .....  ", s.EPRga, "");
    b += CrLf;
    if (s.RWYcond > Dry) b += Line("--------------------------");
    if (IsContaminated(s.RWYcond)) {
        b += Line("Contaminated Runway Landing");
        b += ResultTextLine("Distance ...  ", "Distance ..  ", 10000, s.ContamLDDistFt, " (ft)");
    } else if (s.RWYcond == Wet) {
        b += Line("Wet Runway Landing (1.92 factor)");
        b += ResultTextLine("Distance ...  ", "Distance ..  ", 10000, s.LDWetFieldLengthCopyFt, " (ft)");
    }
    return b;
}

std::string Header(const CalcState& s) {
    return "(" + s.TailNumber + ") " + Installation::MakerNotice + CrLf + CrLf;
}

}  // namespace

std::string CheckLandingInputs(const LandingInputs& in, CalcState& s, LandingOutcome& out) {
    out.OutputA.clear();
    out.OutputB.clear();
    std::string list;

    Boxes box(in.Text1);
    for (int i = 1; i <= 9; ++i) {
        if (box.Text(i).empty()) box.Rewrite(i, "0", out);
    }
    CheckField(box, s, list, out);
    CheckRunwayAndWind(box, s, list);
    TakeConfigurationCodes(in, s);
    CheckTemperature(box, s, list);
    CheckContamination(in, s, list);
    CheckWeight(box, s, list);

    if (!list.empty()) ShowCheckListInPlaceOfResults(list, out, s.LDoutTextA, s.LDoutTextB);
    return list;
}

void PrintLandingResults(CalcState& s, LandingOutcome& out) {
    out.Warning.clear();
    out.WarningColour = GreenText;
    out.WarningPointSize = 12;
    out.FocusBox1 = true;

    if (s.OffChart != -1 && !PrintedValuesAreFinite(s)) s.OffChart = -1;
    if (s.OffChart == -1) {
        out.Warning = "Off the Landing Chart!";
        out.WarningColour = RedText;
        out.OutputA = Header(s) + NoData;
        out.OutputB = std::string(CrLf) + NoData;
        // The stored texts say the same, so that no document pairs these inputs with older results.
        s.LDoutTextA = NoData;
        s.LDoutTextB = out.OutputB;
        return;
    }

    out.Warning = LandingWarning(s);
    if (!out.Warning.empty()) out.WarningColour = RedText;

    RoundResults(s);
    s.LDoutTextA = ResultTextA(s);
    s.LDoutTextB = ResultTextB(s);
    out.OutputA = Header(s) + s.LDoutTextA;
    out.OutputB = s.LDoutTextB;
}

LandingOutcome RunLanding(const LandingInputs& in, CalcState& s) {
    LandingOutcome out;
    if (!CheckLandingInputs(in, s, out).empty()) return out;

    out.OutputAColour = BlackText;
    s.RWYlengthFt = s.RWYlengthArr[1];
    s.RWYslopePct = s.RWYslopeArr[1];
    s.WeightLb = s.WeightInputLb;
    if (s.PressAltFt < 0) s.PressAltFt = 0;
    s.ISATempDegC = ISATempAt(s.PressAltFt);
    s.OffChart = 0;
    s.ISAdevDegC = s.OATDegC - s.ISATempDegC;

    // Whatever the charts do with the temperature on the way, the state keeps the one the landing
    // was computed for.
    const double oatDegC = s.OATDegC;
    CalcLanding(s);
    s.OATDegC = oatDegC;
    PrintLandingResults(s, out);
    return out;
}
