// The Landing window: the landing inputs, the anti-ice, ground-spoiler and anti-skid groups, the
// runway condition with its depth box and the Vref increment. As on the Takeoff window, each control's
// handler keeps CalcState in step, and the Select/Set methods do what a user's choice does.
#pragma once

#include "core/state/calc_state.h"
#include "landing/landing_run.h"

#include "entry/forms/form_input_window.h"

#include <array>

class ProgramEnd;
class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class Form1L : public FormInputWindow {
    Q_OBJECT

public:
    // Creates the window hidden; its load handler places it and gives the controls their defaults.
    Form1L(CalcState& s, ProgramEnd& end, QWidget* parent = nullptr);

    std::array<QLineEdit*, 10> Text1{};    // boxes 1..9
    std::array<QLabel*, 10> Label1{};      // captions of the boxes
    QRadioButton* OptionEAI1 = nullptr;
    QRadioButton* OptionEAI2 = nullptr;
    QRadioButton* OptionEAI3 = nullptr;
    QRadioButton* OptionSPL1 = nullptr;
    QRadioButton* OptionSPL2 = nullptr;
    QRadioButton* OptionASK1 = nullptr;
    QRadioButton* OptionASK2 = nullptr;
    QComboBox* ComboVref = nullptr;

    void SelectAntiIce(int eaiCode);          // 0, 1, 2
    void SelectGroundSpoilers(int splCode);   // 1 auto, 0 manual
    void SelectAntiSkid(int askCode);         // 1 on, 0 off
    void SelectRunwayCondition(int rwyCond);  // list index 0..6
    void SelectVrefIndex(int index);          // 0, 1, 2: Vref + 0, 5, 10 kt
    void SetDepthText(const QString& text);

    // The landing run: "Go", the warning and the two result boxes. Snapshot is the window as the run
    // reads it; Apply shows a run's outcome (rewritten boxes, result texts and colours, the warning
    // with its colour and font, the focus on box 1). The result boxes show line breaks where the texts
    // carry CR LF; the run's texts are never read back from them.
    QPushButton* CommandGo1 = nullptr;
    QLabel* LabelWarning = nullptr;
    QPlainTextEdit* TextOutputA = nullptr;
    QPlainTextEdit* TextOutputB = nullptr;
    LandingInputs Snapshot() const;
    void Apply(const LandingOutcome& outcome);

private:
    void BuildRunControls(QWidget* central, QBoxLayout* config, QBoxLayout* columns);
    void OnGo();
    void FormLoad();
    void BuildControls();
    void OnAntiIceSelected(int eaiCode);
    void OnGroundSpoilersSelected(int splCode);
    void OnAntiSkidSelected(int askCode);
    void OnCombo1Changed(int index);
    void OnComboVrefChanged(int index);
    void OnDepthChanged(const QString& text);

};
