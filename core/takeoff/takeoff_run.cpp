#include "core/takeoff/takeoff_run.h"

#include "core/state/box_texts.h"
#include "core/state/codes.h"
#include "core/state/input_check_list.h"
#include "core/state/number_text.h"
#include "core/state/result_line.h"
#include "core/takeoff/conversions.h"
#include "core/takeoff/takeoff_driver.h"
#include "installation_values.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace {

constexpr const char* CrLf = "\r\n";
constexpr const char* NoData = "    No Data!";

using Boxes = BoxTexts<16>;

void CheckBasicInputs(Boxes& box, CalcState& s, std::string& list, TakeoffOutcome& out) {
    // A field below sea level is computed at a pressure altitude of no less than 0.
    if (!box.IsNumber(1) || box.Value(1) < LowestFieldElevationFt) AddBasicItem(list, "Field Elevation");
    s.FieldElevFt = box.Value(1);
    s.AltimeterSetting = box.Value(5);
    s.FieldElevCalcFt = s.FieldElevFt;

    // An altimeter setting typed without its point (2992) gets one after the second digit.
    if (box.Value(5) > 1700 && box.Text(5).find('.') == std::string::npos) {
        const std::string& typed = box.Text(5);
        box.Rewrite(5, typed.substr(0, 2) + "." + typed.substr(2), out);
    }
    s.AltimeterSetting = box.Value(5);
    if (!box.IsNumber(5) || box.Value(5) < 18 || box.Value(5) > 1700) AddBasicItem(list, "Barometric Pressure");

    s.PressAltFt = PressAltFromAltimeter(s.FieldElevFt, s.AltimeterSetting);
    if (s.PressAltFt > 14000) AddBasicItem(list, "Pressure Altitude\r\nAbove 14,000 ft!");
    if (s.PressAltFt < 0) s.PressAltFt = 0;

    CheckRunwayWind(box.Checked(2), box.Checked(7), box.Checked(8), s, list);

    s.RWYlengthArr[1] = box.Value(3);
    if (!box.IsNumber(3) || s.RWYlengthArr[1] < 1800 || s.RWYlengthArr[1] > 18000) AddBasicItem(list, "Runway Length");

    s.ClearwayArr[1] = box.Value(14);
    s.ClearwayFt = s.ClearwayArr[1];
    if (s.ClearwayFt > 0.25 * s.RWYlengthArr[1]) AddBasicItem(list, "Clearway > 25% Runway");
    // A negative clearway or stopway would shorten the runway the distances are taken on, and the
    // results would no longer be the runway's.
    if (!box.IsNumber(14) || s.ClearwayFt < 0) AddBasicItem(list, "Clearway Length");

    s.StopwayArr[1] = box.Value(15);
    s.StopwayFt = s.StopwayArr[1];
    if (!box.IsNumber(15) || s.StopwayFt < 0 || s.StopwayFt > 16100) AddBasicItem(list, "Stopway Length");

    if (!box.IsNumber(4) || box.Value(4) < -2 || box.Value(4) > 2) AddBasicItem(list, "Runway Slope");
    s.RWYslopeArr[1] = box.Value(4);

    if (!box.IsNumber(6) || box.Value(6) < -45 || box.Value(6) > 55) AddBasicItem(list, "Temperature");
    s.OATArr[1] = box.Value(6);
    s.OATDegC = s.OATArr[1];

    s.ISATempDegC = ISATempAt(s.PressAltFt);
    if (s.OATDegC > HottestTakeoffOATAt(s.PressAltFt)) AddBasicItem(list, "Temperature Too High");
    // The charts go no colder than ISA - 15.
    if (s.ISATempDegC - 15 > s.OATDegC) s.OATDegC = s.ISATempDegC - 15;

    // The thrust tables are entered at this point, before the pressure altitude is rounded.
    s.PressAltSavedFt = s.PressAltFt;
    s.OATSavedDegC = s.OATDegC;
}

