/*
 * Builds and runs the W&B configuration editor, a frameless tool window over the W&B window, with
 * every position given in twips. The rules are called from here and their results applied:
 * EditorKeys passes Enter and the arrow keys to StoreOnEnter and WBConfigFocusMove, and a per-box
 * guard checks typed characters with FilterWBConfigKeyChar. OpenWBconfig first saves the W&B
 * loading, then fills both windows, calls HoldForCancel, disables the W&B window and shows the
 * editor. Save (SaveWBConfig) and Cancel (RestoreOnCancel) share the CalcState and the held
 * values, and both re-enable the W&B window before the editor deletes itself.
 */
#include "wb/form_wb_config.h"

#include "platform/inserted_text.h"
#include "platform/message_box.h"
#include "platform/named_font.h"
#include "platform/twips.h"
#include "wb/form1wb.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// The editor's background, used both by the window palette and by each frame's style sheet, so the
// frames and their captions blend with the window.
const QColor EditorBackground(210, 213, 206);
const QColor ButtonFace(252, 251, 216);

// Every geometry in this file is given in twips; this converts it to pixels at one place.
int Px(long twips) { return TwipsToPixels(twips); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

void Place(QWidget* w, long left, long top, long width, long height) {
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// For labels, whose width comes from their text: only the top-left corner is given in twips.
void PlaceAt(QWidget* w, long left, long top) {
    w->adjustSize();
    w->move(Px(left), Px(top));
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setFont(NamedFont("MS Sans Serif", 9.75, true));
    // The top margin leaves room above the border for the caption, and the caption's own
    // background covers the border line behind it.
    frame->setStyleSheet(QString("QGroupBox { background-color: %1; border: 1px solid #a0a0a0; margin-top: 8px; }"
                                 "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                                 " left: 6px; padding: 0px 2px; color: blue; background-color: %1; }")
                             .arg(EditorBackground.name()));
    return frame;
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, double points, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(NamedFont("MS Sans Serif", points, bold));
    return label;
}

QLineEdit* Box(QWidget* parent, const QString& name, double points, bool bold, bool rightAligned) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(NamedFont("MS Sans Serif", points, bold));
    if (rightAligned) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // One row of text high: the frame's own padding would cut the letters.
    box->setTextMargins(1, 0, 2, 0);
    box->setStyleSheet("QLineEdit { padding: 0px; }");
    return box;
}

// Null-tolerant because WidgetOf returns null for an index out of range; hidden or disabled boxes
// are refused as well.
bool CanTakeFocus(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// An empty optional leaves the box as it is, while an empty string still clears it.
void SetIf(QLineEdit* box, const std::optional<std::string>& text) {
    if (text) box->setText(Q(*text));
}

// The keys of the editor's boxes: the character filter, Enter (which stores the BOW, its arm and
// the counts) and the Up and Down arrows, and the whole text selected when a box gets the focus.
class EditorKeys : public QObject {
public:
    // The form is the QObject parent, but the destructor deletes the filter earlier than Qt's
    // child cleanup would.
    EditorKeys(FormWBconfig* form, CalcState& s) : QObject(form), form_(form), s_(s) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Any object BoxOf does not know gets its events unchanged.
        const std::optional<WBCBox> found = form_->BoxOf(watched);
        if (!found) return false;
        // Every widget BoxOf recognises is a QLineEdit, so the cast follows from the lookup.
        auto* edit = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn) {
            // After the focus change, so that the mouse press that gave the focus does not undo it.
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Both the main Enter key and the keypad Enter key store the box, and the event is
        // consumed so the box itself never handles it.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            StoreOnEnter(*found, edit->text().toStdString(), s_);
            form_->MoveFocus(*found, WBMoveKey::Enter);
            return true;
        }
        // The arrows are consumed as well, so they move between boxes and not the cursor inside
        // the box.
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            form_->MoveFocus(*found, key->key() == Qt::Key_Up ? WBMoveKey::Up : WBMoveKey::Down);
            return true;
        }
        // The characters a key enters pass the box's rule in the box's own guard.
        return false;
    }

