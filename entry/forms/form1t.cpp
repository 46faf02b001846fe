/*
 * Builds the Takeoff window and keeps CalcState in step with its controls. The constructor builds
 * the controls, then the menus, and only then runs the load handler, because the load handler sets
 * both through the Select/Set methods. Each Select/Set method sets a control and also calls the
 * handler that updates the state, so the state follows even when Qt emits no signal. Box 9's
 * caption depends on the obstacle/SID mode and the SID unit together, and the frame's height
 * decides whether boxes 9 and 10 show. "Go" reads a snapshot of the controls, runs the takeoff,
 * shows the outcome and stores the snapshot the takeoff document prints.
 */
#include "entry/forms/form1t.h"

#include "output/flight_documents.h"

#include "core/app/settings_file.h"
#include "core/state/codes.h"
#include "core/state/number_text.h"
#include "entry/forms/form_result_text.h"
#include "platform/program_end.h"
#include "platform/twips.h"
#include "platform/window_fonts.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <span>

namespace {

// The designed layout, in twips within the background frame (or within a control's frame).
constexpr TwipRect DesignedSize{0, 0, 9885, 10305};
// Frames on the background; the boxes, captions and buttons inside a frame are placed relative to
// that frame's corner.
constexpr TwipRect FrameAirportRect{60, 400, 4215, 2175};
constexpr TwipRect FrameWeatherRect{4320, 400, 4395, 1515};
constexpr TwipRect CopyRect{8820, 540, 915, 975};
constexpr TwipRect FrameSIDRect{4320, 1980, 4695, 1700};
constexpr TwipRect FrameConfigRect{60, 2640, 4215, 3500};
constexpr int FrameSIDClosedTwips = 800;  // only the mode buttons show
constexpr int FrameSIDOpenTwips = 1700;   // boxes 9 and 10 show below them

// "Airport Information:", top to bottom.
using BoxRow = FormInputWindow::BoxRow;
// Each row gives a box number, its caption, its unit and its top within the frame. Boxes 14 and 15
// sit between 3 and 4 on screen, so box numbers do not follow screen order.
constexpr BoxRow AirportRows[] = {
    {1, "Airport Elevation", "ft", 240},    {2, "Runway Heading", "deg", 555},
    {3, "Runway Length", "ft", 870},        {14, "Clearway Length", "ft", 1185},
    {15, "Stopway Length", "ft", 1500},     {4, "Runway Slope", "%", 1815},
};
// "Weather Info.", top to bottom. The temperature unit is designed "deg C"; the load shows the degree sign.
constexpr BoxRow WeatherRows[] = {
    {5, "Altimeter Setting", "in-Hg", 240}, {6, "Temperature", "deg C", 540},
    {7, "Wind Direction", "deg", 840},      {8, "Wind Speed", "Kts", 1140},
};
// Heights in twips. With CaptionDrop, a box at top 810 gets its caption at top 840.
constexpr long BoxHeight = 300;
constexpr long CaptionHeight = 255;
constexpr long CaptionDrop = 30;  // a caption's top below its box's top, so their text lines up

}  // namespace

Form1T::Form1T(CalcState& s, ProgramEnd& end, QWidget* parent)
    : FormInputWindow(s, end, InputWindowKind::Takeoff, parent) {
    // The object name lets other code find the window by name.
    setObjectName("Form1T");
    BuildControls();
    BuildMenus();
    OpenAtDesignedSize();
    FormLoad();
}