void CheckObstacleAndSID(const TakeoffInputs& in, Boxes& box, CalcState& s, std::string& list,
                         TakeoffOutcome& out) {
    const bool sid = in.ObsSIDMode == ObsSIDModeSID;
    const bool obstacle = in.ObsSIDMode == ObsSIDModeObstacle;
    s.ObsSIDMode = sid || obstacle ? in.ObsSIDMode : ObsSIDNone;
    if (in.SIDunitsPct == 0 || in.SIDunitsPct == 1) s.SIDunitsPct = static_cast<Integer>(in.SIDunitsPct);
    if (sid) {
        s.SIDgradient = box.Value(9);
        s.SIDaltFt = box.Value(10);
    } else if (obstacle) {
        s.ObstHeightFt = box.Value(9);
        s.ObstDistFt = box.Value(10);
    }
    box.Rewrite(11, "txt11", out);
    box.Rewrite(12, "txt12", out);

    if (sid) {
        // A box that is not a number is named once, at its first check.
        const bool gradientNumber = box.IsNumber(9), altitudeNumber = box.IsNumber(10);
        if (!gradientNumber || s.SIDgradient > 1094) AddBasicItem(list, "SID Gradient");
        if (!altitudeNumber || s.SIDaltFt < s.FieldElevFt) AddBasicItem(list, "SID Altitude");
        if (altitudeNumber && s.SIDaltFt > 18000) AddBasicItem(list, "SID Altitude");
        if (gradientNumber && s.SIDgradient == 0) AddBasicItem(list, "SID Gradient");

        // The SID becomes an obstacle at the SID altitude, at the distance the gradient reaches it;
        // a gradient of a few hundred zeros after the point puts it no farther than the largest
        // typed distance.
        s.ObstHeightFt = s.SIDaltFt - s.FieldElevCalcFt;
        if (s.SIDgradient != 0) {
            if (s.SIDunitsPct == 1) {
                s.ObstDistFt = Bounded(s.ObstHeightFt * 100 / s.SIDgradient);
            } else if (s.SIDunitsPct == 0) {
                s.ObstDistFt = Bounded(s.ObstHeightFt * 6076.115 / s.SIDgradient);
            }
        }
        if (gradientNumber && s.SIDunitsPct == 1 && s.SIDgradient > 19) AddBasicItem(list, "SID Gradient");
    }
    if (obstacle) {
        if (!box.IsNumber(9) || s.ObstHeightFt <= 0 || s.ObstHeightFt > 18000) AddBasicItem(list, "Obstacle Height");
        if (!box.IsNumber(10) || s.ObstDistFt <= 0) AddBasicItem(list, "Obstacle Distance");
    }
}

void TakeConfigurationCodes(const TakeoffInputs& in, CalcState& s) {
    if (in.Flaps == Flaps10 || in.Flaps == Flaps20) s.FlapsTO = static_cast<Integer>(in.Flaps);
    if (in.AntiIce >= EAIoff && in.AntiIce <= EAIcowlWing) s.AntiIce = static_cast<Integer>(in.AntiIce);
    if (in.AntiSkid == 0 || in.AntiSkid == 1) s.AntiSkid = static_cast<Integer>(in.AntiSkid);
    if (in.ECS == 0 || in.ECS == 1) s.ECSon = static_cast<Integer>(in.ECS);
    if (in.GndSpoilers == 0 || in.GndSpoilers == 1) s.GndSpoilersAuto = static_cast<Integer>(in.GndSpoilers);
}

