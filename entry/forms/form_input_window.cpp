#include "entry/forms/form_input_window.h"

#include "core/app/text_encoding.h"
#include "core/state/codes.h"
#include "core/state/number_text.h"
#include "platform/inserted_text.h"
#include "platform/program_end.h"
#include "platform/window_fonts.h"
#include "platform/wrapping_button.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Designed colours.
const QColor BackgroundColour(0xD0, 0xCF, 0xCC);
const QColor IdentBackground(0x42, 0x47, 0x4A);
const QColor IdentText(0xFC, 0xFB, 0xD8);
const QColor WarningBackground(0xED, 0xEF, 0xED);
const QColor EmptyWarningFrame(Qt::black);  // the frame and text colour of a warning line with no warning
const QColor OptionCaptionBlue(0x00, 0x00, 0xC0);

// Designed sizes in points.
constexpr double BoxPoints = 9.75;      // input boxes, frame captions
constexpr double SmallPoints = 8.25;    // captions of boxes, option buttons
constexpr double WarningPoints = 12;
constexpr double OutputAPoints = 11.25;
constexpr double GoPoints = 12;

// The columns of a box row in its frame, in twips.
constexpr long RowCaptionLeft = 120, RowCaptionWidth = 2040;
constexpr long RowBoxLeft = 2220, RowBoxWidth = 1290;
constexpr long RowUnitLeft = 3570;
constexpr long BoxHeight = 300;
constexpr long CaptionHeight = 255;
constexpr long CaptionDrop = 30;  // a caption's top below its box's top, so their text lines up

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QPlainTextEdit* ResultBox(QWidget* parent, const char* name, double points, const TwipRect& r) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFont(FixedPitchFont(points));
    box->document()->setDocumentMargin(2);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    PlaceInTwips(box, r);
    return box;
}

}  // namespace

FormInputWindow::FormInputWindow(CalcState& s, ProgramEnd& end, InputWindowKind kind, QWidget* parent)
    : QMainWindow(parent), s_(s), end_(end), kind_(kind) {
    // The menu bar stays in the window, where its items without a drop-down (the window switches)
    // behave as items.
    menuBar()->setNativeMenuBar(false);
}

void FormInputWindow::BuildCommon(const CommonLayout& layout) {
    Frame0 = new QFrame(this);
    Frame0->setObjectName("Frame0");
    Frame0->setFrameShape(QFrame::NoFrame);
    Frame0->setAutoFillBackground(true);
    SetColour(Frame0, QPalette::Window, BackgroundColour);
    setCentralWidget(Frame0);

    LabelIdent1 = Caption(Frame0, "LabelIdent1", QString(), layout.ident);
    LabelIdent1->setFont(SansSerifFont(BoxPoints));
    LabelIdent1->setAutoFillBackground(true);
    LabelIdent1->setIndent(4);
    SetColour(LabelIdent1, QPalette::Window, IdentBackground);
    SetColour(LabelIdent1, QPalette::WindowText, IdentText);
    CommandClear1 = Command(Frame0, "CommandClear1", "Clear Form", layout.clear);

    QGroupBox* runway = Frame(Frame0, "FrameRWYcond", "Runway Condition", layout.runwayFrame, false);
    Combo1 = new QComboBox(runway);
    Combo1->setObjectName("Combo1");
    Combo1->setFont(SansSerifFont(layout.comboPoints));
    PlaceInTwips(Combo1, layout.combo);

    Caption(Frame0, layout.depthLabelName, "Contaminant Depth (in.)", layout.depthLabel, true);
    TextDepth1 = InputBox(Frame0, DepthBox, layout.depthBox);
    TextDepth1->setObjectName("TextDepth1");
    TextDepth1->setFont(SansSerifFont(layout.depthBoxPoints));

    CommandGo1 = Command(Frame0, "CommandGo1", "Go", layout.go);
    CommandGo1->setFont(FixedPitchFont(GoPoints));

    TextInfo[1] = new QLineEdit(Frame0);
    TextInfo[1]->setObjectName("TextInfo1");
    TextInfo[1]->setFont(SansSerifFont(BoxPoints));
    TextInfo[1]->setAlignment(Qt::AlignCenter);
    PlaceInTwips(TextInfo[1], layout.info);
    // The airport name and location: readable characters that the settings and airport files keep.
    GuardInsertedText(TextInfo[1], TakenAsTyped(IsNameCharacter));

    LabelWarning = Caption(Frame0, "LabelWarning", QString(), layout.warning, true);
    LabelWarning->setFrameShape(QFrame::Box);
    LabelWarning->setAlignment(Qt::AlignCenter);
    LabelWarning->setFont(SansSerifFont(WarningPoints));
    LabelWarning->setAutoFillBackground(true);
    SetColour(LabelWarning, QPalette::Window, WarningBackground);
    EmptyWarning();

    TextOutputA = ResultBox(Frame0, "TextOutputA", OutputAPoints, layout.outputA);
    TextOutputB = ResultBox(Frame0, "TextOutputB", layout.outputBPoints, layout.outputB);

    designedSize_ = layout.designedSize;
}