void Form1T::BuildControls() {
    // Creates the controls shared with the Landing window, including Frame0, Combo1, TextDepth1,
    // the result boxes and the Go and Clear buttons, which the rest of this method uses.
    BuildCommon({.designedSize = DesignedSize,
                 .ident = {60, 0, 7755, 315},
                 .clear = {7800, 0, 1155, 315},
                 .info = {4440, 5460, 5175, 345},
                 .warning = {4440, 5820, 5175, 435},
                 .outputA = {40, 6360, 5595, 3855},
                 .outputB = {5640, 6360, 4215, 3855},
                 .go = {8820, 4440, 675, 375},
                 .runwayFrame = {4320, 4200, 4155, 795},
                 .combo = {240, 300, 3675, 330},
                 .depthLabel = {4800, 5040, 1695, 390},
                 .depthBox = {6540, 5040, 900, 300},
                 .depthLabelName = "LabelDepth",
                 .outputBPoints = 9.75,
                 .comboPoints = 8.25,
                 .depthBoxPoints = 8.25});
    // The lookup name must match depthLabelName above; if it differs, LabelDepth stays null.
    LabelDepth = Frame0->findChild<QLabel*>("LabelDepth");

    // Fills Label1, Text1 and LabelUnit at the indices in AirportRows (1, 2, 3, 14, 15, 4).
    AddBoxRows(Frame(Frame0, "FrameAirport", "Airport Information:", FrameAirportRect, false), AirportRows, 570,
               Label1, Text1, LabelUnit);
    AddBoxRows(Frame(Frame0, "FrameWeather", "Weather Info.", FrameWeatherRect, false), WeatherRows, 750, Label1,
               Text1, LabelUnit);
    // Label8 is a second handle on the temperature unit, so the load handler can show the degree
    // sign.
    Label8 = LabelUnit[6];
    Label8->setObjectName("Label8");

    CommandCopyL = Command(Frame0, "CommandCopyL", "Copy Data From Landing", CopyRect);

    // The obstacle/SID frame: the three mode buttons in one row, boxes 9 and 10 below them, and the
    // hidden boxes 11 and 12 that only carry values for the run.
    FrameSID = Frame(Frame0, "FrameSID", "Obstacle/SID", FrameSIDRect, false);
    CommandObs = Command(FrameSID, "CommandObs", "Obstacle", {120, 270, 1425, 375});
    CommandSid = Command(FrameSID, "CommandSid", "SID Gradient", {1635, 270, 1425, 375});
    CommandNone = Command(FrameSID, "CommandNone", "Neither", {3150, 270, 1425, 375});
    // Box tops are 810, 1200, 1590 and 1980 within FrameSID. Boxes 11 and 12 are created even
    // though they stay hidden, because Snapshot, FormLoad and OnClear read or write Text1 up to 15
    // and would dereference null without them.
    for (int box = 9; box <= 12; ++box) {
        const long top = 810 + (box - 9) * 390;
        Label1[box] = Caption(FrameSID, QString("Label1_%1").arg(box), QString(),
                              {120, top + CaptionDrop, 3180, CaptionHeight});
        Text1[box] = InputBox(FrameSID, box, {3360, top, 1215, BoxHeight});
    }
    for (int box : {11, 12}) {
        Label1[box]->hide();
        Text1[box]->hide();
    }

    // "Aircraft Configuration": one frame of option buttons per setting, top to bottom.
    QGroupBox* config = Frame(Frame0, "FrameConfig", "Aircraft Configuration", FrameConfigRect, false);
    // Rows are 645 twips apart: tops 240, 885, 1530, 2175 and 2820 for rows 0 to 4.
    const auto top = [](int row) { return 240 + row * 645L; };
    // The returned buttons come in the order listed, so element 0 is the first button.
    const auto flaps = AddOptionFrame(config, "FrameFlaps", "Flaps", top(0),
                                      {{"OptionFlaps1", "10 Deg."}, {"OptionFlaps2", "20 Deg."}});
    OptionFlaps1 = flaps[0];
    OptionFlaps2 = flaps[1];
    const auto eai = AddOptionFrame(config, "FrameEAI", "Anti-Ice", top(1),
                                    {{"OptionEAI1", "OFF"}, {"OptionEAI2", "Cowl Only"}, {"OptionEAI3", "Cowl+Wing"}});
    OptionEAI1 = eai[0];
    OptionEAI2 = eai[1];
    OptionEAI3 = eai[2];
    const auto antiSkid =
        AddOptionFrame(config, "FrameASK", "Anti-Skid", top(2), {{"OptionASK1", "ON"}, {"OptionASK2", "OFF"}});
    OptionASK1 = antiSkid[0];
    OptionASK2 = antiSkid[1];
    const auto ecs = AddOptionFrame(config, "FrameRB", "ECS Setting", top(3), {{"OptionRB1", "ON"}, {"OptionRB2", "OFF"}});
    OptionRB1 = ecs[0];
    OptionRB2 = ecs[1];
    const auto spoilers = AddOptionFrame(config, "FrameAPR", "Ground  Spoilers", top(4),
                                         {{"OptionAPR1", "Auto"}, {"OptionAPR2", "Manual"}});
    OptionAPR1 = spoilers[0];
    OptionAPR2 = spoilers[1];

    // The proposed weight in one row: caption, box and tick.
    Label1[13] = Caption(Frame0, "Label1_13", "Proposed Weight", {4440, 3850 + CaptionDrop, 1740, CaptionHeight});
    Text1[13] = InputBox(Frame0, 13, {6240, 3850, 1320, BoxHeight});
    // Only element 1 of CheckWeight is created; element 0 stays null.
    CheckWeight[1] = new QCheckBox("Use Proposed Weight", Frame0);
    CheckWeight[1]->setObjectName("CheckWeight1");
    CheckWeight[1]->setFont(SansSerifFont(8.25));
    PlaceInTwips(CheckWeight[1], {7680, 3850, 2130, BoxHeight});

    // The tab order follows the window from top to bottom; box 1 comes first.
    SetTabOrderChain({
        Text1[1], Text1[2], Text1[3], Text1[14], Text1[15], Text1[4], Text1[5], Text1[6], Text1[7], Text1[8],
        CommandObs, CommandSid, CommandNone, Text1[9], Text1[10], OptionFlaps1, OptionEAI1, OptionASK1,
        OptionRB1, OptionAPR1, Text1[13], CheckWeight[1], Combo1, TextDepth1, CommandGo1, TextInfo[1],
        CommandClear1, CommandCopyL});

    // Handlers. The anti-ice buttons, the runway list, the depth box, the check box, the mode buttons
    // and the menu items keep CalcState in step; the other option groups are read when needed.
    connect(CheckWeight[1], &QCheckBox::toggled, this, [this](bool on) { s_.UseProposedWt = on ? 1 : 0; });
    // The array index is the code passed on: OptionEAI1 gives 0, OptionEAI2 gives 1 and OptionEAI3
    // gives 2, matching the order Snapshot maps to EAIoff, EAIcowl and EAIcowlWing.
    const std::array<QRadioButton*, 3> eaiOptions{OptionEAI1, OptionEAI2, OptionEAI3};
    for (int code = 0; code < 3; ++code) {
        // toggled fires for both the button turned off and the one turned on. The check keeps only
        // the newly selected code.
        connect(eaiOptions[code], &QRadioButton::toggled, this, [this, code](bool on) {
            if (on) OnAntiIceSelected(code);
        });
    }
    // Qt sends -1 when the list loses its selection, and OnCombo1Changed ignores that value.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form1T::OnCombo1Changed);
    connect(TextDepth1, &QLineEdit::textChanged, this, &Form1T::OnDepthChanged);
    connect(CommandObs, &QPushButton::clicked, this, [this] { SetObsSIDMode(ObsSIDModeObstacle); });
    connect(CommandSid, &QPushButton::clicked, this, [this] { SetObsSIDMode(ObsSIDModeSID); });
    connect(CommandNone, &QPushButton::clicked, this, [this] { SetObsSIDMode(ObsSIDNone); });
    connect(CommandGo1, &QPushButton::clicked, this, &Form1T::OnGo);
    connect(CommandClear1, &QPushButton::clicked, this, &Form1T::OnClear);
    // Copies the shared boxes from the Landing window.
    connect(CommandCopyL, &QPushButton::clicked, this, &Form1T::CopyBoxesFromSource);
}