void CheckContamination(const TakeoffInputs& in, CalcState& s, std::string& list) {
    // Like an option group: an index outside the list means no entry is selected.
    if (in.RunwayCondition >= 0 && in.RunwayCondition < RWYcondCount) {
        s.TORWYcondSel = static_cast<Integer>(in.RunwayCondition);
    }
    // The depth as the window stores it (and the settings file keeps); its millimetres are taken no
    // larger than the largest typed value, so that hundreds of digits give no infinity.
    s.TOContamDepthIn = ParseLenient(in.DepthText);
    s.TOAntiIceSel = s.AntiIce;
    s.FieldElevCalcFt = s.FieldElevFt;
    s.TOContamDepthMm = Bounded(s.TOContamDepthIn * 25.4);
    s.RWYcond = s.TORWYcondSel;

    // Depth of water that holds as much as the contaminant.
    s.TOContamEqDepthMm = s.TOContamDepthMm;
    if (s.RWYcond == LooseDrySnow) s.TOContamEqDepthMm = s.TOContamEqDepthMm * 0.34965034965035;
    if (s.RWYcond == Slush) s.TOContamEqDepthMm = s.TOContamEqDepthMm * 0.819672131147541;

    const double depthIn = s.TOContamDepthIn;
    // A depth that is not a number is none of the depths the range holds.
    const bool depthNumber = IsBoxNumber(in.DepthText);
    const auto outside = [depthIn, depthNumber](double maxIn) { return !depthNumber || depthIn < 0 || depthIn > maxIn; };
    const auto depthOutOfRange = [&list](const char* range) {
        list += "Runway Contaminant Depth Out of Range";
        list += CrLf;
        list += range;
        list += CrLf;
    };
    if (s.RWYcond == StandingWater && outside(0.39)) depthOutOfRange("0 to 0.39 inches (10 mm)");
    if (s.RWYcond == Slush && outside(0.48)) depthOutOfRange("0 to 0.48 inches (12.2 mm)");
    if (s.RWYcond == LooseDrySnow && outside(1.12)) depthOutOfRange("0 to 1.12 inches (28.6 mm)");

    const auto addLine = [&list](const char* line) {
        list += line;
        list += CrLf;
    };
    if (IsContaminated(s.RWYcond)) {
        if (s.AntiSkid == 0) addLine("Anti-Skid Must Be On!");
        if (s.FlapsTO == Flaps10) addLine("Must Use Flaps - 20 Degrees!");
    }
    if (IsContaminated(s.RWYcond) && s.GndSpoilersAuto == 0) addLine("Auto Ground Spoilers Must Be Operative!");
    if (s.RWYcond >= StandingWater && s.RWYcond <= LooseDrySnow && s.TOContamEqDepthMm > 10) {
        addLine("Contaminant Depth Too High!");
    }
    if (s.RWYcond == Wet && s.AntiSkid == 0) addLine("Anti-Skid Inoperative, Wet Runway!");
    bool useFlaps20Added = false;
    if (s.FlapsTO == Flaps10 && IsContaminated(s.RWYcond)) {
        list += "Contaminated Runway:";
        list += CrLf;
        list += "Use Flaps 20 Deg.!";
        useFlaps20Added = true;
    }
    if (s.AntiSkid == 0 && s.FlapsTO == Flaps10) {
        if (useFlaps20Added) list += CrLf;
        list += "Anti-Skid is Inoperative, Use 20 Deg. Flaps!";
    }
}

void CheckWeight(const TakeoffInputs& in, const Boxes& box, CalcState& s, std::string& list) {
    s.UseProposedWt = in.UseProposedWeight ? 1 : 0;
    if (s.UseProposedWt == 1) {
        if (!box.IsNumber(13)) {
            AddBasicItem(list, "Weight");
        } else {
            if (box.Value(13) < s.MinTOWLb) AddBasicItem(list, "Weight");
            if (box.Value(13) > s.MTOWLb) AddBasicItem(list, "Weight");
        }
    }
    s.WeightInputLb = s.UseProposedWt == 1 ? box.Value(13) : 0;
}

