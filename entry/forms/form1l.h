// The Landing window: the landing inputs, the anti-ice, ground-spoiler and anti-skid groups, the
// runway condition with its depth box, the Vref increment, and the menu bar. As on the Takeoff
// window, each control's handler keeps CalcState in step, and the Select/Set methods do what a
// user's choice does.
#pragma once

#include "core/state/calc_state.h"
#include "landing/landing_run.h"

#include "entry/forms/form_input_window.h"

#include <array>

class ProgramEnd;
class QAction;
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
    std::array<QLabel*, 10> Label1{};      // captions of the boxes; element 0 that of ComboVref
    std::array<QLabel*, 10> LabelUnit{};   // unit beside a box, where it has one
    QLabel* Label7 = nullptr;              // altimeter unit (LabelUnit[5])
    QLabel* Label8 = nullptr;              // temperature unit (LabelUnit[6])
    QLabel* LabelInches1 = nullptr;        // caption of the depth box
    QRadioButton* OptionEAI1 = nullptr;
    QRadioButton* OptionEAI2 = nullptr;
    QRadioButton* OptionEAI3 = nullptr;
    QRadioButton* OptionSPL1 = nullptr;
    QRadioButton* OptionSPL2 = nullptr;
    QRadioButton* OptionASK1 = nullptr;
    QRadioButton* OptionASK2 = nullptr;
    QComboBox* ComboVref = nullptr;
    QPushButton* CommandCopyT = nullptr;

    // Menu items of this window's own (the others are the shared ones); the options menu is hidden.
    QAction* mnuFileData = nullptr;
    QAction* mnuFileUpdates = nullptr;
    QAction* mnuAirportsData = nullptr;
    QAction* mnuAirportsUpdates = nullptr;
    QAction* mnuOptions = nullptr;

    QLineEdit* Box(int box) const override { return box >= 1 && box <= 9 ? Text1[box] : nullptr; }
    // A fixed minimum of its own.
    TwipRect MinimumSizeTwips() const override { return {0, 0, 10185, 9000}; }

    void SelectAntiIce(int eaiCode);          // 0, 1, 2
    void SelectGroundSpoilers(int splCode);   // 1 auto, 0 manual
    void SelectAntiSkid(int askCode);         // 1 on, 0 off
    void SelectRunwayCondition(int rwyCond);  // list index 0..6
    void SelectVrefIndex(int index);          // 0, 1, 2: Vref + 0, 5, 10 kt
    void SetDepthText(const QString& text);

    // The landing run behind "Go" (CommandGo1 of the shared base). Snapshot is the window as the run
    // reads it; Apply shows a run's outcome (rewritten boxes, result texts and colours, the warning
    // with its colour and font, the focus on box 1). The result boxes show line breaks where the texts
    // carry CR LF; the run's texts are never read back from them.
    LandingInputs Snapshot() const;
    void Apply(const LandingOutcome& outcome);

private:
    void OnGo();
    void FormLoad() override;
    void BuildControls();
    void BuildMenus();
    void OnClear();
    void OnAntiIceSelected(int eaiCode);
    void OnGroundSpoilersSelected(int splCode);
    void OnAntiSkidSelected(int askCode);
    void OnCombo1Changed(int index);
    void OnComboVrefChanged(int index);
    void OnDepthChanged(const QString& text);
    void OnAltimeterChanged(const QString& text);
};