private:
    FormWBconfig* form_;
    CalcState& s_;
};

// The number shown beside a station: two blanks before the numbers 1 to 9.
QString StationNumber(int i) { return i < 10 ? QString("  %1").arg(i) : QString::number(i); }

}  // namespace

// The editor is a Qt::Tool child of the W&B window, so it stays above that window; the controls
// must exist before FormLoad fills them.
FormWBconfig::FormWBconfig(CalcState& s, MessageBoxes& messages, Form1WB& wb)
    : QWidget(&wb, Qt::Tool | Qt::FramelessWindowHint), s_(s), messages_(messages), wb_(wb) {
    setObjectName("FormWBconfig");
    BuildControls();
    FormLoad();
}

// The key handling goes first: the boxes see focus events while the window's children go down, and
// by then the window is no longer one.
FormWBconfig::~FormWBconfig() { delete keys_; }

void FormWBconfig::BuildControls() {
    QPalette p = palette();
    p.setColor(QPalette::Window, EditorBackground);
    setPalette(p);
    // Without auto-fill, a plain QWidget does not paint the palette's Window colour.
    setAutoFillBackground(true);

    LabelTitle = Caption(this, "LabelTitle", QString(), 12, true);
    LabelTitle->setStyleSheet("QLabel { color: red; }");
    Place(LabelTitle, 300, 120, 5745, 375);
    CommandCancel = new QPushButton("Cancel", this);
    CommandCancel->setObjectName("CommandCancel");
    CommandDone = new QPushButton("Save", this);
    CommandDone->setObjectName("CommandDone");
    for (QPushButton* b : {CommandCancel, CommandDone}) {
        b->setFont(NamedFont("MS Sans Serif", 8.25, false));
        b->setStyleSheet(QString("QPushButton { background: %1; border: 1px solid gray; }"
                                 "QPushButton:focus { border: 2px solid black; }")
                             .arg(ButtonFace.name()));
        // With autoDefault, Enter on a focused button presses it.
        b->setAutoDefault(true);
    }
    Place(CommandCancel, 5000, 150, 975, 315);
    Place(CommandDone, 6000, 150, 975, 315);

    FrameBOW = Frame(this, "FrameBOW", "B.O.W. Info.");
    LabelBOW = Caption(FrameBOW, "LabelBOW", "B.O.W.    (lb)", 8.25, true);
    LabelBOWarm = Caption(FrameBOW, "LabelBOWarm", "B.O.W. Arm (in)", 8.25, true);
    TextBOW = Box(FrameBOW, "TextBOW", 8.25, true, true);
    TextBOWarm = Box(FrameBOW, "TextBOWarm", 8.25, true, true);
    PlaceAt(LabelBOW, 90, 300);
    PlaceAt(LabelBOWarm, 90, 630);
    Place(TextBOW, 1500, 220, 1100, 325);
    Place(TextBOWarm, 1500, 550, 1100, 325);

    Frame1 = Frame(this, "Frame1", "Number of Stations");
    Label3 = Caption(Frame1, "Label3", "Number of Seats (including pilots)....", 8.25, true);
    Label4 = Caption(Frame1, "Label4", "(Max. 24)", 8.25, true);
    Label2 = Caption(Frame1, "Label2", "Number of Baggage Areas.................", 8.25, true);
    Label5 = Caption(Frame1, "Label5", "(Max. 10)", 8.25, true);
    Text2 = Box(Frame1, "Text2", 8.25, true, true);
    Text1 = Box(Frame1, "Text1", 8.25, true, true);
    PlaceAt(Label3, 45, 255);
    PlaceAt(Label4, 4300, 250);
    PlaceAt(Label2, 45, 580);
    PlaceAt(Label5, 4300, 600);
    Place(Text2, 3250, 240, 900, 325);
    Place(Text1, 3250, 550, 900, 325);

    FrameLoad1 = Frame(this, "FrameLoad1", "Seat-Stations: Names and Arms");
    Label6 = Caption(FrameLoad1, "Label6", "Enter a label for each seat station and its CG arm in inches:", 8.25, true);
    PlaceAt(Label6, 420, 240);
    FrameBags1 = Frame(this, "FrameBags1", "Baggage-Stations: Names and Arms");
    Label9 = Caption(FrameBags1, "Label9", "Enter a label for each baggage area and its CG arm in inches:", 8.25, true);
    PlaceAt(Label9, 240, 300);
    const QString tailconeTip = "MAX TAILCONE BAGGAGE WEIGHT  1000 lb";
    FrameBags1->setToolTip(tailconeTip);
    Label9->setToolTip(tailconeTip);

    // One row per station, in two columns: seats 1 to 12 and 13 to 24, baggage 1 to 5 and 6 to 10.
    // The right column's number label stands 800 right of the left column's arm box.
    const auto row = [](QWidget* frame, const char* prefix, int i, int perColumn, QLabel*& label, QLineEdit*& name,
                        QLineEdit*& arm) {
        // Seat 13 with 12 per column gives k=0 and right=true, so labelLeft=3930, nameLeft=4210
        // and armLeft=6110. The left column's arm box ends at 50+280+1900+900=3130, and
        // 3130+800=3930. Baggage 7 with 5 per column gives k=1, so its label is at top 975 and its
        // boxes at top 925.
        const int k = (i - 1) % perColumn;
        const bool right = i > perColumn;
        const long labelLeft = right ? 2230 + 900 + 800 : 50;
        const long nameLeft = labelLeft + 250 + 30;
        const long armLeft = nameLeft + 1900;
        label = Caption(frame, nullptr, StationNumber(i), 10, true);
        label->setObjectName(QString("Label%1_%2").arg(prefix).arg(i));
        name = Box(frame, QString("Name%1_%2").arg(prefix).arg(i), 10, false, false);
        arm = Box(frame, QString("Text%1_%2").arg(prefix).arg(i), 10, false, true);
        // The number label starts 50 twips below its boxes and keeps to the top, so it sits beside
        // the box text.
        Place(label, labelLeft, 650 + 325L * k, 250, 325);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Place(name, nameLeft, 600 + 325L * k, 1900, 325);
        Place(arm, armLeft, 600 + 325L * k, 900, 325);
    };
    // Element 0 of each array stays null; only indexes 1..24 and 1..10 are filled.
    for (int i = 1; i <= 24; ++i) row(FrameLoad1, "Seat1", i, 12, LabelSeat1[i], NameSeat1[i], TextSeat1[i]);
    for (int i = 1; i <= 10; ++i) row(FrameBags1, "Bagg1", i, 5, LabelBagg1[i], NameBagg1[i], TextBagg1[i]);

    keys_ = new EditorKeys(this, s_);
    // This list serves as the tab order and also as the set of boxes that get the key filter and
    // the character guard.
    std::vector<QWidget*> tabOrder{TextBOW, TextBOWarm, Text2, Text1};
    for (int i = 1; i <= 24; ++i) tabOrder.insert(tabOrder.end(), {NameSeat1[i], TextSeat1[i]});
    for (int i = 1; i <= 10; ++i) tabOrder.insert(tabOrder.end(), {NameBagg1[i], TextBagg1[i]});
    for (QWidget* w : tabOrder) w->installEventFilter(keys_);
    for (QWidget* w : tabOrder) {
        const std::optional<WBCBox> box = BoxOf(w);
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (!box || !edit) continue;
        // Code points above 255 all reach the filter as 255; a character is taken only when the
        // filter returns nonzero.
        GuardInsertedText(edit, TakenAsTyped([box = *box](char32_t code) {
            return FilterWBConfigKeyChar(box, code > 255 ? 255 : static_cast<int>(code)) != 0;
        }));
    }
    // The buttons are added only after the filters and guards are installed, so they get neither;
    // Tab runs from the last baggage arm to Save, then to Cancel.
    tabOrder.insert(tabOrder.end(), {CommandDone, CommandCancel});
    // Chaining adjacent pairs makes the whole list one tab sequence.
    for (std::size_t n = 1; n < tabOrder.size(); ++n) setTabOrder(tabOrder[n - 1], tabOrder[n]);

    connect(CommandDone, &QPushButton::clicked, this, &FormWBconfig::OnSave);
    connect(CommandCancel, &QPushButton::clicked, this, &FormWBconfig::OnCancel);
}