// Every value the result texts print; a computation that left any of them without a finite value
// has nothing to print.
bool PrintedValuesAreFinite(const CalcState& s) {
    for (double v : {s.WeightLb, s.EffRWYlengthFt, s.ASDFt, s.AGDFt, s.Grad2ndSegPct, s.GradEnrPct, s.EPRto,
                     s.EPRmct, s.EPRga, s.V1Kts, s.VRKts, s.V2Kts, s.VenrKts, s.VrefKts, s.V1mcgKts, s.VmbeKts,
                     s.PressAltFt, s.HeadwindKts}) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// The name of the limit that set the final weight, or empty when none did (the proposed weight or
// the tire speed). The obstacle or SID is named only when its limit is below the field-length limit:
// its search starts from that limit, so a tie means the field length limited.
std::string LimitingFactor(const CalcState& s) {
    std::string message;
    if (s.WeightLb == s.WtLimFieldLb) message = "Field Length Limited!";
    if (s.WeightLb == s.WtLimClimbLb) message = "Climb Limited!";
    if (s.WeightLb == s.WtLimBrakeLb) message = "Brake Energy Limited!";
    if (s.WeightLb == s.WtLimObsLb && s.WtLimObsLb < s.WtLimFieldLb) {
        if (s.ObsSIDMode == ObsSIDModeSID) message = "SID Limited!";
        if (s.ObsSIDMode == ObsSIDModeObstacle) message = "Obstacle Limited!";
    }
    return message;
}

void RoundResults(CalcState& s) {
    for (double* v : {&s.WtLimFieldLb, &s.WtLimClimbLb, &s.WtLimBrakeLb, &s.WtLimObsLb, &s.PressAltFt, &s.WeightLb,
                      &s.ASDFt, &s.AGDFt, &s.RWYreqFt, &s.EffRWYlengthFt}) {
        *v = RoundWhole(*v);
    }
    for (double* v : {&s.ReqGrad2ndSegPct, &s.Grad2ndSegPct, &s.GradEnrPct}) *v = RoundTenth(*v);
    for (double* v : {&s.EPRto, &s.EPRmct, &s.EPRga}) *v = RoundHundredth(*v);
    for (double* v : {&s.V1Kts, &s.VRKts, &s.V2Kts, &s.VenrKts, &s.V1mcgKts, &s.VmbeKts, &s.VrefKts,
                      &s.FieldElevCalcFt}) {
        *v = RoundWhole(*v);
    }
    // The printed second-segment gradient is never below 1.6.
    if (s.Grad2ndSegPct < 1.6) s.Grad2ndSegPct = 1.6;
}

std::string ResultTextA(const CalcState& s) {
    std::string a;
    a += ResultTextLine("Max TOW Allowed ............ ", "Max TOW Allowed ........... ", 10000, s.WeightLb, " (lb)");
    a += ResultTextLine("Effective Runway Length .... ", "Effective Runway Length ... ", 10000, s.EffRWYlengthFt,
                        " (ft)");
    a += ResultTextLine("Actual Accel.-Stop Dist..... ", "Actual Accel.-Stop Dist.... ", 10000, s.ASDFt, " (ft)");
    a += ResultTextLine("Actual Accel.-Go Dist....... ", "Actual Accel.-Go Dist...... ", 10000, s.AGDFt, " (ft)");
    a += CrLf;
    a += ResultTextLine("Initial 2nd. Seg. Gradient...", s.Grad2ndSegPct, " (%)");
    a += ResultTextLine("En-Route Seg. Gradient...... ", "En-Route Seg. Gradient......", 10, s.GradEnrPct, " (%)");
    a += CrLf;
    a += ResultTextLine(" Takeoff Thrust .......... ", " Takeoff Thrust ......... ", 100, s.EPRto, "");
    a += ResultTextLine(" Max. Continuous Thrust .. ", " Max. Continuous Thrust . ", 100, s.EPRmct, "");
    a += ResultTextLine(" Go-Around Thrust EPR..... ", " Go-Around Thrust EPR ... ", 100, s.EPRga, "");
    a += CrLf;
    return a;
}

std::string ResultTextB(const CalcState& s) {
    std::string b = "Pressure Altitude = " + NumberText(RoundWhole(s.PressAltFt)) + " ft" + CrLf;
    if (s.HeadwindKts >= 0) {
        b += NumberText(s.HeadwindKts) + " Kts Headwind";
    } else {
        b += NumberText(-s.HeadwindKts) + " Kts Tailwind";
    }
    b += CrLf;
    b += CrLf;
    b += ResultTextLine(" V1 ........... ", " V1 .......... ", 100, s.V1Kts, " (Kts)");
    b += ResultTextLine(" VR ........... ", " VR .......... ", 100, s.VRKts, " (Kts)");
    b += ResultTextLine(" V2 ........... ", " V2 .......... ", 100, s.V2Kts, " (Kts)");
    b += ResultTextLine(" Venr......... ", s.VenrKts, " (Kts)");
    b += CrLf;
    b += ResultTextLine(" Return Vref.. ", s.VrefKts, " (Kts)");
    b += ResultTextLine(" V1mcg........ ", s.V1mcgKts, " (Kts)");
    b += ResultTextLine(" Vmbe......... ", s.VmbeKts, " (Kts)");
    b += CrLf;
    return b;
}

}  // namespace