// The client area at the designed size, the menu bar above it.
void FormInputWindow::OpenAtDesignedSize() {
    resize(TwipsToPixels(designedSize_.Width), TwipsToPixels(designedSize_.Height) + menuBar()->sizeHint().height());
}

QGroupBox* FormInputWindow::Frame(QWidget* parent, const char* name, const char* caption, const TwipRect& r,
                                  bool optionFrame) {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(name);
    frame->setFont(SansSerifFont(BoxPoints));
    // Frames of option buttons carry blue captions; their buttons keep black text.
    if (optionFrame) SetColour(frame, QPalette::WindowText, OptionCaptionBlue);
    PlaceInTwips(frame, r);
    return frame;
}

QRadioButton* FormInputWindow::Option(QGroupBox* frame, QButtonGroup* buttons, const char* name,
                                      const char* caption, const TwipRect& r) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), frame);
    button->setObjectName(name);
    button->setFont(SansSerifFont(SmallPoints));
    SetColour(button, QPalette::WindowText, Qt::black);
    buttons->addButton(button);
    PlaceInTwips(button, r);
    return button;
}

QLabel* FormInputWindow::Caption(QWidget* parent, const QString& name, const QString& text, const TwipRect& r,
                                 bool wrap) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(SansSerifFont(SmallPoints));
    label->setWordWrap(wrap);
    SetColour(label, QPalette::WindowText, Qt::black);
    PlaceInTwips(label, r);
    return label;
}

QPushButton* FormInputWindow::Command(QWidget* parent, const char* name, const char* caption, const TwipRect& r) {
    auto* button = new WrappingButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    button->setFont(SansSerifFont(SmallPoints));
    // A focused button is pressed by Enter as well as by the space bar.
    button->setAutoDefault(true);
    PlaceInTwips(button, r);
    return button;
}

FormInputWindow::BoxRowControls FormInputWindow::AddBoxRow(QGroupBox* frame, const BoxRow& row, long unitWidth) {
    return {Caption(frame, QString("Label1_%1").arg(row.box), row.caption,
                    {RowCaptionLeft, row.top + CaptionDrop, RowCaptionWidth, CaptionHeight}),
            InputBox(frame, row.box, {RowBoxLeft, row.top, RowBoxWidth, BoxHeight}),
            Caption(frame, QString("LabelUnit_%1").arg(row.box), row.unit,
                    {RowUnitLeft, row.top + CaptionDrop, unitWidth, CaptionHeight})};
}

void FormInputWindow::AddBoxRows(QGroupBox* frame, std::span<const BoxRow> rows, long unitWidth,
                                 std::span<QLabel*> captions, std::span<QLineEdit*> boxes, std::span<QLabel*> units) {
    for (const BoxRow& row : rows) {
        const BoxRowControls controls = AddBoxRow(frame, row, unitWidth);
        captions[row.box] = controls.caption;
        boxes[row.box] = controls.box;
        units[row.box] = controls.unit;
    }
}

std::vector<QRadioButton*> FormInputWindow::AddOptionFrame(QGroupBox* config, const char* name, const char* caption,
                                                           long top, std::initializer_list<OptionName> options) {
    // Places in the frame for two buttons and for three.
    constexpr TwipRect Two[] = {{240, 255, 1500, 285}, {2040, 255, 1500, 285}};
    constexpr TwipRect Three[] = {{150, 255, 1170, 285}, {1335, 255, 1275, 285}, {2625, 255, 1320, 285}};
    QGroupBox* frame = Frame(config, name, caption, {120, top, 3975, 600}, true);
    auto* group = new QButtonGroup(this);
    std::vector<QRadioButton*> buttons;
    for (const OptionName& option : options) {
        const std::size_t i = buttons.size();
        buttons.push_back(Option(frame, group, option.name, option.caption, options.size() == 3 ? Three[i] : Two[i]));
    }
    return buttons;
}

QLineEdit* FormInputWindow::InputBox(QWidget* parent, int box, const TwipRect& r) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString("Text1_%1").arg(box));
    edit->setFont(SansSerifFont(BoxPoints));
    PlaceInTwips(edit, r);
    boxNumbers_[edit] = box;
    edit->installEventFilter(this);
    GuardInsertedText(
        edit,
        TakenAsTyped([kind = kind_, box](char32_t code) { return FilterTypedChar(kind, box, code) == KeyVerdict::Accept; }),
        [box](const QString& text) { return BoxTextCanStand(box, text.toStdU32String()); });
    return edit;
}

