// The Takeoff window: the takeoff inputs, the option groups, the obstacle/SID frame with its mode
// buttons, the menu bar with the flight-path and SID-unit choices, and the two result boxes. Each
// control's handler keeps CalcState in step with it; the Select/Set methods do what a user's choice
// does, so the settings file can set the controls through them (setting a Qt control from code does
// not run its click handler).
#pragma once

#include "core/state/calc_state.h"
#include "core/takeoff/takeoff_run.h"

#include "entry/forms/form_input_window.h"

#include <array>

class ProgramEnd;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class Form1T : public FormInputWindow {
    Q_OBJECT

public:
    // Creates the window hidden; its load handler places it and gives the controls their defaults.
    Form1T(CalcState& s, ProgramEnd& end, QWidget* parent = nullptr);

    // Controls, named as the rest of the program knows them. Arrays are indexed from 1.
    std::array<QLineEdit*, 16> Text1{};      // boxes 1..15; 11 and 12 hidden
    std::array<QLabel*, 16> Label1{};        // captions of the boxes
    std::array<QLabel*, 16> LabelUnit{};     // unit beside a box, where it has one
    QLabel* Label8 = nullptr;                // temperature unit (LabelUnit[6])
    QLabel* LabelDepth = nullptr;            // caption of the depth box
    std::array<QCheckBox*, 2> CheckWeight{};  // element 1: "Use Proposed Weight"
    QRadioButton* OptionFlaps1 = nullptr;
    QRadioButton* OptionFlaps2 = nullptr;
    QRadioButton* OptionEAI1 = nullptr;
    QRadioButton* OptionEAI2 = nullptr;
    QRadioButton* OptionEAI3 = nullptr;
    QRadioButton* OptionRB1 = nullptr;
    QRadioButton* OptionRB2 = nullptr;
    QRadioButton* OptionAPR1 = nullptr;
    QRadioButton* OptionAPR2 = nullptr;
    QRadioButton* OptionASK1 = nullptr;
    QRadioButton* OptionASK2 = nullptr;
    QGroupBox* FrameSID = nullptr;
    QPushButton* CommandObs = nullptr;
    QPushButton* CommandSid = nullptr;
    QPushButton* CommandNone = nullptr;
    QPushButton* CommandCopyL = nullptr;

    // Menu items of this window's own (the others are the shared ones).
    QAction* mnuFileDatabase = nullptr;
    QAction* mnuFileUpdate = nullptr;
    QAction* mnuAirportsData = nullptr;
    QAction* mnuAirportsUpdate = nullptr;
    QAction* mnuOptionsSIDperc = nullptr;
    QAction* mnuOptionsSIDftnm = nullptr;
    QAction* MnuUseStdFpath = nullptr;

    QLineEdit* Box(int box) const override { return box >= 1 && box <= 15 ? Text1[box] : nullptr; }
    // No minimum until the Weight & Balance window has set the shared one.
    TwipRect MinimumSizeTwips() const override { return {0, 0, s_.FormMinWidth, s_.FormMinHeight}; }

    // The SID unit in force from SIDunitsPref: SIDunitsPct, the two menu check marks and the caption
    // of box 9.
    void AssignSIDoptions();

    // What a user's choice does, for the settings file and the load handler.
    void SetUseProposedWeight(bool ticked);
    void SelectFlaps(int flapsCode);            // 1 or 2
    void SelectAntiIce(int eaiCode);            // 0, 1, 2
    void SelectECS(int ecsCode);                // 1 on, 0 off
    void SelectGroundSpoilers(int splCode);     // 1 auto, 0 manual
    void SelectAntiSkid(int askCode);           // 1 on, 0 off
    void SelectRunwayCondition(int rwyCond);    // list index 0..6
    void SetDepthText(const QString& text);
    void SetObsSIDMode(double mode);            // 0 neither, 1 SID, 2 obstacle; other values change nothing
    void SetUseStdFlightPath(int value);        // menu checked exactly when 1
    void ChooseSIDunit(bool percent);           // SIDunitsPref, then AssignSIDoptions

    // The selections as codes (each group always has one button selected).
    int SelectedFlaps() const;
    int SelectedAntiIce() const;
    int SelectedECS() const;
    int SelectedGroundSpoilers() const;
    int SelectedAntiSkid() const;

    // The controls as the takeoff run reads them, and what a run's outcome shows: rewritten boxes,
    // the result boxes and their colour, the warning and the focus on box 1. The result boxes show
    // line breaks where the texts carry CR LF.
    TakeoffInputs Snapshot() const;
    void Apply(const TakeoffOutcome& outcome);

    // Height of the obstacle/SID frame in twips: 800 hides boxes 9 and 10, 1700 shows them.
    int FrameSIDHeightTwips() const { return frameSIDHeightTwips_; }

private:
    void FormLoad();
    void BuildControls();
    void BuildMenus();
    void OnClear();
    void OnAntiIceSelected(int eaiCode);
    void OnCombo1Changed(int index);
    void OnDepthChanged(const QString& text);
    void OnUseStdFpathToggled(bool checked);
    void OnGo();
    void SetBox9And10Captions();
    void SetFrameSIDHeight(int twips);

    int frameSIDHeightTwips_ = 800;
};
