// The terms of use. FormLicence is shown at start-up until the user asks not to see it again:
// agreeing leads on to the splash; not agreeing ends the program at once, without writing the settings
// file. FormLicence2 shows the same text from the Help menus, for reading only.
#pragma once

#include "core/state/calc_state.h"

#include <QWidget>

#include <functional>

class ProgramEnd;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The controls both windows share, at the places of the start-up window less (dx, dy) twips: the
// reading window has them 100 twips further to the left and 90 further up.
class TermsWindow : public QWidget {
    Q_OBJECT

public:
    QLabel* Label5 = nullptr;  // "Ver: " + version
    QLabel* Label4 = nullptr;  // the maker's name
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;  // the terms
    QLabel* Label2 = nullptr;         // the copying warning
    QLabel* Label3 = nullptr;         // pressing "Yes, I Agree" binds the user
    QPushButton* Command1 = nullptr;  // "Yes, I Agree"
    QPushButton* Command2 = nullptr;  // "No, I Do Not Agree"
    QCheckBox* Check1 = nullptr;      // "Do not show this form again"

protected:
    TermsWindow(const CalcState& s, int dx, int dy, Qt::WindowFlags flags, QWidget* parent);
};

class FormLicence : public TermsWindow {
    Q_OBJECT

public:
    // `showSplash` opens the splash window; it runs when the user agrees.
    FormLicence(CalcState& s, ProgramEnd& end, std::function<void()> showSplash, QWidget* parent = nullptr);

protected:
    // Closing the window without an answer is taken as not agreeing; otherwise the program would go
    // on running with no window open.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Agree();
    void Disagree();

    CalcState& s_;
    ProgramEnd& end_;
    std::function<void()> showSplash_;
    bool agreed_ = false;
};

class FormLicence2 : public TermsWindow {
    Q_OBJECT

public:
    explicit FormLicence2(const CalcState& s, QWidget* parent = nullptr);
};