void Form1T::BuildMenus() {
    // Builds the shared menu bar and returns this window's database items and its options menu.
    const DatabaseItems items =
        BuildMenuBar({"mnuFileDatabase", "mnuFileUpdate", "mnuAirportsData", "mnuAirportsUpdate", "Update"});
    mnuFileDatabase = items.fileDatabase;
    mnuFileUpdate = items.fileUpdate;
    mnuAirportsData = items.airportsData;
    mnuAirportsUpdate = items.airportsUpdate;

    items.options->setObjectName("mnuOptions");
    mnuOptionsSIDperc = MenuItem(items.options, "mnuOptionsSIDperc", "SID Gradient (%)", true);
    mnuOptionsSIDftnm = MenuItem(items.options, "mnuOptionsSIDftnm", "SID Gradient (ft/nm)", true);
    MnuUseStdFpath = MenuItem(items.options, "MnuUseStdFpath", "Use Standard Flight Path", true);
    // Each triggered item flips its own check mark; the handlers below then set the marks as they
    // should be.
    for (QAction* item : {mnuOptionsSIDperc, mnuOptionsSIDftnm, MnuUseStdFpath}) item->setCheckable(true);
    // Each SID item always picks its own unit, even when a click has just unchecked it.
    // AssignSIDoptions then re-checks it, so exactly one of the two unit items stays checked.
    connect(mnuOptionsSIDperc, &QAction::triggered, this, [this] { ChooseSIDunit(true); });
    connect(mnuOptionsSIDftnm, &QAction::triggered, this, [this] { ChooseSIDunit(false); });
    connect(MnuUseStdFpath, &QAction::triggered, this, &Form1T::OnUseStdFpathToggled);
}

