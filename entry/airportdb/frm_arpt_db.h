// The airport look-up window: search by identifier, the airport report, the list of runway ends, and
// the hand-over of the chosen end to the input window that CurrentMode names. The window blocks its
// caller while it is open; "Done" keeps what was handed over, "Cancel" (also Escape) puts back what
// the caller's boxes held when it opened, and with them the results and the warning that a
// hand-over emptied.
#pragma once

#include "core/state/calc_state.h"
#include "entry/forms/form_input_window.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <optional>

class Form1L;
class Form1T;
class MessageBoxes;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

class FrmArptDB : public QDialog {
    Q_OBJECT

public:
    // Creates the window for the input window CurrentMode names ("Takeoff": `takeoff`, "Landing":
    // `landing`) and runs its load: caption, identifier, place beside the caller, height, and the
    // caller's boxes saved for Cancel.
    FrmArptDB(CalcState& s, Form1T* takeoff, Form1L* landing, MessageBoxes& messages);

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CmndFind = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* CmndDone = nullptr;
    QPushButton* CmndCancel = nullptr;
    QTextEdit* RTBox1 = nullptr;

    // "Search": the search, the report, the highlight and the runway list.
    void Search();
    // Bold blue identifier in the first report line.
    void ObojiID();
    void UpdateCombo1();
    // Hands the end at list place `I` (from 1) over to the caller's boxes.
    void DoThisRunway(int I);
    // Window height: 7000 twips for 0, else down to the bottom of the screen's work area.
    void RecalcHeight(int Izbor);
    void Done();
    void Cancel();
    void PutBackCallerBoxes();

    // The screen's work-area height in twips, the height rule's reference.
    int WorkAreaHeightTwips() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Escape: as Cancel

private:
    // The caller's boxes that a hand-over fills, in the order elevation, heading, length, slope,
    // airport; then clearway and stopway (Takeoff window only).
    struct CallerBoxes {
        FormInputWindow* window = nullptr;
        std::array<QLineEdit*, 5> boxes{};
        QLineEdit* clearway = nullptr;
        QLineEdit* stopway = nullptr;
    };
    CallerBoxes Caller() const;
    void Load();

    CalcState& s_;
    QPointer<Form1T> takeoff_;
    QPointer<Form1L> landing_;
    MessageBoxes& messages_;
    QString savedClearway_;
    QString savedStopway_;
    // The caller's results as they stood before the first hand-over emptied them; nothing until then.
    std::optional<FormInputWindow::ShownResults> savedResults_;
    bool closing_ = false;
};

// Opens the look-up for the input window CurrentMode names, shown in front of it and blocking it;
// the window deletes itself when it closes.
FrmArptDB* OpenAirportLookup(CalcState& s, Form1T* takeoff, Form1L* landing, MessageBoxes& messages);
