// The one shared record of the program: inputs as typed, working values, chart registers, results,
// limits, window state, weight-and-balance state and airport look-up state. Every field starts at
// 0, false or empty; start-up and the settings file set the rest. The running program owns exactly
// one instance; computation procedures take it by reference so that tests can use a fresh one.
#pragma once

#include "core/state/flight_doc_snapshot.h"
#include "core/state/wb_doc_snapshot.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Integer fields are 16-bit, Long fields 32-bit, as the stored formats and codes expect.
using Integer = std::int16_t;
using Long = std::int32_t;

template <typename T, std::size_t Last>
using Arr = std::array<T, Last + 1>;  // indexed 0..Last

struct CalcState {
    // ---- Inputs as typed (element 1 of each ...Arr holds the box value) ----
    double FieldElevFt = 0;
    Arr<double, 3> RWYhdgArr{};
    Arr<double, 3> RWYlengthArr{};
    Arr<double, 3> RWYslopeArr{};
    double AltimeterSetting = 0;
    Arr<double, 3> OATArr{};
    Arr<double, 3> WindDirArr{};
    Arr<double, 3> WindSpeedArr{};
    Arr<double, 3> ClearwayArr{};
    Arr<double, 3> StopwayArr{};
    double SIDgradient = 0;
    double SIDaltFt = 0;
    double WeightInputLb = 0;
    double TOContamDepthIn = 0;
    double LDContamDepthIn = 0;

    // ---- Selections and codes ----
    Integer FlapsTO = 0;
    Integer AntiIce = 0;
    Integer TOAntiIceSel = 0;
    Integer LDAntiIceSel = 0;
    Integer ECSon = 0;
    Integer AntiSkid = 0;
    Integer TOAntiSkidSel = 0;
    Integer LDAntiSkidSel = 0;
    Integer GndSpoilersAuto = 0;
    Integer TOGndSpoilersSel = 0;
    Integer LDGndSpoilersSel = 0;
    Integer RWYcond = 0;
    Integer TORWYcondSel = 0;
    Integer LDRWYcondSel = 0;
    double ObsSIDMode = 0;
    bool SIDunitsPref = false;
    Integer SIDunitsPct = 0;
    Integer UseProposedWt = 0;
    Integer UseStdFlightPath = 0;
    Integer NonStdFlightPath = 0;
    Integer TOThrustTimeLim = 0;
    double VrefIncrKts = 0;

    // ---- Working values ----
    double FieldElevCalcFt = 0;
    double RWYlengthFt = 0;
    double RWYslopePct = 0;
    double StopwayFt = 0;
    double ClearwayFt = 0;
    double PressAltFt = 0;
    double ISATempDegC = 0;
    double OATDegC = 0;
    double HeadwindKts = 0;
    double PressAltSavedFt = 0;
    double OATSavedDegC = 0;
    double WeightLb = 0;
    double ObstHeightFt = 0;
    double ObstDistFt = 0;
    double TOContamDepthMm = 0;
    double TOContamEqDepthMm = 0;
    double LDContamDepthMm = 0;
    double LDContamEqDepthMm = 0;
    double ISAdevDegC = 0;
    double TORAFt = 0;
    double TODAFt = 0;
    double ASDAFt = 0;
    Integer NoClearwayCredit = 0;

    // ---- Chart registers and search scratch ----
    Arr<double, 16> ChartTbl{};
    double ChartResult = 0;
    double ChartPAFt = 0;
    double ChartOATDegC = 0;
    double ChartBreakTemp = 0;
    std::optional<double> SearchPrev;  // empty until a search first sets it
    double SearchTrial = 0;

    // ---- Takeoff results ----
    double WtLimClimbLb = 0;
    double WtLimTireSpeedLb = 0;
    double WtLimFieldLb = 0;
    double WtLimObsLb = 0;
    double WtLimBrakeLb = 0;
    double V1Kts = 0;
    double VRKts = 0;
    double V2Kts = 0;
    double VenrKts = 0;
    double V1mcgKts = 0;
    double VmbeKts = 0;
    double VrefKts = 0;
    double V1VRratio = 0;
    double V1VRratioUsed = 0;
    double EffRWYlengthFt = 0;
    double EffRWYlengthAvailFt = 0;
    double RWYreqFt = 0;
    double ASDFt = 0;
    double AGDFt = 0;
    double ASDavailCorrFt = 0;
    double AGDavailCorrFt = 0;
    double ASDmaxFt = 0;
    double AGDmaxFt = 0;
    double ASDtargetFt = 0;
    double Grad2ndSegPct = 0;
    double GradEnrPct = 0;
    double ReqGrad2ndSegPct = 0;
    double ReqGradEnrPct = 0;
    double ObsSegment = 0;
    double ObstDistFromRefFt = 0;
    double ObstDistFromRefCopyFt = 0;
    double ObstHtAboveRefFt = 0;
    double Seg2DistFt = 0;
    double AccelSegDistFt = 0;
    double FinalSegDistFt = 0;
    double FPathSpeedFps = 0;
    double EPRto = 0;
    double EPRmct = 0;
    double EPRga = 0;
    Integer OffChart = 0;
    std::string TOoutTextA;
    std::string TOoutTextB;