// The load handler: the window takes the recorded position, and every control its default; the
// settings file then replaces what it holds.
void Form1T::FormLoad() {
    // Places the window at the position recorded in CalcState.
    PlaceFrame(s_.FormLeft, s_.FormTop);
    // Fills the runway list before SelectRunwayCondition picks an index from it.
    UpdateCombo1();
    TextDepth1->setText(QString());
    // The degree sign replaces the designed "deg C" text.
    Label8->setText(QString::fromUtf8("\u00B0 C"));
    TextOutputA->setPlainText(QString::fromStdString("TAKEOFF, For  " + s_.TailNumber + "\n\n"));
    TextOutputB->setPlainText("\n");
    EmptyWarning();
    // A default-constructed settings value holds the defaults. Only boxes 1 to 13 take them here;
    // boxes 14 and 15 are left as built.
    const SettingsWindowValues defaults;
    TextInfo[1]->setText(QString::fromStdString(defaults.takeoffAirport));
    for (int box = 1; box <= 13; ++box) Text1[box]->setText(QString::fromStdString(defaults.takeoffBoxes[box]));
    Text1[1]->setFocus();
    setWindowState(Qt::WindowNoState);

    // These calls run after the boxes are filled, so each option group and CalcState get the same
    // default.
    SetUseProposedWeight(defaults.useProposedWeight);
    SelectFlaps(defaults.flaps);
    SelectAntiIce(defaults.takeoffAntiIce);
    SelectECS(defaults.ecs);
    SelectGroundSpoilers(defaults.takeoffSpoilers);
    SelectAntiSkid(defaults.takeoffAntiSkid);
    SelectRunwayCondition(WindowDefaults::RunwayCondition);
    SetUseStdFlightPath(WindowDefaults::UseStdFlightPath);
    // Reapplies the stored mode to the captions and the frame height. A stored value outside the
    // three modes changes neither.
    SetObsSIDMode(s_.ObsSIDMode);
    // Runs after the mode is set, so box 9's caption is rebuilt with both the mode and the unit in
    // force.
    ChooseSIDunit(WindowDefaults::SIDunitsPercent);
}

// "Clear Form": every box and the depth to 0, flaps 10 and anti-ice off, fresh result boxes, a dry
// runway, the focus on box 1. ECS, anti-skid, spoilers, the obstacle/SID mode, the proposed-weight
// tick and the menu choices stay.
void Form1T::OnClear() {
    // Covers the hidden boxes 11 and 12 as well.
    for (int box = 1; box <= 15; ++box) Text1[box]->setText("0");
    // Goes through SetDepthText so TOContamDepthIn follows the new text.
    SetDepthText("0");
    TextInfo[1]->setText(QString());
    SelectFlaps(Flaps10);
    SelectAntiIce(EAIoff);
    ForgetResultsWeight();
    TextOutputA->setPlainText(QString::fromStdString("TAKEOFF - 1, For  " + s_.TailNumber + "\n\n"));
    TextOutputB->setPlainText(QString());
    EmptyWarning();
    SelectRunwayCondition(Dry);
    s_.TORWYcondSel = Dry;
    Text1[1]->setFocus();
}

void Form1T::ChooseSIDunit(bool percent) {
    s_.SIDunitsPref = percent;
    AssignSIDoptions();
}

void Form1T::AssignSIDoptions() {
    // SIDunitsPct is the numeric form of SIDunitsPref (1 for percent, 0 for ft/nm). It must be set
    // before SetBox9And10Captions, which reads it.
    s_.SIDunitsPct = s_.SIDunitsPref ? 1 : 0;
    mnuOptionsSIDperc->setChecked(s_.SIDunitsPref);
    mnuOptionsSIDftnm->setChecked(!s_.SIDunitsPref);
    SetBox9And10Captions();
}

