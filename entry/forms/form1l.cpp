/*
 * Builds and runs the Landing input window. The constructor lays out the shared controls through
 * BuildCommon, adds the airport and weather box rows, the configuration option frames, the landing
 * weight box and the Vref combo, then builds the menus, opens at the designed size and runs
 * FormLoad. Each option or combo handler writes its choice into CalcState twice: the working field
 * (AntiIce, RWYcond, ...) and its LD...Sel copy. The Select* and Set* methods set the control and
 * then call the handler directly. This writes the state even when the control already showed that
 * choice and so emitted no signal.
 */
#include "entry/forms/form1l.h"

#include "core/app/settings_file.h"
#include "core/state/codes.h"
#include "core/state/number_text.h"
#include "platform/program_end.h"
#include "platform/twips.h"
#include "platform/window_fonts.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <span>

namespace {

// The designed layout, in twips within the background frame (or within a control's frame).
constexpr TwipRect DesignedSize{0, 0, 10275, 9570};
// Twips inside the background frame Frame0.
constexpr TwipRect FrameAirportRect{60, 360, 4215, 1600};
constexpr TwipRect FrameWeatherRect{4320, 360, 4395, 1600};
constexpr TwipRect CopyRect{8820, 540, 915, 975};
constexpr TwipRect FrameConfigRect{60, 2040, 4215, 2295};
constexpr long BoxHeight = 300;
// Captions sit this much lower than the box beside them. For example, the landing weight caption
// is at 2040 + 30 = 2070.
constexpr long CaptionDrop = 30;

using BoxRow = FormInputWindow::BoxRow;
// The box numbers index Text1, Label1 and LabelUnit directly: rows 1–4 here and 5–8 in the weather
// frame.
constexpr BoxRow AirportRows[] = {
    {1, "Field Elevation", "ft", 240}, {2, "Runway Heading", "deg", 555},
    {3, "Runway Length", "ft", 870},   {4, "Runway Slope", "%", 1185},
};
// The altimeter unit follows the typed value; the temperature unit shows the degree sign from the load.
constexpr BoxRow WeatherRows[] = {
    {5, "Altimeter Setting", "in-Hg", 240}, {6, "Temperature", "deg C", 555},
    {7, "Wind Direction", "deg", 870},      {8, "Wind Speed", "Kts", 1185},
};

// List place i stands for 5 × i knots, as OnComboVrefChanged stores it.
const char* const VrefNames[3] = {"Vref+0 Kts", "Vref+5 Kts", "Vref+10 Kts"};

// An altimeter setting above this is read as hectopascals by the landing run.
constexpr double HectopascalAbove = 100;

}  // namespace

Form1L::Form1L(CalcState& s, ProgramEnd& end, QWidget* parent)
    : FormInputWindow(s, end, InputWindowKind::Landing, parent) {
    setObjectName("Form1L");
    BuildControls();
    BuildMenus();
    // FormLoad runs after the designed size is set, and its PlaceFrame then moves the window to
    // the recorded position.
    OpenAtDesignedSize();
    FormLoad();
}

