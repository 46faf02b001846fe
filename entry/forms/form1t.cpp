#include "entry/forms/form1t.h"

#include "output/flight_documents.h"

#include "core/app/settings_file.h"
#include "core/state/codes.h"
#include "core/state/number_text.h"
#include "platform/program_end.h"
#include "platform/twips.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr int FrameSIDClosedTwips = 800;  // boxes 9 and 10 out of sight
constexpr int FrameSIDOpenTwips = 1700;

// Captions of the boxes other than the obstacle/SID pair, whose captions follow the mode.
const char* const BoxCaptions[16] = {
    "",
    "Field Elevation (ft)",
    "Runway Heading (deg)",
    "Runway Length (ft)",
    "Runway Slope (%)",
    "Altimeter Setting (in-Hg / hPa)",
    "Temperature (deg C)",
    "Wind Direction (deg)",
    "Wind Speed (Kts)",
    "",
    "",
    "",
    "",
    "Proposed Weight (lb)",
    "Clearway (ft)",
    "Stopway (ft)",
};

// A result box wide enough for its longest result line, so that a pilot reads every value without
// scrolling sideways.
QPlainTextEdit* ResultBox(QWidget* parent, const char* name, int columns) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    const int frame = 2 * box->frameWidth() + 2 * static_cast<int>(box->document()->documentMargin());
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(columns, QChar('0'))) + frame + 4);
    return box;
}

// A text that carries CR LF line breaks, as a box shows it.
QString BoxText(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const TextColour& colour) {
    QPalette palette = widget->palette();
    const QColor shown = colour.WindowBackground ? palette.color(QPalette::Base)
                                                 : QColor(colour.Red, colour.Green, colour.Blue);
    palette.setColor(role, shown);
    widget->setPalette(palette);
}

}  // namespace

Form1T::Form1T(CalcState& s, ProgramEnd& end, QWidget* parent) : FormInputWindow(s, end, parent) {
    setObjectName("Form1T");
    BuildControls();
    FormLoad();
}