// Created over the W&B window, at its place, with the template's values (a fill replaces them
// before the user sees the editor).
void FormWBconfig::FormLoad() {
    move(wb_.pos());
    resize(Px(9000), Px(8900));
    // The frames are stacked with 80-twip gaps: FrameLoad1 starts at 1650 and FrameBags1 at 6380,
    // so it ends at 8855, inside the 8900-twip window height.
    Place(FrameBOW, 250, 600, 2700, 970);
    Place(Frame1, 250 + 2700 + 10, 600, 5300, 970);
    Place(FrameLoad1, 350, 600 + 970 + 80, 7800, 4650);
    Place(FrameBags1, 350, 600 + 970 + 80 + 4650 + 80, 7800, 2475);
    LabelTitle->setText("Weight & Balance Configuration Setup");
    // Runs last, once the frames have their final place.
    LoadWBsettings();
}

void FormWBconfig::LoadWBsettings() {
    // Without a template the boxes keep what BuildControls gave them, which is empty text.
    const std::optional<WBConfigItems> items = ReadWBconfigTemplate(s_.AppPath);
    if (!items) return;
    // StoreTemplate puts the values into the CalcState and returns the texts. It also reaches the
    // W&B window's seat, baggage and fuel 1..3 boxes, each written only when its text is present.
    const WBTemplateTexts t = StoreTemplate(*items, s_);
    SetIf(TextBOW, t.TextBOW);
    SetIf(TextBOWarm, t.TextBOWarm);
    SetIf(Text2, t.Text2);
    SetIf(Text1, t.Text1);
    for (int i = 1; i <= 24; ++i) {
        SetIf(NameSeat1[i], t.NameSeat1[i]);
        SetIf(TextSeat1[i], t.TextSeat1[i]);
        SetIf(wb_.TextSeat1[i], t.WindowTextSeat1[i]);
    }
    for (int i = 1; i <= 10; ++i) {
        SetIf(NameBagg1[i], t.NameBagg1[i]);
        SetIf(TextBagg1[i], t.TextBagg1[i]);
        SetIf(wb_.TextBagg1[i], t.WindowTextBagg1[i]);
    }
    for (int k = 1; k <= 3; ++k) SetIf(wb_.TextFuel[k], t.WindowTextFuel[k]);
}