void Form1L::BuildControls() {
    BuildCommon({.designedSize = DesignedSize,
                 .ident = {60, 0, 7755, 315},
                 .clear = {7800, 0, 1155, 315},
                 .info = {4320, 3890, 5835, 375},
                 .warning = {4320, 4260, 5835, 555},
                 .outputA = {0, 4875, 5355, 4620},
                 .outputB = {5400, 4875, 4820, 4620},
                 .go = {8940, 2820, 675, 375},
                 .runwayFrame = {4320, 2580, 4335, 735},
                 .combo = {240, 270, 3855, 330},
                 .depthLabel = {4680, 3420, 2100, 300},
                 .depthBox = {6840, 3420, 900, 300},
                 .depthLabelName = "LabelInches1",
                 .outputBPoints = 11.25,
                 .comboPoints = 8.25,
                 .depthBoxPoints = 9.75});
    // BuildCommon creates the depth label under the name passed in depthLabelName; it is fetched
    // back here by that name.
    LabelInches1 = Frame0->findChild<QLabel*>("LabelInches1");
    LabelIdent1->setText("LabelIdent1");

    AddBoxRows(Frame(Frame0, "FrameAirport", "Airport Information:", FrameAirportRect, false), AirportRows, 570,
               Label1, Text1, LabelUnit);
    AddBoxRows(Frame(Frame0, "FrameWeather", "Weather Info.", FrameWeatherRect, false), WeatherRows, 750, Label1,
               Text1, LabelUnit);
    Label1[4]->setToolTip("Runway Gradient");
    // The unit labels of boxes 5 and 6 get their own names, because the altimeter handler and
    // FormLoad rewrite them.
    Label7 = LabelUnit[5];
    Label7->setObjectName("Label7");
    Label8 = LabelUnit[6];
    Label8->setObjectName("Label8");

    CommandCopyT = Command(Frame0, "CommandCopyT", "Copy Data From Takeoff", CopyRect);

    // "Aircraft Configuration": anti-ice, ground spoilers and anti-skid, top to bottom.
    QGroupBox* config = Frame(Frame0, "FrameConfig", "Aircraft Configuration", FrameConfigRect, false);
    // Option frames stack 675 twips apart, at tops 240, 915 and 1590.
    const auto top = [](int row) { return 240 + row * 675L; };
    const auto eai = AddOptionFrame(config, "FrameEAI", "Anti-Ice", top(0),
                                    {{"OptionEAI1", "OFF"}, {"OptionEAI2", "ON"}, {"OptionEAI3", "Cowl+Wing"}});
    OptionEAI1 = eai[0];
    OptionEAI2 = eai[1];
    OptionEAI3 = eai[2];
    const auto spoilers = AddOptionFrame(config, "FrameSPL", "Ground Spoilers", top(1),
                                         {{"OptionSPL1", "AUTO"}, {"OptionSPL2", "Manual"}});
    OptionSPL1 = spoilers[0];
    OptionSPL2 = spoilers[1];
    const auto antiSkid =
        AddOptionFrame(config, "FrameASK", "Anti-Skid", top(2), {{"OptionASK1", "ON"}, {"OptionASK2", "OFF"}});
    OptionASK1 = antiSkid[0];
    OptionASK2 = antiSkid[1];

    Label1[9] = Caption(Frame0, "Label1_9", "Landing Weight", {4740, 2040 + CaptionDrop, 1740, 255});
    Text1[9] = InputBox(Frame0, 9, {6540, 2040, 1320, BoxHeight});

    Label1[0] = Caption(Frame0, "Label1_0", "Vref Increment", {8280, 2040, 1395, 240});
    ComboVref = new QComboBox(Frame0);
    ComboVref->setObjectName("ComboVref");
    ComboVref->setFont(SansSerifFont(8.25));
    // The placeholder shows while no item is chosen (index -1), which OnComboVrefChanged ignores.
    ComboVref->setPlaceholderText("Vref Increment");
    for (const char* name : VrefNames) ComboVref->addItem(name);
    PlaceInTwips(ComboVref, {8280, 2280, 1395, 300});

    SetTabOrderChain({
        Text1[1], Text1[2], Text1[3], Text1[4], Text1[5], Text1[6], Text1[7], Text1[8], OptionEAI1, OptionSPL1,
        OptionASK1, Text1[9], ComboVref, Combo1, TextDepth1, CommandGo1, TextInfo[1], CommandClear1, CommandCopyT});

    const std::array<QRadioButton*, 3> eaiOptions{OptionEAI1, OptionEAI2, OptionEAI3};
    // The list place is the anti-ice code: OFF 0, ON 1, Cowl+Wing 2. `toggled` fires for both the
    // button going off and the one going on; only the one going on acts.
    for (int code = 0; code < 3; ++code) {
        connect(eaiOptions[code], &QRadioButton::toggled, this, [this, code](bool on) {
            if (on) OnAntiIceSelected(code);
        });
    }
    // Spoilers store 1 for AUTO and 0 for Manual; anti-skid stores 1 for ON and 0 for OFF.
    connect(OptionSPL1, &QRadioButton::toggled, this, [this](bool on) { if (on) OnGroundSpoilersSelected(1); });
    connect(OptionSPL2, &QRadioButton::toggled, this, [this](bool on) { if (on) OnGroundSpoilersSelected(0); });
    connect(OptionASK1, &QRadioButton::toggled, this, [this](bool on) { if (on) OnAntiSkidSelected(1); });
    connect(OptionASK2, &QRadioButton::toggled, this, [this](bool on) { if (on) OnAntiSkidSelected(0); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form1L::OnCombo1Changed);
    connect(ComboVref, &QComboBox::currentIndexChanged, this, &Form1L::OnComboVrefChanged);
    connect(TextDepth1, &QLineEdit::textChanged, this, &Form1L::OnDepthChanged);
    connect(Text1[5], &QLineEdit::textChanged, this, &Form1L::OnAltimeterChanged);
    connect(CommandClear1, &QPushButton::clicked, this, &Form1L::OnClear);
    connect(CommandCopyT, &QPushButton::clicked, this, &Form1L::CopyBoxesFromSource);
    connect(CommandGo1, &QPushButton::clicked, this, &Form1L::OnGo);
}

void Form1L::BuildMenus() {
    const DatabaseItems items =
        BuildMenuBar({"mnuFileData", "mnuFileUpdates", "mnuAirportsData", "mnuAirportsUpdates", "Updates"});
    mnuFileData = items.fileDatabase;
    mnuFileUpdates = items.fileUpdate;
    mnuAirportsData = items.airportsData;
    mnuAirportsUpdates = items.airportsUpdate;
    // The options of the Takeoff window have no meaning here; the menu is there, hidden.
    items.options->setObjectName("mnuOptionsMenu");
    // Hiding the menu's action removes the whole Options menu from the bar while its items still
    // exist.
    mnuOptions = items.options->menuAction();
    mnuOptions->setObjectName("mnuOptions");
    mnuOptions->setVisible(false);
}

// The load handler: the window takes the recorded position, and the controls their defaults; the
// boxes, the airport box and the depth are left to the settings file. The warning goes with the
// results: the settings file holds no run's warning.
void Form1L::FormLoad() {
    // Window placement comes first, then the runway-condition list is filled, so that
    // SelectRunwayCondition below has entries to pick from.
    PlaceFrame(s_.FormLeft, s_.FormTop);
    UpdateCombo1();
    TextOutputA->setPlainText(QString::fromStdString("LANDING, For  " + s_.TailNumber + "\n\n"));
    TextOutputB->setPlainText("\n");
    EmptyWarning();
    Text1[1]->setFocus();
    Label8->setText(QString::fromUtf8("\u00B0 C"));
    setWindowState(Qt::WindowNoState);
    // Right-aligned from the start, not only after a reload.
    for (int box = 1; box <= 9; ++box) Text1[box]->setAlignment(Qt::AlignRight);

    // A default-constructed SettingsWindowValues supplies the default box texts, with landingBoxes
    // indexed by box number 1–9.
    const SettingsWindowValues defaults;
    for (int box = 1; box <= 9; ++box) Text1[box]->setText(QString::fromStdString(defaults.landingBoxes[box]));
    TextInfo[1]->setText(QString::fromStdString(defaults.landingAirport));
    SelectAntiIce(WindowDefaults::LandingAntiIce);
    SelectGroundSpoilers(WindowDefaults::LandingSpoilers);
    SelectAntiSkid(WindowDefaults::LandingAntiSkid);
    SelectRunwayCondition(WindowDefaults::RunwayCondition);
    // Integer division turns knots into a list place; for example, 10 knots gives place 2. A place
    // outside 0–2 leaves the combo and the state as they were.
    SelectVrefIndex(WindowDefaults::VrefIncrKts / 5);
    SetDepthText(QString::fromStdString(NumberText(WindowDefaults::ContaminantDepthIn)));
}

// "Clear Form": the landing boxes to 0, anti-ice off, fresh result boxes, the focus on box 1. The
// runway condition, the depth, the Vref increment, spoilers and anti-skid stay.
void Form1L::OnClear() {
    // FieldCountLD is clamped so the loop never reaches past Text1[9]. For example, 12 clears
    // boxes 1–9, and 0 or a negative count clears none.
    const int boxes = std::clamp<int>(s_.FieldCountLD, 0, 9);
    for (int box = 1; box <= boxes; ++box) Text1[box]->setText("0");
    TextInfo[1]->setText(QString());
    SelectAntiIce(EAIoff);
    ForgetResultsWeight();
    TextOutputA->setPlainText(QString::fromStdString("LANDING - 1, For  " + s_.TailNumber + "\n\n"));
    TextOutputB->setPlainText(QString());
    EmptyWarning();
    Text1[1]->setFocus();
}

// The unit of the altimeter setting as the landing run reads it: hectopascals above 100.
void Form1L::OnAltimeterChanged(const QString& text) {
    // For example, "1013" reads as 1013, which is above 100, so the unit is "hPa". "29.92" and
    // exactly "100" keep "in-Hg".
    Label7->setText(ParseLenient(text.toStdString()) > HectopascalAbove ? "hPa" : "in-Hg");
}

void Form1L::SelectAntiIce(int eaiCode) {
    const std::array<QRadioButton*, 3> options{OptionEAI1, OptionEAI2, OptionEAI3};
    // An out-of-range code changes neither the buttons nor the state.
    if (eaiCode < 0 || eaiCode > 2) return;
    options[eaiCode]->setChecked(true);
    // Called directly because `toggled` does not fire for a button that is already checked. When
    // it does fire, the handler runs twice and writes the same values.
    OnAntiIceSelected(eaiCode);
}

void Form1L::OnAntiIceSelected(int eaiCode) {
    s_.AntiIce = static_cast<Integer>(eaiCode);
    s_.LDAntiIceSel = static_cast<Integer>(eaiCode);
}

void Form1L::SelectGroundSpoilers(int splCode) {
    (splCode == 1 ? OptionSPL1 : OptionSPL2)->setChecked(true);
    OnGroundSpoilersSelected(splCode == 1 ? 1 : 0);
}

void Form1L::OnGroundSpoilersSelected(int splCode) {
    s_.GndSpoilersAuto = static_cast<Integer>(splCode);
    s_.LDGndSpoilersSel = static_cast<Integer>(splCode);
}

void Form1L::SelectAntiSkid(int askCode) {
    (askCode == 1 ? OptionASK1 : OptionASK2)->setChecked(true);
    OnAntiSkidSelected(askCode == 1 ? 1 : 0);
}

void Form1L::OnAntiSkidSelected(int askCode) {
    s_.AntiSkid = static_cast<Integer>(askCode);
    s_.LDAntiSkidSel = static_cast<Integer>(askCode);
}

void Form1L::SelectRunwayCondition(int rwyCond) {
    // Codes at or beyond RWYcondCount leave the combo and the state untouched.
    if (rwyCond < 0 || rwyCond >= RWYcondCount) return;
    Combo1->setCurrentIndex(rwyCond);
    OnCombo1Changed(rwyCond);
}

void Form1L::OnCombo1Changed(int index) {
    // Index -1 (no choice, or an emptied list) is ignored, so the state never receives -1.
    if (index < 0) return;
    s_.RWYcond = static_cast<Integer>(index);
    s_.LDRWYcondSel = static_cast<Integer>(index);
    // Only the conditions that TakesDepth names let the depth box be edited; the depth value
    // itself is kept either way.
    TextDepth1->setEnabled(TakesDepth(index));
}

void Form1L::SelectVrefIndex(int index) {
    if (index < 0 || index > 2) return;
    ComboVref->setCurrentIndex(index);
    OnComboVrefChanged(index);
}

void Form1L::OnComboVrefChanged(int index) {
    if (index < 0) return;
    // List places 0, 1 and 2 give 0, 5 and 10 knots.
    s_.VrefIncrKts = 5.0 * index;
}

void Form1L::SetDepthText(const QString& text) {
    TextDepth1->setText(text);
    // Called directly so the depth reaches the state even when the box already held this text and
    // emitted no change.
    OnDepthChanged(text);
}

void Form1L::OnDepthChanged(const QString& text) { s_.LDContamDepthIn = ParseLenient(text.toStdString()); }