// Box 9 holds the SID gradient in the unit in force, or the obstacle height; box 10 the altitude the
// SID climb must reach, or the obstacle's distance. With neither, both captions are empty.
void Form1T::SetBox9And10Captions() {
    // Captions are chosen by exact comparison of the stored mode. Any other value, including
    // ObsSIDNone, falls to the empty captions unless it equals ObsSIDModeObstacle.
    if (s_.ObsSIDMode == ObsSIDModeSID) {
        Label1[9]->setText(s_.SIDunitsPct == 1 ? "Required SID Gradient (%)" : "Required SID Gradient (ft/nm)");
        Label1[10]->setText("To Altitude (ft-msl)");
    } else if (s_.ObsSIDMode == ObsSIDModeObstacle) {
        Label1[9]->setText("Obstacle True Height (ft)");
        Label1[10]->setText("Obstacle Distance from DER (ft)");
    } else {
        Label1[9]->setText(QString());
        Label1[10]->setText(QString());
    }
}

void Form1T::SetFrameSIDHeight(int twips) {
    frameSIDHeightTwips_ = twips;
    // Any height above 800 opens the frame; 1700 opens it and 800 closes it.
    const bool open = twips > FrameSIDClosedTwips;
    for (int box : {9, 10}) {
        Label1[box]->setVisible(open);
        Text1[box]->setVisible(open);
    }
    // Only the height changes; the frame's left, top and width stay as designed.
    PlaceInTwips(FrameSID, {FrameSIDRect.Left, FrameSIDRect.Top, FrameSIDRect.Width, twips});
}

void Form1T::SetObsSIDMode(double mode) {
    // The mode is compared exactly, so a value such as 1.5 is rejected and the state, captions and
    // frame stay unchanged.
    if (mode != ObsSIDNone && mode != ObsSIDModeSID && mode != ObsSIDModeObstacle) return;
    s_.ObsSIDMode = mode;
    SetBox9And10Captions();
    SetFrameSIDHeight(mode == ObsSIDNone ? FrameSIDClosedTwips : FrameSIDOpenTwips);
}

void Form1T::SetUseStdFlightPath(int value) {
    MnuUseStdFpath->setChecked(value == 1);
    // UseStdFlightPath keeps the value as given, while NonStdFlightPath is 0 only for 1. For
    // example, 2 gives an unchecked menu item, UseStdFlightPath 2 and NonStdFlightPath 1.
    s_.UseStdFlightPath = static_cast<Integer>(value);
    s_.NonStdFlightPath = value == 1 ? 0 : 1;
}

void Form1T::OnUseStdFpathToggled(bool checked) { SetUseStdFlightPath(checked ? 1 : 0); }

void Form1T::SetUseProposedWeight(bool ticked) {
    CheckWeight[1]->setChecked(ticked);
    s_.UseProposedWt = ticked ? 1 : 0;
}

// Any code other than Flaps10 selects the 20-degree button. The Select methods below likewise
// select the second button for any code other than 1.
void Form1T::SelectFlaps(int flapsCode) { (flapsCode == Flaps10 ? OptionFlaps1 : OptionFlaps2)->setChecked(true); }

void Form1T::SelectAntiIce(int eaiCode) {
    const std::array<QRadioButton*, 3> options{OptionEAI1, OptionEAI2, OptionEAI3};
    // Codes outside 0 to 2 change nothing.
    if (eaiCode < 0 || eaiCode > 2) return;
    options[eaiCode]->setChecked(true);
    // Called directly because setChecked on a button that is already checked emits no toggled
    // signal. When the button does change, the handler runs twice with the same code.
    OnAntiIceSelected(eaiCode);
}

void Form1T::OnAntiIceSelected(int eaiCode) {
    // Sets both the current anti-ice code and the takeoff selection.
    s_.AntiIce = static_cast<Integer>(eaiCode);
    s_.TOAntiIceSel = static_cast<Integer>(eaiCode);
}

void Form1T::SelectECS(int ecsCode) { (ecsCode == 1 ? OptionRB1 : OptionRB2)->setChecked(true); }

void Form1T::SelectGroundSpoilers(int splCode) { (splCode == 1 ? OptionAPR1 : OptionAPR2)->setChecked(true); }

void Form1T::SelectAntiSkid(int askCode) { (askCode == 1 ? OptionASK1 : OptionASK2)->setChecked(true); }