void FormWBconfig::ShowFill(const WBFillTexts& fill) {
    // Unlike SetIf, a fill writes every box, and an empty text clears it.
    TextBOW->setText(Q(fill.EditorTextBOW));
    TextBOWarm->setText(Q(fill.EditorTextBOWarm));
    Text2->setText(Q(fill.EditorText2));
    Text1->setText(Q(fill.EditorText1));
    for (int i = 1; i <= 24; ++i) {
        NameSeat1[i]->setText(Q(fill.EditorNameSeat1[i]));
        TextSeat1[i]->setText(Q(fill.EditorTextSeat1[i]));
    }
    for (int i = 1; i <= 10; ++i) {
        NameBagg1[i]->setText(Q(fill.EditorNameBagg1[i]));
        TextBagg1[i]->setText(Q(fill.EditorTextBagg1[i]));
    }
}

// Only the station names and arms change state; the BOW, its arm and the counts stay editable.
void FormWBconfig::SetStationsEnabled(bool enabled) {
    for (int i = 1; i <= 24; ++i) {
        NameSeat1[i]->setEnabled(enabled);
        TextSeat1[i]->setEnabled(enabled);
    }
    for (int i = 1; i <= 10; ++i) {
        NameBagg1[i]->setEnabled(enabled);
        TextBagg1[i]->setEnabled(enabled);
    }
}