std::string CheckTakeoffInputs(const TakeoffInputs& in, CalcState& s, TakeoffOutcome& out) {
    out.OutputA.clear();
    out.OutputB.clear();
    std::string list;

    Boxes box(in.Text1);
    for (int i = 1; i <= 11; ++i) {
        if (box.Text(i).empty()) box.Rewrite(i, "0", out);
    }
    CheckBasicInputs(box, s, list, out);
    CheckObstacleAndSID(in, box, s, list, out);
    TakeConfigurationCodes(in, s);
    if (box.Value(6) > 10 && s.AntiIce > 0) AddBasicItem(list, "Temp > 10 Deg. With Anti-Ice On!");
    CheckContamination(in, s, list);
    CheckWeight(in, box, s, list);

    if (!list.empty()) ShowCheckListInPlaceOfResults(list, out, s.TOoutTextA, s.TOoutTextB);
    return list;
}

void PrintTakeoffResults(CalcState& s, TakeoffOutcome& out) {
    out.Warning = "Weight Not Limited!";
    out.WarningColour = GreenText;
    out.FocusBox1 = true;

    if (s.OffChart != -1 && !PrintedValuesAreFinite(s)) s.OffChart = -1;
    if (s.OffChart == -1) {
        out.Warning = "Off the Takeoff Chart!";
        out.WarningColour = RedText;
        out.OutputA = std::string("TAKEOFF, For  ") + s.TailNumber + "   " + CrLf + Installation::OwnerNote + CrLf +
                      CrLf + NoData;
        out.OutputB = std::string(CrLf) + NoData;
        // The stored texts say the same, so that no document pairs these inputs with older results.
        s.TOoutTextA = NoData;
        s.TOoutTextB = out.OutputB;
        return;
    }

    const std::string header = std::string("TAKEOFF,  ") + s.TailNumber + " " + Installation::OwnerNote + CrLf + CrLf;
    out.OutputA = header;

    if (s.WeightLb != s.MTOWLb) {
        s.RWYreqFt = RoundWhole(s.RWYreqFt);
        for (double* v : {&s.WeightLb, &s.WtLimFieldLb, &s.WtLimClimbLb, &s.WtLimBrakeLb, &s.WtLimObsLb}) {
            *v = RoundTenth(*v);
        }
        if (s.WeightLb < s.MTOWLb) {
            const std::string message = LimitingFactor(s);
            if (!message.empty()) {
                out.Warning = message;
                out.WarningColour = RedText;
            }
        }
    }

    RoundResults(s);
    s.TOoutTextA = ResultTextA(s);
    s.HeadwindKts = RoundWhole(s.HeadwindKts);
    out.OutputA = header + s.TOoutTextA;
    s.TOoutTextB = ResultTextB(s);
    out.OutputB = s.TOoutTextB;
}

TakeoffOutcome RunTakeoff(const TakeoffInputs& in, CalcState& s) {
    TakeoffOutcome out;
    if (!CheckTakeoffInputs(in, s, out).empty()) return out;

    out.OutputAColour = s.InvertColors ? WindowBackgroundText : BlackText;
    s.PressAltFt = RoundWhole(s.PressAltFt);
    s.RWYlengthFt = s.RWYlengthArr[1];
    s.RWYslopePct = s.RWYslopeArr[1];
    s.WeightLb = s.WeightInputLb < s.MinTOWLb ? s.MinTOWLb : s.WeightInputLb;
    s.OffChart = 0;
    s.TOThrustTimeLim = 1;
    CalcTakeoff(s);
    PrintTakeoffResults(s, out);
    return out;
}
