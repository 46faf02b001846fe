// The terms-of-use window shown at start-up until the user asks not to see it again. Agreeing leads
// on to the splash; not agreeing ends the program at once, without writing the settings file.
#pragma once

#include "core/state/calc_state.h"

#include <QWidget>

#include <functional>

class ProgramEnd;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;

class FormLicence : public QWidget {
    Q_OBJECT

public:
    // `showSplash` opens the splash window; it runs when the user agrees.
    FormLicence(CalcState& s, ProgramEnd& end, std::function<void()> showSplash, QWidget* parent = nullptr);

    QPlainTextEdit* TextTerms = nullptr;
    QCheckBox* CheckDontShow = nullptr;  // "Do not show this form again"
    QPushButton* CommandAgree = nullptr;     // "Yes, I Agree"
    QPushButton* CommandDisagree = nullptr;  // "No, I Do Not Agree"

protected:
    // Closing the window without an answer is taken as not agreeing; otherwise the program would go
    // on running with no window open.
    void closeEvent(QCloseEvent* event) override;

private:
    void Agree();
    void Disagree();

    CalcState& s_;
    ProgramEnd& end_;
    std::function<void()> showSplash_;
    bool agreed_ = false;
};