// The scope qualifier picks the free function of the same name, not this member.
void FormWBconfig::HoldForCancel() { held_ = ::HoldForCancel(s_); }

WBConfigEditorInputs FormWBconfig::Snapshot() const {
    WBConfigEditorInputs in;
    in.TextBOW = TextBOW->text().toStdString();
    in.TextBOWarm = TextBOWarm->text().toStdString();
    in.Text2 = Text2->text().toStdString();
    in.Text1 = Text1->text().toStdString();
    for (int i = 1; i <= 24; ++i) {
        in.NameSeat1[i] = NameSeat1[i]->text().toStdString();
        in.TextSeat1[i] = TextSeat1[i]->text().toStdString();
    }
    for (int i = 1; i <= 10; ++i) {
        in.NameBagg1[i] = NameBagg1[i]->text().toStdString();
        in.TextBagg1[i] = TextBagg1[i]->text().toStdString();
    }
    return in;
}

// A linear search over all boxes; null or any other widget gives nullopt.
std::optional<WBCBox> FormWBconfig::BoxOf(const QObject* widget) const {
    if (widget == TextBOW) return WBCBox{WBCBoxKind::BOW};
    if (widget == TextBOWarm) return WBCBox{WBCBoxKind::BOWArm};
    if (widget == Text2) return WBCBox{WBCBoxKind::SeatCount};
    if (widget == Text1) return WBCBox{WBCBoxKind::BaggCount};
    for (int i = 1; i <= 24; ++i) {
        if (widget == NameSeat1[i]) return WBCBox{WBCBoxKind::SeatName, i};
        if (widget == TextSeat1[i]) return WBCBox{WBCBoxKind::SeatArm, i};
    }
    for (int i = 1; i <= 10; ++i) {
        if (widget == NameBagg1[i]) return WBCBox{WBCBoxKind::BaggName, i};
        if (widget == TextBagg1[i]) return WBCBox{WBCBoxKind::BaggArm, i};
    }
    return std::nullopt;
}

// The index is checked against each kind's range (seats 1..24, baggage 1..10), and a kind outside
// the enum reaches the final null.
QLineEdit* FormWBconfig::WidgetOf(WBCBox box) const {
    const int i = box.index;
    const bool seat = i >= 1 && i <= 24;
    const bool bagg = i >= 1 && i <= 10;
    switch (box.kind) {
        case WBCBoxKind::BOW: return TextBOW;
        case WBCBoxKind::BOWArm: return TextBOWarm;
        case WBCBoxKind::SeatCount: return Text2;
        case WBCBoxKind::BaggCount: return Text1;
        case WBCBoxKind::SeatName: return seat ? NameSeat1[i] : nullptr;
        case WBCBoxKind::SeatArm: return seat ? TextSeat1[i] : nullptr;
        case WBCBoxKind::BaggName: return bagg ? NameBagg1[i] : nullptr;
        case WBCBoxKind::BaggArm: return bagg ? TextBagg1[i] : nullptr;
    }
    return nullptr;
}

void FormWBconfig::MoveFocus(WBCBox box, WBMoveKey key) {
    // When the rules give no target, the focus stays where it is.
    if (const std::optional<WBCBox> to = WBConfigFocusMove(box, key)) {
        // A station box of configuration 2 is disabled; asking it would do nothing.
        if (QLineEdit* target = WidgetOf(*to); CanTakeFocus(target)) target->setFocus(Qt::OtherFocusReason);
    }
}

