#include "entry/forms/form1l.h"

#include "core/app/settings_file.h"
#include "core/state/codes.h"
#include "core/state/number_text.h"
#include "platform/program_end.h"
#include "platform/twips.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char* const BoxCaptions[10] = {
    "",
    "Field Elevation (ft)",
    "Runway Heading (deg)",
    "Runway Length (ft)",
    "Runway Slope (%)",
    "Altimeter Setting (in-Hg / hPa)",
    "Temperature (deg C)",
    "Wind Direction (deg)",
    "Wind Speed (Kts)",
    "Landing Weight (lb)",
};

const char* const VrefNames[3] = {"Vref+0 Kts", "Vref+5 Kts", "Vref+10 Kts"};

}  // namespace

Form1L::Form1L(CalcState& s, ProgramEnd& end, QWidget* parent) : FormInputWindow(s, end, parent) {
    setObjectName("Form1L");
    BuildControls();
    FormLoad();
}

void Form1L::BuildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QHBoxLayout(central);

    auto* inputs = new QGridLayout;
    columns->addLayout(inputs);
    AddIdentification(central, inputs);
    for (int box = 1; box <= 9; ++box) {
        Label1[box] = new QLabel(QString::fromUtf8(BoxCaptions[box]), central);
        Label1[box]->setObjectName(QString("Label1_%1").arg(box));
        Text1[box] = new QLineEdit(central);
        Text1[box]->setObjectName(QString("Text1_%1").arg(box));
        inputs->addWidget(Label1[box], box + 1, 0);
        inputs->addWidget(Text1[box], box + 1, 1);
    }
    inputs->setRowStretch(11, 1);

    auto* config = new QVBoxLayout;
    columns->addLayout(config);
    QGroupBox* eai = OptionGroup(central, "FrameEAI", "Engine Anti-Ice");
    auto* eaiButtons = new QButtonGroup(this);
    OptionEAI1 = AddOption(eai, eaiButtons, "OptionEAI1", "OFF");
    OptionEAI2 = AddOption(eai, eaiButtons, "OptionEAI2", "ON");
    OptionEAI3 = AddOption(eai, eaiButtons, "OptionEAI3", "Cowl+Wing");
    config->addWidget(eai);

    QGroupBox* spoilers = OptionGroup(central, "FrameSPL", "Ground Spoilers");
    auto* spoilerButtons = new QButtonGroup(this);
    OptionSPL1 = AddOption(spoilers, spoilerButtons, "OptionSPL1", "AUTO");
    OptionSPL2 = AddOption(spoilers, spoilerButtons, "OptionSPL2", "Manual");
    config->addWidget(spoilers);

    QGroupBox* antiSkid = OptionGroup(central, "FrameASK", "Anti-Skid");
    auto* antiSkidButtons = new QButtonGroup(this);
    OptionASK1 = AddOption(antiSkid, antiSkidButtons, "OptionASK1", "ON");
    OptionASK2 = AddOption(antiSkid, antiSkidButtons, "OptionASK2", "OFF");
    config->addWidget(antiSkid);

    config->addWidget(AddRunwayCondition(central));

    ComboVref = new QComboBox(central);
    ComboVref->setObjectName("ComboVref");
    for (const char* name : VrefNames) ComboVref->addItem(name);
    config->addWidget(ComboVref);
    BuildRunControls(central, config, columns);
    config->addStretch();

    const std::array<QRadioButton*, 3> eaiOptions{OptionEAI1, OptionEAI2, OptionEAI3};
    for (int code = 0; code < 3; ++code) {
        connect(eaiOptions[code], &QRadioButton::toggled, this, [this, code](bool on) {
            if (on) OnAntiIceSelected(code);
        });
    }
    connect(OptionSPL1, &QRadioButton::toggled, this, [this](bool on) { if (on) OnGroundSpoilersSelected(1); });
    connect(OptionSPL2, &QRadioButton::toggled, this, [this](bool on) { if (on) OnGroundSpoilersSelected(0); });
    connect(OptionASK1, &QRadioButton::toggled, this, [this](bool on) { if (on) OnAntiSkidSelected(1); });
    connect(OptionASK2, &QRadioButton::toggled, this, [this](bool on) { if (on) OnAntiSkidSelected(0); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form1L::OnCombo1Changed);
    connect(ComboVref, &QComboBox::currentIndexChanged, this, &Form1L::OnComboVrefChanged);
    connect(TextDepth1, &QLineEdit::textChanged, this, &Form1L::OnDepthChanged);
}