QAction* FormInputWindow::MenuItem(QMenu* menu, const char* name, const char* caption, bool enabled) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(name);
    item->setEnabled(enabled);
    return item;
}

FormInputWindow::DatabaseItems FormInputWindow::BuildMenuBar(const DatabaseItemNames& names) {
    const bool takeoff = kind_ == InputWindowKind::Takeoff;
    DatabaseItems items{};
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    mnuFileOpen = MenuItem(file, "mnuFileOpen", "&Open", false);
    // Only the Takeoff window saves an airport file.
    mnuFileSave = MenuItem(file, "mnuFileSave", "&Save Airport Data", false);
    mnuFileSave->setVisible(takeoff);
    MnuFileSaveOutput = MenuItem(file, "MnuFileSaveOutput", "Print/Save Output", false);
    items.fileDatabase = MenuItem(file, names.fileDatabase, "Database", false);
    items.fileUpdate = MenuItem(file, names.fileUpdate, names.updateCaption, false);
    mnuFilePrint = MenuItem(file, "mnuFilePrint", "&Print", false);
    mnuFileExit = MenuItem(file, "mnuFileExit", "E&xit", true);
    connect(mnuFileExit, &QAction::triggered, this, &FormInputWindow::ExitChosen);

    // The window switches are items of the bar itself; a window's own switch does nothing.
    const auto barItem = [this](const char* name, const char* caption, bool enabled) {
        QAction* item = menuBar()->addAction(QString::fromUtf8(caption));
        item->setObjectName(name);
        item->setEnabled(enabled);
        return item;
    };
    mnuTakeoff = barItem("mnuTakeoff", "&Takeoff", takeoff);
    mnuLanding = barItem("mnuLanding", "&Landing", !takeoff);
    mnuWB = barItem("mnuWB", "&Weight && Bal.", false);

    QMenu* airports = menuBar()->addMenu("Airports");
    airports->setObjectName("mnuAirports");
    items.airportsData = MenuItem(airports, names.airportsData, "Database", false);
    items.airportsUpdate = MenuItem(airports, names.airportsUpdate, names.updateCaption, false);

    items.options = menuBar()->addMenu("&Options");

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    mnuHelpMainHelp = MenuItem(help, "mnuHelpMainHelp", "&Main Help", false);
    mnuHelpLicense = MenuItem(help, "mnuHelpLicense", "View License", false);
    mnuHelpAbout = MenuItem(help, "mnuHelpAbout", "&About This Software", false);
    return items;
}

void FormInputWindow::SetTabOrderChain(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous != nullptr) setTabOrder(previous, widget);
        previous = widget;
    }
}

void FormInputWindow::UpdateCombo1() {
    Combo1->clear();
    for (const char* name : RWYcondNames) Combo1->addItem(QString::fromUtf8(name));
    Combo1->setCurrentIndex(Dry);
}

void FormInputWindow::CopyBoxesFromSource() {
    if (copySource_ == nullptr) return;
    for (int box = 1; box <= 8; ++box) Box(box)->setText(copySource_->Box(box)->text());
}

// The input boxes: the whole text is selected when a box gets the focus, however it got it; typed
// characters pass the box's filter (its guard); Enter, Down and Up move the focus in the window's order.
bool FormInputWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto found = boxNumbers_.find(watched);
    if (found == boxNumbers_.end()) return QMainWindow::eventFilter(watched, event);
    const int box = found->second;
    if (event->type() == QEvent::FocusIn) {
        auto* edit = static_cast<QLineEdit*>(watched);
        // After the focus event: a mouse click would otherwise place the cursor over the selection.
        QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: FollowFocus(box, FocusKey::Enter); return true;
        case Qt::Key_Down: FollowFocus(box, FocusKey::Down); return true;
        case Qt::Key_Up: FollowFocus(box, FocusKey::Up); return true;
        // The characters a key enters pass the box's rule in the box's own guard.
        default: return false;
    }
}

void FormInputWindow::ClearResults() {
    TextOutputA->setPlainText(QString());
    TextOutputB->setPlainText(QString());
    EmptyWarning();
    ForgetResultsWeight();
    ForgetDocumentRun();
}

FormInputWindow::ShownResults FormInputWindow::KeepShownResults() const {
    return {TextOutputA->toPlainText(),
            TextOutputB->toPlainText(),
            TextOutputA->palette(),
            LabelWarning->text(),
            LabelWarning->palette(),
            resultsWeight_,
            DocumentRun()};
}