// "Save": the checks, the configuration file written, the W&B window following it, the editor closed.
void FormWBconfig::OnSave() {
    // Both windows are read, because the save also takes the W&B loading. The corrected texts are
    // written into the boxes before any message is shown, so the user sees the values the message
    // refers to.
    const WBConfigSaveOutcome out = SaveWBConfig(Snapshot(), wb_.Snapshot(), s_);
    SetIf(TextBOW, out.NewTextBOW);
    SetIf(TextBOWarm, out.NewTextBOWarm);
    SetIf(Text2, out.NewText2);
    SetIf(Text1, out.NewText1);
    for (int i = 1; i <= 24; ++i) SetIf(TextSeat1[i], out.NewSeatArmText[i]);
    for (int i = 1; i <= 10; ++i) SetIf(TextBagg1[i], out.NewBaggArmText[i]);
    if (out.Message) messages_.Inform(this, Q(*out.Message));
    if (out.Focus) {
        if (QLineEdit* box = WidgetOf(*out.Focus); CanTakeFocus(box)) box->setFocus(Qt::OtherFocusReason);
    }
    // A refused save keeps the editor open and the W&B window disabled.
    if (!out.Saved) return;
    wb_.setEnabled(true);
    UpdateFormWB();
    Close();
}

// The results shown were computed with the layout just replaced: the window is laid out again and
// its results taken away; the envelope shows its presets until the next "Go".
void FormWBconfig::UpdateFormWB() {
    wb_.SpremiWBFormu();
    wb_.ClearResults();
}

// "Cancel": nothing written; what Enter stored since the editor opened is put back.
void FormWBconfig::OnCancel() {
    RestoreOnCancel(held_, s_);
    wb_.setEnabled(true);
    Close();
}

// Deletion is deferred, so the click handler that calls this returns first. The QPointer held by
// the W&B window then becomes null, and the next OpenWBconfig builds a new editor.
void FormWBconfig::Close() {
    hide();
    deleteLater();
}

FormWBconfig* OpenWBconfig(Form1WB& wb, CalcState& s, MessageBoxes& messages, QPointer<FormWBconfig> editor) {
    // The fill below reads the loading from the configuration file; the loading shown goes there first.
    const WBInputs typed = wb.Snapshot();
    // On failure nothing is filled and the editor passed in is returned unchanged, whether null or
    // an existing one.
    const WriteResult saved = SaveCurrentSettings(s, typed);
    if (!saved.ok) {
        messages.Warn(&wb, Q(saved.message));
        return editor;
    }
    // The editor is created inside the fill, so it exists before its own ShowFill runs.
    const auto fill = [&] {
        const WBFillTexts texts = LoadWBconfigFile(s, s.WBConfigNum);
        wb.ShowFill(texts);
        if (!editor) editor = new FormWBconfig(s, messages, wb);
        editor->ShowFill(texts);
    };
    fill();
    // When the configuration number has a choice, the envelope caption follows it, the fill runs
    // again and the station boxes are enabled as the choice says. Otherwise the stations keep the
    // enabled state they had.
    if (const std::optional<WBConfigChoice> choice = ConfigChoiceFor(s.WBConfigNum)) {
        wb.FrameCGenv1->setTitle(Q(choice->envelopeCaption));
        fill();
        editor->SetStationsEnabled(choice->editorStationsEnabled);
    }
    // The file holds the loading as typed; the boxes show it so, a box left empty staying empty.
    for (int i = 1; i <= 24; ++i) wb.TextSeat1[i]->setText(Q(typed.TextSeat1[i]));
    for (int i = 1; i <= 10; ++i) wb.TextBagg1[i]->setText(Q(typed.TextBagg1[i]));
    // All five fuel boxes are restored, including 4 and 5, which are never shown.
    for (int k = 1; k <= 5; ++k) wb.TextFuel[k]->setText(Q(typed.TextFuel[k]));

    // Taken after the fills, so Cancel returns to the state the editor opened with.
    editor->HoldForCancel();
    wb.setEnabled(false);
    // The editor is a child of the W&B window and only stays enabled because it is its own window,
    // so its enabled state is set explicitly.
    editor->setEnabled(true);  // a window of its own, taking input while its owner takes none
    editor->show();
    editor->raise();
    editor->activateWindow();
    editor->TextBOW->setFocus(Qt::OtherFocusReason);
    return editor;
}