void Form1T::BuildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QHBoxLayout(central);

    // Left column: identification, airport and the input boxes.
    auto* inputs = new QGridLayout;
    columns->addLayout(inputs);
    AddIdentification(central, inputs);

    FrameSID = new QGroupBox(central);
    FrameSID->setObjectName("FrameSID");
    auto* frameLayout = new QGridLayout(FrameSID);
    int row = 2;
    for (int box = 1; box <= 15; ++box) {
        const bool inFrame = box == 9 || box == 10;
        QWidget* owner = inFrame ? static_cast<QWidget*>(FrameSID) : central;
        Label1[box] = new QLabel(QString::fromUtf8(BoxCaptions[box]), owner);
        Label1[box]->setObjectName(QString("Label1_%1").arg(box));
        Text1[box] = new QLineEdit(owner);
        Text1[box]->setObjectName(QString("Text1_%1").arg(box));
        if (inFrame) {
            frameLayout->addWidget(Label1[box], box - 9, 0);
            frameLayout->addWidget(Text1[box], box - 9, 1);
            continue;
        }
        inputs->addWidget(Label1[box], row, 0);
        inputs->addWidget(Text1[box], row, 1);
        ++row;
        if (box == 8) inputs->addWidget(FrameSID, row++, 0, 1, 2);
    }
    inputs->setRowStretch(row, 1);
    // Boxes 11 and 12 carry values for the run only and are never shown.
    for (int box : {11, 12}) {
        Label1[box]->hide();
        Text1[box]->hide();
    }

    // Middle column: configuration.
    auto* config = new QVBoxLayout;
    columns->addLayout(config);
    CheckWeight[1] = new QCheckBox("Use Proposed Weight", central);
    CheckWeight[1]->setObjectName("CheckWeight1");
    config->addWidget(CheckWeight[1]);

    QGroupBox* flaps = OptionGroup(central, "FrameFlaps", "Flaps");
    auto* flapsButtons = new QButtonGroup(this);
    OptionFlaps1 = AddOption(flaps, flapsButtons, "OptionFlaps1", "10 Deg.");
    OptionFlaps2 = AddOption(flaps, flapsButtons, "OptionFlaps2", "20 Deg.");
    config->addWidget(flaps);

    QGroupBox* eai = OptionGroup(central, "FrameEAI", "Engine Anti-Ice");
    auto* eaiButtons = new QButtonGroup(this);
    OptionEAI1 = AddOption(eai, eaiButtons, "OptionEAI1", "OFF");
    OptionEAI2 = AddOption(eai, eaiButtons, "OptionEAI2", "Cowl Only");
    OptionEAI3 = AddOption(eai, eaiButtons, "OptionEAI3", "Cowl+Wing");
    config->addWidget(eai);

    QGroupBox* ecs = OptionGroup(central, "FrameRB", "ECS");
    auto* ecsButtons = new QButtonGroup(this);
    OptionRB1 = AddOption(ecs, ecsButtons, "OptionRB1", "ON");
    OptionRB2 = AddOption(ecs, ecsButtons, "OptionRB2", "OFF");
    config->addWidget(ecs);

    QGroupBox* spoilers = OptionGroup(central, "FrameAPR", "Ground Spoilers");
    auto* spoilerButtons = new QButtonGroup(this);
    OptionAPR1 = AddOption(spoilers, spoilerButtons, "OptionAPR1", "Auto");
    OptionAPR2 = AddOption(spoilers, spoilerButtons, "OptionAPR2", "Manual");
    config->addWidget(spoilers);

    QGroupBox* antiSkid = OptionGroup(central, "FrameASK", "Anti-Skid");
    auto* antiSkidButtons = new QButtonGroup(this);
    OptionASK1 = AddOption(antiSkid, antiSkidButtons, "OptionASK1", "ON");
    OptionASK2 = AddOption(antiSkid, antiSkidButtons, "OptionASK2", "OFF");
    config->addWidget(antiSkid);

    config->addWidget(AddRunwayCondition(central));

    CommandGo1 = new QPushButton("Go", central);
    CommandGo1->setObjectName("CommandGo1");
    config->addWidget(CommandGo1);
    config->addStretch();

    // Right column: warning and results.
    auto* results = new QVBoxLayout;
    columns->addLayout(results, 1);
    LabelWarning = new QLabel(central);
    LabelWarning->setObjectName("LabelWarning");
    results->addWidget(LabelWarning);
    auto* boxes = new QHBoxLayout;
    results->addLayout(boxes, 1);
    TextOutputA = ResultBox(central, "TextOutputA", 44);
    TextOutputB = ResultBox(central, "TextOutputB", 30);
    boxes->addWidget(TextOutputA);
    boxes->addWidget(TextOutputB);

    QMenu* options = menuBar()->addMenu("&Options");
    MnuUseStdFpath = options->addAction("Use Standard Flight Path");
    MnuUseStdFpath->setObjectName("MnuUseStdFpath");
    MnuUseStdFpath->setCheckable(true);
    options->addSeparator();
    mnuOptionsSIDperc = options->addAction("SID Gradient (%)");
    mnuOptionsSIDperc->setObjectName("mnuOptionsSIDperc");
    mnuOptionsSIDperc->setCheckable(true);
    mnuOptionsSIDftnm = options->addAction("SID Gradient (ft/nm)");
    mnuOptionsSIDftnm->setObjectName("mnuOptionsSIDftnm");
    mnuOptionsSIDftnm->setCheckable(true);

    // Handlers. The anti-ice buttons, the runway list, the depth box, the check box and the menu items
    // keep CalcState in step; the other option groups are read when they are needed.
    connect(CheckWeight[1], &QCheckBox::toggled, this, [this](bool on) { s_.UseProposedWt = on ? 1 : 0; });
    const std::array<QRadioButton*, 3> eaiOptions{OptionEAI1, OptionEAI2, OptionEAI3};
    for (int code = 0; code < 3; ++code) {
        connect(eaiOptions[code], &QRadioButton::toggled, this, [this, code](bool on) {
            if (on) OnAntiIceSelected(code);
        });
    }
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form1T::OnCombo1Changed);
    connect(TextDepth1, &QLineEdit::textChanged, this, &Form1T::OnDepthChanged);
    connect(MnuUseStdFpath, &QAction::triggered, this, &Form1T::OnUseStdFpathToggled);
    connect(mnuOptionsSIDperc, &QAction::triggered, this, [this] { ChooseSIDunit(true); });
    connect(mnuOptionsSIDftnm, &QAction::triggered, this, [this] { ChooseSIDunit(false); });
    connect(CommandGo1, &QPushButton::clicked, this, &Form1T::OnGo);

    // Open at the size the controls ask for: the platform would otherwise cut a first window to part
    // of the screen and squeeze the input boxes.
    resize(sizeHint());
}