// The load handler: the window takes the recorded position, and every control its default.
void Form1L::FormLoad() {
    move(TwipsToPixels(s_.FormLeft), TwipsToPixels(s_.FormTop));
    const SettingsWindowValues defaults;
    for (int box = 1; box <= 9; ++box) Text1[box]->setText(QString::fromStdString(defaults.landingBoxes[box]));
    TextInfo[1]->setText(QString::fromStdString(defaults.landingAirport));
    SelectAntiIce(WindowDefaults::LandingAntiIce);
    SelectGroundSpoilers(WindowDefaults::LandingSpoilers);
    SelectAntiSkid(WindowDefaults::LandingAntiSkid);
    SelectRunwayCondition(WindowDefaults::RunwayCondition);
    SelectVrefIndex(WindowDefaults::VrefIncrKts / 5);
    SetDepthText(QString::fromStdString(NumberText(WindowDefaults::ContaminantDepthIn)));
}

void Form1L::SelectAntiIce(int eaiCode) {
    const std::array<QRadioButton*, 3> options{OptionEAI1, OptionEAI2, OptionEAI3};
    if (eaiCode < 0 || eaiCode > 2) return;
    options[eaiCode]->setChecked(true);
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
    if (rwyCond < 0 || rwyCond >= RWYcondCount) return;
    Combo1->setCurrentIndex(rwyCond);
    OnCombo1Changed(rwyCond);
}

void Form1L::OnCombo1Changed(int index) {
    if (index < 0) return;
    s_.RWYcond = static_cast<Integer>(index);
    s_.LDRWYcondSel = static_cast<Integer>(index);
    TextDepth1->setEnabled(TakesDepth(index));
}

void Form1L::SelectVrefIndex(int index) {
    if (index < 0 || index > 2) return;
    ComboVref->setCurrentIndex(index);
    OnComboVrefChanged(index);
}

void Form1L::OnComboVrefChanged(int index) {
    if (index < 0) return;
    s_.VrefIncrKts = 5.0 * index;
}

void Form1L::SetDepthText(const QString& text) {
    TextDepth1->setText(text);
    OnDepthChanged(text);
}

void Form1L::OnDepthChanged(const QString& text) { s_.LDContamDepthIn = ParseLenient(text.toStdString()); }

// "Go" below the configuration, and the warning above the two result boxes in a column of their own.
// The result boxes are read-only, in a bold fixed-pitch font so that the result columns line up.
void Form1L::BuildRunControls(QWidget* central, QBoxLayout* config, QBoxLayout* columns) {
    CommandGo1 = new QPushButton("Go", central);
    CommandGo1->setObjectName("CommandGo1");
    config->addWidget(CommandGo1);
    connect(CommandGo1, &QPushButton::clicked, this, &Form1L::OnGo);

    auto* results = new QVBoxLayout;
    columns->addLayout(results, 1);
    LabelWarning = new QLabel(central);
    LabelWarning->setObjectName("LabelWarning");
    results->addWidget(LabelWarning);
    auto* boxes = new QHBoxLayout;
    results->addLayout(boxes, 1);
    QFont resultFont("Courier New");
    resultFont.setStyleHint(QFont::TypeWriter);
    resultFont.setFixedPitch(true);
    resultFont.setPointSizeF(11.25);
    resultFont.setBold(true);
    const auto resultBox = [&](const char* name, int widthChars) {
        auto* box = new QPlainTextEdit(central);
        box->setObjectName(name);
        box->setReadOnly(true);
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setFont(resultFont);
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(widthChars, QChar('0'))) + 24);
        box->setMinimumHeight(box->fontMetrics().lineSpacing() * 16);
        boxes->addWidget(box);
        return box;
    };
    TextOutputA = resultBox("TextOutputA", 40);
    TextOutputB = resultBox("TextOutputB", 34);

    // Open at the size the controls ask for, so that the result boxes do not squeeze the input boxes.
    resize(sizeHint());
}
