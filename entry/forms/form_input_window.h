// What the Takeoff and Landing windows share: the identification strip with the airport box, the
// option groups, the runway-condition list with its depth box, and closing by hiding (the program then
// decides whether closing this window ends it).
#pragma once

#include "core/state/calc_state.h"

#include <QMainWindow>

#include <array>

class ProgramEnd;
class QButtonGroup;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class FormInputWindow : public QMainWindow {
    Q_OBJECT

public:
    QLabel* LabelIdent1 = nullptr;
    std::array<QLineEdit*, 2> TextInfo{};  // element 1: airport name and location
    QComboBox* Combo1 = nullptr;           // runway condition, in RWYcondCode order
    QLineEdit* TextDepth1 = nullptr;       // contaminant depth (in)

signals:
    // The user closed the window; it is hidden now, and the program decides whether that ends it.
    void ClosedByUser();

protected:
    FormInputWindow(CalcState& s, ProgramEnd& end, QWidget* parent);

    void closeEvent(QCloseEvent* event) override;

    // The identification label and the airport box, in the first two rows of the input grid.
    void AddIdentification(QWidget* central, QGridLayout* inputs);
    // The runway-condition group: the list of the seven conditions and the depth box below it.
    QGroupBox* AddRunwayCondition(QWidget* central);

    static QGroupBox* OptionGroup(QWidget* parent, const char* name, const char* caption);
    static QRadioButton* AddOption(QGroupBox* group, QButtonGroup* buttons, const char* name, const char* caption);

    CalcState& s_;
    ProgramEnd& end_;
};