// The load handler: the window takes the recorded position, and every control its default.
void Form1T::FormLoad() {
    move(TwipsToPixels(s_.FormLeft), TwipsToPixels(s_.FormTop));
    const SettingsWindowValues defaults;
    for (int box = 1; box <= 15; ++box) Text1[box]->setText(QString::fromStdString(defaults.takeoffBoxes[box]));
    TextInfo[1]->setText(QString::fromStdString(defaults.takeoffAirport));
    SetUseProposedWeight(defaults.useProposedWeight);
    SelectFlaps(defaults.flaps);
    SelectAntiIce(defaults.takeoffAntiIce);
    SelectECS(defaults.ecs);
    SelectGroundSpoilers(defaults.takeoffSpoilers);
    SelectAntiSkid(defaults.takeoffAntiSkid);
    SelectRunwayCondition(WindowDefaults::RunwayCondition);
    SetDepthText(QString::fromStdString(NumberText(WindowDefaults::ContaminantDepthIn)));
    SetUseStdFlightPath(WindowDefaults::UseStdFlightPath);
    SetObsSIDMode(WindowDefaults::ObsSIDMode);
    ChooseSIDunit(WindowDefaults::SIDunitsPercent);
}

void Form1T::ChooseSIDunit(bool percent) {
    s_.SIDunitsPref = percent;
    AssignSIDoptions();
}

void Form1T::AssignSIDoptions() {
    s_.SIDunitsPct = s_.SIDunitsPref ? 1 : 0;
    mnuOptionsSIDperc->setChecked(s_.SIDunitsPref);
    mnuOptionsSIDftnm->setChecked(!s_.SIDunitsPref);
    SetBox9And10Captions();
}

// Box 9 holds the SID gradient in the unit in force, or the obstacle height; box 10 the altitude the
// SID climb must reach, or the obstacle's distance. With neither, both captions are empty.
void Form1T::SetBox9And10Captions() {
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
    const bool open = twips > FrameSIDClosedTwips;
    for (int box : {9, 10}) {
        Label1[box]->setVisible(open);
        Text1[box]->setVisible(open);
    }
    FrameSID->setFixedHeight(TwipsToPixels(twips));
}

void Form1T::SetObsSIDMode(double mode) {
    if (mode != ObsSIDNone && mode != ObsSIDModeSID && mode != ObsSIDModeObstacle) return;
    s_.ObsSIDMode = mode;
    SetBox9And10Captions();
    SetFrameSIDHeight(mode == ObsSIDNone ? FrameSIDClosedTwips : FrameSIDOpenTwips);
}

void Form1T::SetUseStdFlightPath(int value) {
    MnuUseStdFpath->setChecked(value == 1);
    s_.UseStdFlightPath = static_cast<Integer>(value);
    s_.NonStdFlightPath = value == 1 ? 0 : 1;
}