    // ---- Landing results ----
    double LDWtLimDistLb = 0;
    double LDWtLimFieldLenLb = 0;
    double LDWtLimApprClimbLb = 0;
    double LDWtLimLandClimbLb = 0;
    double LDWtLimTireSpeedLb = 0;
    double LDWtLimBrakeEnergyLb = 0;
    double LDDistFt = 0;
    double LDFieldLengthFt = 0;
    double LDWetFieldLengthFt = 0;
    double LDWetFieldLengthCopyFt = 0;
    double ContamLDDistFt = 0;
    double LandClimbGradPct = 0;
    double ApprClimbGradPct = 0;
    double ApprClimbSpeedKts = 0;
    std::string LDoutTextA;
    std::string LDoutTextB;
    // What the takeoff and landing documents print: each run's own inputs, options and results.
    FlightDocSnapshot TODocSnapshot;
    FlightDocSnapshot LDDocSnapshot;

    // ---- Limits and counts (set at start-up, never read from a file) ----
    double MaxRampWtLb = 0;
    double MTOWLb = 0;
    double MinTOWLb = 0;
    double MLWLb = 0;
    double MinLDWLb = 0;
    double MZFWLb = 0;
    Integer FieldCountTO = 0;
    Integer FieldCountLD = 0;
    Integer MaxSeats = 0;
    Integer MaxBaggAreas = 0;

    // ---- Window and run state ----
    std::string AppPath;
    std::string VersionStr;
    std::string TailNumber;
    std::string EditionNote;
    Arr<std::string, 3> TitleSuffix{};
    std::string CurrentMode;
    bool ShowTermsForm = false;
    bool SettingsFlag1 = false;
    Integer PageNum = 0;
    // Window positions and sizes in twips. Kept 32-bit: a 16-bit twips value overflows past about
    // 2184 pixels, which a wide or second screen reaches.
    Long FormTop = 0;
    Long FormLeft = 0;
    Long FormMinWidth = 0;
    Long FormMinHeight = 0;
    Integer DisplayScheme = 0;
    Arr<Long, 3> SchemeBackColor{};
    Arr<Long, 3> SchemeForeColor{};
    bool InvertColors = false;
    double WBXferWtLb = 0;
    std::string FileTypeText;
    std::string LastArptID;

    // ---- Weight and balance ----
    Integer WBConfigNum = 0;
    Integer NumSeats = 0;
    Integer NumBaggAreas = 0;
    Arr<std::string, 26> SeatName{};
    Arr<std::string, 11> BaggName{};
    Arr<double, 25> SeatArmIn{};
    Arr<double, 25> SeatWeightLb{};
    Arr<double, 10> BaggArmIn{};
    Arr<double, 10> BaggWeightLb{};
    Arr<double, 6> FuelLb{};
    double SeatsTotalLb = 0;
    double BaggTotalLb = 0;
    double BOWLb = 0;
    double BOWArmIn = 0;
    double WBRampWtLb = 0;
    Arr<double, 3> WBTOWLb{};
    Arr<double, 3> WBLDWLb{};
    Arr<double, 3> WBZFWLb{};
    double RampCGPctMAC = 0;
    Arr<double, 3> TOcgPctMAC{};
    Arr<double, 3> LDcgPctMAC{};
    Arr<double, 3> ZFWcgPctMAC{};
    double RampFwdLimPctMAC = 0;
    double RampAftLimPctMAC = 0;
    Arr<double, 3> TOFwdLimPctMAC{};
    Arr<double, 3> LDFwdLimPctMAC{};
    Arr<double, 3> ZFWFwdLimPctMAC{};
    Arr<double, 3> TOAftLimPctMAC{};
    Arr<double, 3> LDAftLimPctMAC{};
    Arr<double, 3> ZFWAftLimPctMAC{};
    std::string WBSummaryText;
    // What the W&B report lists beside the weights of the last run.
    WBDocSnapshot WBDocLoads;

    // ---- Airport look-up ----
    Arr<std::string, 24> ArptRec{};
    Arr<std::string, 27> RWYlineFields{};
    // RWYtab[r][f]: runway rows from 1 (row 0 unused), fields 1..26; as many rows as the airport has.
    std::vector<Arr<std::string, 27>> RWYtab = std::vector<Arr<std::string, 27>>(1);
    Integer RWYcount = 0;
    Integer MagVarDeg = 0;
    Integer MagHdgDeg = 0;
    Integer TrueHdgDeg = 0;
    double RWYendSlopePct = 0;
    std::string FuelText;
    std::string SurfaceText;
    Integer ArptNotFound = 0;
    Integer RWYmissing = 0;
    // Indexed by the runway end's place in the list from 1 (element 0 unused), two per runway row.
    std::vector<double> EndMagHdgArr = std::vector<double>(1);
    std::vector<double> EndSlopeArr = std::vector<double>(1);
    Arr<double, 30> EndClearwayArr{};
    Arr<double, 30> EndStopwayArr{};
    std::string SavedElev;
    std::string SavedHdg;
    std::string SavedLength;
    std::string SavedSlope;
    std::string SavedArptInfo;
    std::string DBdateNew;
};