void FormInputWindow::PutBackShownResults(const ShownResults& shown) {
    TextOutputA->setPlainText(shown.outputA);
    TextOutputA->setPalette(shown.outputAPalette);
    TextOutputB->setPlainText(shown.outputB);
    LabelWarning->setText(shown.warning);
    LabelWarning->setPalette(shown.warningPalette);
    resultsWeight_ = shown.resultsWeight;
    DocumentRun() = shown.document;
}

void FormInputWindow::ShowWarning(const QString& text, const TextColour& colour) {
    if (text.isEmpty()) {
        EmptyWarning();
        return;
    }
    LabelWarning->setText(text);
    SetTextColour(LabelWarning, QPalette::WindowText, colour);
}

void FormInputWindow::EmptyWarning() {
    LabelWarning->setText(QString());
    SetColour(LabelWarning, QPalette::WindowText, EmptyWarningFrame);
}

void FormInputWindow::ForgetDocumentRun() { DocumentRun() = FlightDocSnapshot{}; }

FlightDocSnapshot& FormInputWindow::DocumentRun() const {
    return kind_ == InputWindowKind::Takeoff ? s_.TODocSnapshot : s_.LDDocSnapshot;
}

QLineEdit* FormInputWindow::WeightBox() const { return Box(kind_ == InputWindowKind::Takeoff ? 13 : 9); }

// The runs read the weight box by the lenient parse, so "53720" and "53720.0" are one weight.
void FormInputWindow::TakeHandedOverWeight(const QString& weight) {
    WeightBox()->setText(weight);
    if (resultsWeight_ && ParseLenient(resultsWeight_->toStdString()) != ParseLenient(weight.toStdString())) {
        ClearResults();
    }
}

// A target that is hidden or disabled cannot take the focus; the focus then stays.
void FormInputWindow::FollowFocus(int box, FocusKey key) {
    const int target = NextFocus(kind_, box, key);
    if (target == box) return;
    QWidget* widget = target == GoButton ? static_cast<QWidget*>(CommandGo1) : Box(target);
    if (widget == nullptr || !widget->isVisibleTo(this) || !widget->isEnabled()) return;
    widget->setFocus(Qt::OtherFocusReason);
}

// The minimum is shared with the W&B window, which raises it while this window is hidden. It takes
// effect when the window is shown, before it reaches the screen: the window grows to it there, and
// is not resized just after it has reached the screen, while its frame is not known yet (that would
// put the client area where the frame was). A minimum raised while the window is shown takes effect
// at its next resize, once that resize is done.
void FormInputWindow::ApplyMinimumSize() {
    // The background frame fills the client area below the menu bar.
    const TwipRect minimum = MinimumSizeTwips();
    const QSize least(TwipsToPixels(minimum.Width), TwipsToPixels(minimum.Height) + menuBar()->sizeHint().height());
    if (minimumSize() != least) setMinimumSize(least);  // grows a window that is not on the screen
    if (width() >= least.width() && height() >= least.height()) return;
    if (isVisible()) {
        QTimer::singleShot(0, this, [this] { resize(size().expandedTo(minimumSize())); });
    } else {
        resize(size().expandedTo(least));
    }
}

// A hidden window comes back with its frame where it was (or where its load placed it). It comes
// back as a new window of the screen, placed and grown to its minimum before it exists there: the
// window manager then puts its frame at the corner, however the earlier frame was left when the
// window was hidden.
void FormInputWindow::setVisible(bool visible) {
    if (visible && !isVisible()) {
        if (frameCorner_ && testAttribute(Qt::WA_WState_Created)) {
            destroy();
            move(TwipsToPixels(frameCorner_->Left), TwipsToPixels(frameCorner_->Top));
        }
        ApplyMinimumSize();
    }
    QMainWindow::setVisible(visible);
}

void FormInputWindow::resizeEvent(QResizeEvent* event) {
    if (isVisible()) ApplyMinimumSize();
    QMainWindow::resizeEvent(event);
}

void FormInputWindow::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) frameCorner_ = FramePositionTwips(*this);
    QMainWindow::hideEvent(event);
}

// A window that has not been on the screen yet takes the corner as it is moved; one that has keeps
// it for its next showing.
void FormInputWindow::PlaceFrame(long left, long top) {
    if (testAttribute(Qt::WA_WState_Created)) {
        frameCorner_ = FrameCornerTwips{left, top};
    } else {
        frameCorner_.reset();
    }
    PlaceFrameInTwips(*this, left, top);
}

void FormInputWindow::Unload() {
    hide();
    loaded_ = false;
}

// A window loaded again shows no run, and its document prints none.
void FormInputWindow::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    ForgetResultsWeight();
    ForgetDocumentRun();
    FormLoad();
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
