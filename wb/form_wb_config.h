// The W&B configuration editor: a window without a title bar over the Weight & Balance window, in
// which the user sets the BOW and its arm, the numbers of seat and baggage stations in use and the
// name and arm of every station. The W&B window takes no input while the editor is open. Save
// writes the configuration in use and has the W&B window read it again and lay itself out; Cancel
// writes nothing and puts back what Enter stored. The rules live in wb/wb_config_editor.h; this
// class shows the boxes and applies what the rules return.
#pragma once

#include "core/state/calc_state.h"
#include "wb/wb_config_editor.h"
#include "wb/wb_config_file.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class Form1WB;
class MessageBoxes;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FormWBconfig : public QWidget {
    Q_OBJECT

public:
    // Creates the editor hidden over `wb` at its position, reading the installation's template.
    FormWBconfig(CalcState& s, MessageBoxes& messages, Form1WB& wb);
    ~FormWBconfig() override;

    // Controls, named as the rest of the program knows them. Station arrays are indexed from 1.
    QLabel* LabelTitle = nullptr;
    QPushButton* CommandCancel = nullptr;
    QPushButton* CommandDone = nullptr;  // "Save"
    QGroupBox* FrameBOW = nullptr;
    QLabel* LabelBOW = nullptr;
    QLabel* LabelBOWarm = nullptr;
    QLineEdit* TextBOW = nullptr;
    QLineEdit* TextBOWarm = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Text2 = nullptr;  // seats in use
    QLineEdit* Text1 = nullptr;  // baggage areas in use
    QGroupBox* FrameLoad1 = nullptr;
    QLabel* Label6 = nullptr;
    std::array<QLabel*, 25> LabelSeat1{};
    std::array<QLineEdit*, 25> NameSeat1{};
    std::array<QLineEdit*, 25> TextSeat1{};  // seat arms
    QGroupBox* FrameBags1 = nullptr;
    QLabel* Label9 = nullptr;
    std::array<QLabel*, 11> LabelBagg1{};
    std::array<QLineEdit*, 11> NameBagg1{};
    std::array<QLineEdit*, 11> TextBagg1{};  // baggage arms

    // The template "WBconfig.txt" into the boxes (a missing file is passed over).
    void LoadWBsettings();
    // What a configuration fill writes into the editor.
    void ShowFill(const WBFillTexts& fill);
    // The station names and arms may be changed (configuration 1) or not (configuration 2).
    void SetStationsEnabled(bool enabled);
    // The values Cancel puts back, as they stand now.
    void HoldForCancel();

    WBConfigEditorInputs Snapshot() const;
    std::optional<WBCBox> BoxOf(const QObject* widget) const;
    QLineEdit* WidgetOf(WBCBox box) const;
    // Moves the focus as the key does from `box`; a box that cannot take the focus leaves it.
    void MoveFocus(WBCBox box, WBMoveKey key);

    // The W&B window after a Save: its results emptied, then read again and laid out.
    void UpdateFormWB();

private:
    void BuildControls();
    void FormLoad();
    void OnSave();
    void OnCancel();
    void Close();

    CalcState& s_;
    MessageBoxes& messages_;
    Form1WB& wb_;
    WBConfigHeld held_{};
    QObject* keys_ = nullptr;
};

// "W&&B &Configuration" of the W&B window: the loading shown is written into the configuration file
// first (so nothing typed is lost), then the configuration in use fills the W&B window and the editor
// (created when `editor` is null), the W&B window is disabled and the editor shown. When the loading
// cannot be written the message says so and the editor does not open. Returns the editor, or null.
FormWBconfig* OpenWBconfig(Form1WB& wb, CalcState& s, MessageBoxes& messages, QPointer<FormWBconfig> editor);
