// The Landing window: the landing inputs, the anti-ice, ground-spoiler and anti-skid groups, the
// runway condition with its depth box and the Vref increment. As on the Takeoff window, each control's
// handler keeps CalcState in step, and the Select/Set methods do what a user's choice does.
#pragma once

#include "core/state/calc_state.h"

#include <QMainWindow>

#include <array>

class ProgramEnd;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class Form1L : public QMainWindow {
    Q_OBJECT

public:
    // Creates the window hidden; its load handler places it and gives the controls their defaults.
    Form1L(CalcState& s, ProgramEnd& end, QWidget* parent = nullptr);

    std::array<QLineEdit*, 10> Text1{};    // boxes 1..9
    std::array<QLabel*, 10> Label1{};      // captions of the boxes
    std::array<QLineEdit*, 2> TextInfo{};  // element 1: airport name and location
    QLabel* LabelIdent1 = nullptr;
    QRadioButton* OptionEAI1 = nullptr;
    QRadioButton* OptionEAI2 = nullptr;
    QRadioButton* OptionEAI3 = nullptr;
    QRadioButton* OptionSPL1 = nullptr;
    QRadioButton* OptionSPL2 = nullptr;
    QRadioButton* OptionASK1 = nullptr;
    QRadioButton* OptionASK2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* ComboVref = nullptr;
    QLineEdit* TextDepth1 = nullptr;

    void SelectAntiIce(int eaiCode);          // 0, 1, 2
    void SelectGroundSpoilers(int splCode);   // 1 auto, 0 manual
    void SelectAntiSkid(int askCode);         // 1 on, 0 off
    void SelectRunwayCondition(int rwyCond);  // list index 0..6
    void SelectVrefIndex(int index);          // 0, 1, 2: Vref + 0, 5, 10 kt
    void SetDepthText(const QString& text);

signals:
    // The user closed the window; it is hidden now, and the program decides whether that ends it.
    void ClosedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormLoad();
    void BuildControls();
    void OnAntiIceSelected(int eaiCode);
    void OnGroundSpoilersSelected(int splCode);
    void OnAntiSkidSelected(int askCode);
    void OnCombo1Changed(int index);
    void OnComboVrefChanged(int index);
    void OnDepthChanged(const QString& text);

    CalcState& s_;
    ProgramEnd& end_;
};