void Form1T::SelectRunwayCondition(int rwyCond) {
    // Indices outside the list change nothing.
    if (rwyCond < 0 || rwyCond >= RWYcondCount) return;
    Combo1->setCurrentIndex(rwyCond);
    // Called directly because setCurrentIndex emits no signal when the index is already current.
    OnCombo1Changed(rwyCond);
}

void Form1T::OnCombo1Changed(int index) {
    if (index < 0) return;
    s_.RWYcond = static_cast<Integer>(index);
    s_.TORWYcondSel = static_cast<Integer>(index);
    // The depth box is enabled only for conditions for which TakesDepth is true. Its text and
    // TOContamDepthIn stay as they are.
    TextDepth1->setEnabled(TakesDepth(index));
}

void Form1T::SetDepthText(const QString& text) {
    TextDepth1->setText(text);
    OnDepthChanged(text);
}

// Each edit stores the parsed depth at once, so the state follows even while the box is disabled.
void Form1T::OnDepthChanged(const QString& text) { s_.TOContamDepthIn = ParseLenient(text.toStdString()); }

// Anything but OptionFlaps1 checked reads as Flaps20. Unlike Snapshot, these readers have no "none
// selected" code.
int Form1T::SelectedFlaps() const { return OptionFlaps1->isChecked() ? Flaps10 : Flaps20; }

// OptionEAI3 is checked first, then OptionEAI2; with neither checked, the result is EAIoff.
int Form1T::SelectedAntiIce() const {
    if (OptionEAI3->isChecked()) return EAIcowlWing;
    if (OptionEAI2->isChecked()) return EAIcowl;
    return EAIoff;
}

int Form1T::SelectedECS() const { return OptionRB1->isChecked() ? 1 : 0; }

int Form1T::SelectedGroundSpoilers() const { return OptionAPR1->isChecked() ? 1 : 0; }

int Form1T::SelectedAntiSkid() const { return OptionASK1->isChecked() ? 1 : 0; }

TakeoffInputs Form1T::Snapshot() const {
    TakeoffInputs in;
    // Reads all 15 boxes, hidden ones included.
    for (int box = 1; box <= 15; ++box) in.Text1[box] = Text1[box]->text().toStdString();
    in.UseProposedWeight = CheckWeight[1]->isChecked();
    // A group without a selected button gives a code outside its range: the run keeps the old code.
    constexpr int NoneSelected = -1;
    in.Flaps = OptionFlaps1->isChecked() ? Flaps10 : OptionFlaps2->isChecked() ? Flaps20 : NoneSelected;
    in.AntiIce = OptionEAI1->isChecked()   ? EAIoff
                 : OptionEAI2->isChecked() ? EAIcowl
                 : OptionEAI3->isChecked() ? EAIcowlWing
                                           : NoneSelected;
    in.AntiSkid = OptionASK1->isChecked() ? 1 : OptionASK2->isChecked() ? 0 : NoneSelected;
    in.ECS = OptionRB1->isChecked() ? 1 : OptionRB2->isChecked() ? 0 : NoneSelected;
    in.GndSpoilers = OptionAPR1->isChecked() ? 1 : OptionAPR2->isChecked() ? 0 : NoneSelected;
    // currentIndex is -1 when nothing is selected; the last selection stored in CalcState is used
    // instead.
    in.RunwayCondition = Combo1->currentIndex() >= 0 ? Combo1->currentIndex() : s_.TORWYcondSel;
    in.DepthText = TextDepth1->text().toStdString();
    // The mode and the SID unit come from CalcState, not from the controls.
    in.ObsSIDMode = s_.ObsSIDMode;
    in.SIDunitsPct = s_.SIDunitsPct;
    return in;
}

void Form1T::Apply(const TakeoffOutcome& outcome) { ShowRunOutcome(outcome); }

// "Go": the takeoff run on the window's inputs, what it shows, and the snapshot the takeoff document
// prints.
void Form1T::OnGo() {
    // The snapshot is taken first, so the run and the document both use the same inputs; the
    // document snapshot is built after the outcome is shown.
    const TakeoffInputs in = Snapshot();
    const TakeoffOutcome out = RunTakeoff(in, s_);
    Apply(out);
    s_.TODocSnapshot = TakeoffDocSnapshot(in, out, s_);
}