void Form1T::OnUseStdFpathToggled(bool checked) { SetUseStdFlightPath(checked ? 1 : 0); }

void Form1T::SetUseProposedWeight(bool ticked) {
    CheckWeight[1]->setChecked(ticked);
    s_.UseProposedWt = ticked ? 1 : 0;
}

void Form1T::SelectFlaps(int flapsCode) { (flapsCode == Flaps10 ? OptionFlaps1 : OptionFlaps2)->setChecked(true); }

void Form1T::SelectAntiIce(int eaiCode) {
    const std::array<QRadioButton*, 3> options{OptionEAI1, OptionEAI2, OptionEAI3};
    if (eaiCode < 0 || eaiCode > 2) return;
    options[eaiCode]->setChecked(true);
    OnAntiIceSelected(eaiCode);
}

void Form1T::OnAntiIceSelected(int eaiCode) {
    s_.AntiIce = static_cast<Integer>(eaiCode);
    s_.TOAntiIceSel = static_cast<Integer>(eaiCode);
}

void Form1T::SelectECS(int ecsCode) { (ecsCode == 1 ? OptionRB1 : OptionRB2)->setChecked(true); }

void Form1T::SelectGroundSpoilers(int splCode) { (splCode == 1 ? OptionAPR1 : OptionAPR2)->setChecked(true); }

void Form1T::SelectAntiSkid(int askCode) { (askCode == 1 ? OptionASK1 : OptionASK2)->setChecked(true); }

void Form1T::SelectRunwayCondition(int rwyCond) {
    if (rwyCond < 0 || rwyCond >= RWYcondCount) return;
    Combo1->setCurrentIndex(rwyCond);
    OnCombo1Changed(rwyCond);
}

void Form1T::OnCombo1Changed(int index) {
    if (index < 0) return;
    s_.RWYcond = static_cast<Integer>(index);
    s_.TORWYcondSel = static_cast<Integer>(index);
    TextDepth1->setEnabled(TakesDepth(index));
}

void Form1T::SetDepthText(const QString& text) {
    TextDepth1->setText(text);
    OnDepthChanged(text);
}

void Form1T::OnDepthChanged(const QString& text) { s_.TOContamDepthIn = ParseLenient(text.toStdString()); }

int Form1T::SelectedFlaps() const { return OptionFlaps1->isChecked() ? Flaps10 : Flaps20; }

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
    in.RunwayCondition = Combo1->currentIndex() >= 0 ? Combo1->currentIndex() : s_.TORWYcondSel;
    in.DepthText = TextDepth1->text().toStdString();
    in.ObsSIDMode = s_.ObsSIDMode;
    in.SIDunitsPct = s_.SIDunitsPct;
    return in;
}

void Form1T::Apply(const TakeoffOutcome& outcome) {
    for (int box = 1; box <= 15; ++box) {
        if (outcome.NewBoxText[box]) Text1[box]->setText(QString::fromStdString(*outcome.NewBoxText[box]));
    }
    TextOutputA->setPlainText(BoxText(outcome.OutputA));
    SetTextColour(TextOutputA, QPalette::Text, outcome.OutputAColour);
    TextOutputB->setPlainText(BoxText(outcome.OutputB));
    LabelWarning->setText(QString::fromStdString(outcome.Warning));
    SetTextColour(LabelWarning, QPalette::WindowText, outcome.WarningColour);
    if (outcome.FocusBox1) Text1[1]->setFocus();
}

// "Go": the takeoff run on the window's inputs, shown when it is done.
// Go: the run, what it shows, and the snapshot the takeoff document prints.
void Form1T::OnGo() {
    const TakeoffInputs in = Snapshot();
    const TakeoffOutcome out = RunTakeoff(in, s_);
    Apply(out);
    s_.TODocSnapshot = TakeoffDocSnapshot(in, out, s_);
}
