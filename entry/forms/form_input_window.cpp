#include "entry/forms/form_input_window.h"

#include "core/state/codes.h"
#include "platform/program_end.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

FormInputWindow::FormInputWindow(CalcState& s, ProgramEnd& end, QWidget* parent)
    : QMainWindow(parent), s_(s), end_(end) {}

void FormInputWindow::AddIdentification(QWidget* central, QGridLayout* inputs) {
    LabelIdent1 = new QLabel(central);
    LabelIdent1->setObjectName("LabelIdent1");
    inputs->addWidget(LabelIdent1, 0, 0, 1, 2);
    TextInfo[1] = new QLineEdit(central);
    TextInfo[1]->setObjectName("TextInfo1");
    inputs->addWidget(TextInfo[1], 1, 0, 1, 2);
}

QGroupBox* FormInputWindow::AddRunwayCondition(QWidget* central) {
    QGroupBox* runway = OptionGroup(central, "FrameRWYcond", "Runway Condition");
    Combo1 = new QComboBox(runway);
    Combo1->setObjectName("Combo1");
    for (const char* name : RWYcondNames) Combo1->addItem(QString::fromUtf8(name));
    runway->layout()->addWidget(Combo1);
    runway->layout()->addWidget(new QLabel("Contaminant Depth (in)", runway));
    TextDepth1 = new QLineEdit(runway);
    TextDepth1->setObjectName("TextDepth1");
    runway->layout()->addWidget(TextDepth1);
    return runway;
}

QGroupBox* FormInputWindow::OptionGroup(QWidget* parent, const char* name, const char* caption) {
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(name);
    new QVBoxLayout(group);
    return group;
}

QRadioButton* FormInputWindow::AddOption(QGroupBox* group, QButtonGroup* buttons, const char* name,
                                         const char* caption) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), group);
    button->setObjectName(name);
    buttons->addButton(button);
    group->layout()->addWidget(button);
    return button;
}

void FormInputWindow::closeEvent(QCloseEvent* event) {
    if (end_.Ending()) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
    emit ClosedByUser();
}
