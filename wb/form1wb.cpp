#include "wb/form1wb.h"

#include "core/state/number_text.h"
#include "platform/inserted_text.h"
#include "platform/message_box.h"
#include "platform/named_font.h"
#include "platform/program_end.h"
#include "platform/twips.h"
#include "wb/form_wb_config.h"
#include "wb/wb_config_file.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <cmath>

namespace {

const QColor Cream(244, 237, 219);
const QColor OutlineColour(62, 1, 116);
const QColor LimitLineColour(255, 0, 0);
const QColor BOWLineColour(192, 192, 192);
const QColor LandingFill(0, 0, 255);
const QColor ZeroFuelFill(255, 255, 128);
const QColor TakeoffFill(176, 0, 0);

int Px(double twips) { return TwipsToPixels(std::lround(twips)); }

QRect PxRect(const TwipRectF& r) { return {Px(r.Left), Px(r.Top), Px(r.Width), Px(r.Height)}; }

// Painting works in fractions of a pixel, so that lines and markers stand where the twips put them.
QPointF PxPoint(const TwipPoint& p) { return {p.X / TwipsPerPixel, p.Y / TwipsPerPixel}; }
QRectF PxRectF(const TwipRectF& r) {
    return {r.Left / TwipsPerPixel, r.Top / TwipsPerPixel, r.Width / TwipsPerPixel, r.Height / TwipsPerPixel};
}

void SetBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A frame's border runs through the middle of its caption, as the frames of the other windows do,
// and its contents are placed from the frame's top-left corner.
QString FrameStyle(const QColor& background) {
    return QString("QGroupBox { background-color: %1; border: 1px solid #a0a0a0; margin-top: 6px; }"
                   "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;"
                   " padding: 0px 2px; background-color: %1; }")
        .arg(background.name());
}

void StyleFrame(QGroupBox* frame, const QColor& background) {
    frame->setFont(NamedFont("MS Sans Serif", 8.25, true));
    SetBackground(frame, background);
    frame->setStyleSheet(FrameStyle(background));
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    StyleFrame(frame, Cream);
    return frame;
}

QLineEdit* Box(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(NamedFont("Verdana", 10, true));
    // The boxes are one row of text high; the frame's own padding would cut the digits.
    box->setTextMargins(0, 0, 2, 0);
    box->setStyleSheet("QLineEdit { padding: 0px; }");
    return box;
}

QLabel* Caption(QWidget* parent, const QString& name, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    return label;
}

// The takeoff symbol: a small aircraft seen from above, centred in its box.
void PaintTakeoffSymbol(QPainter& p, const QRectF& box) {
    const QPointF c = box.center();
    const double s = 6.5;  // half the span, pixels
    QPainterPath plane;
    plane.moveTo(c.x(), c.y() - s);                      // nose
    plane.lineTo(c.x() + 1.5, c.y() - s + 3);
    plane.lineTo(c.x() + 1.5, c.y() - 2);
    plane.lineTo(c.x() + s, c.y() + 2);                  // right wing tip
    plane.lineTo(c.x() + s, c.y() + 4);
    plane.lineTo(c.x() + 1.5, c.y() + 2);
    plane.lineTo(c.x() + 1.5, c.y() + s - 3);
    plane.lineTo(c.x() + 4, c.y() + s);                  // right tail
    plane.lineTo(c.x() - 4, c.y() + s);                  // left tail
    plane.lineTo(c.x() - 1.5, c.y() + s - 3);
    plane.lineTo(c.x() - 1.5, c.y() + 2);
    plane.lineTo(c.x() - s, c.y() + 4);                  // left wing tip
    plane.lineTo(c.x() - s, c.y() + 2);
    plane.lineTo(c.x() - 1.5, c.y() - 2);
    plane.lineTo(c.x() - 1.5, c.y() - s + 3);
    plane.closeSubpath();
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(TakeoffFill);
    p.drawPath(plane);
}

void PaintCircle(QPainter& p, const QRectF& box, const QColor& fill) {
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(fill);
    p.drawEllipse(box);
}

// The cabin seen from above with its eighteen seats numbered, for the user to find the stations.
QPixmap SeatMapPicture(QSize size) {
    QPixmap pm(size);
    pm.fill(Cream);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    QPainterPath hull;
    hull.moveTo(w / 2, 2);
    hull.cubicTo(w - 6, 20, w - 8, 50, w - 8, 70);
    hull.lineTo(w - 8, h - 40);
    hull.cubicTo(w - 8, h - 15, w / 2 + 10, h - 4, w / 2, h - 2);
    hull.cubicTo(w / 2 - 10, h - 4, 8, h - 15, 8, h - 40);
    hull.lineTo(8, 70);
    hull.cubicTo(8, 50, 6, 20, w / 2, 2);
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(hull);

    QFont f = NamedFont("Verdana", 6, true);
    p.setFont(f);
    // Two pilot seats, then eight rows of two cabin seats.
    const double seatW = (w - 30) / 2;
    const double seatH = 24;
    const double pitch = (h - 120) / 9;
    int number = 1;
    for (int row = 0; row < 9; ++row) {
        for (int side = 0; side < 2; ++side) {
            const QRectF seat(12 + side * (seatW + 6), 62 + row * pitch, seatW, seatH);
            p.setPen(QPen(QColor(60, 60, 120), 1));
            p.setBrush(row == 0 ? QColor(220, 225, 240) : QColor(235, 235, 235));
            p.drawRoundedRect(seat, 4, 4);
            p.setPen(Qt::black);
            p.drawText(seat, Qt::AlignCenter, QString::number(number++));
        }
    }
    return pm;
}

// The maker's logo: the type name on a band.
QPixmap LogoPicture(QSize size) {
    QPixmap pm(size);
    pm.fill(Cream);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF band(4, size.height() * 0.25, size.width() - 8, size.height() * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(OutlineColour);
    p.drawRoundedRect(band, 8, 8);
    p.setPen(Qt::white);
    p.setFont(NamedFont("Verdana", 14, true));
    p.drawText(band, Qt::AlignCenter, "MERROWIND Q763");
    return pm;
}

bool CanTakeFocus(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// The keys of the loading boxes: the character filter, Enter and the Up and Down arrows, and the
// whole text selected when a box gets the focus.
class LoadingKeys : public QObject {
public:
    explicit LoadingKeys(Form1WB* form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const std::optional<WBBox> found = form_->BoxOf(watched);
        if (!found) return false;
        const WBBox box = *found;
        if (event->type() == QEvent::FocusIn) {
            auto* edit = static_cast<QLineEdit*>(watched);
            // After the focus change, so that the mouse press that gave the focus does not undo it.
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            form_->MoveFocus(box, WBMoveKey::Enter);
            return true;
        }
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            form_->MoveFocus(box, key->key() == Qt::Key_Up ? WBMoveKey::Up : WBMoveKey::Down);
            return true;
        }
        // The characters a key enters pass the box's rule in the box's own guard.
        return false;
    }

private:
    Form1WB* form_;
};

}  // namespace

EnvelopeFrame::EnvelopeFrame(QWidget* parent) : QGroupBox(parent) {
    setObjectName("FrameCGenv1");
    StyleFrame(this, Qt::white);
    legendColour_.fill(Qt::black);
}

void EnvelopeFrame::SetOutline(const EnvelopeOutline& outline) {
    outline_ = outline;
    update();
}

void EnvelopeFrame::SetWeights(const EnvelopeWeights& weights) {
    weights_ = weights;
    update();
}

void EnvelopeFrame::SetLegendColour(int legend, QColor colour) {
    legendColour_[legend] = colour;
    update();
}

void EnvelopeFrame::paintEvent(QPaintEvent* event) {
    QGroupBox::paintEvent(event);
    QPainter p(this);
    p.setClipRect(rect());
    p.setRenderHint(QPainter::Antialiasing);

    QPen outlinePen(OutlineColour, 0);  // cosmetic: one pixel whatever the scale
    p.setPen(outlinePen);
    for (int edge = 1; edge <= 6; ++edge) p.drawLine(PxPoint(outline_[edge].From), PxPoint(outline_[edge].To));

    const QFont labelFont = NamedFont("Verdana", 8, true);
    const auto weightLine = [&](const WeightLineItem& item, const QColor& colour) {
        if (!item.Visible) return;
        QPen dotted(colour, 0, Qt::DotLine);
        p.setPen(dotted);
        p.drawLine(PxPoint(item.Line.From), PxPoint(item.Line.To));
        p.setPen(Qt::black);
        p.setFont(labelFont);
        p.drawText(PxRectF(item.Label), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(item.Caption));
    };
    weightLine(weights_.MaxRampW, LimitLineColour);
    weightLine(weights_.MaxTOW, LimitLineColour);
    weightLine(weights_.MLW, LimitLineColour);
    weightLine(weights_.MZW, LimitLineColour);
    weightLine(weights_.BOW, BOWLineColour);

    PaintTakeoffSymbol(p, PxRectF(weights_.TakeoffCopy));
    PaintCircle(p, PxRectF(weights_.LandingCopy), LandingFill);
    PaintCircle(p, PxRectF(weights_.ZeroFuelCopy), ZeroFuelFill);
    p.setFont(NamedFont("Verdana", 8, false));
    for (int i = 1; i <= 3; ++i) {
        p.setPen(legendColour_[i]);
        p.drawText(PxRectF(weights_.LegendBox[i]), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(weights_.LegendText[i]));
    }

    // The takeoff marker last, so it stays on top where the states crowd together.
    PaintCircle(p, PxRectF(weights_.ZeroFuel.Box), ZeroFuelFill);
    PaintCircle(p, PxRectF(weights_.Landing.Box), LandingFill);
    PaintTakeoffSymbol(p, PxRectF(weights_.Takeoff.Box));
}

Form1WB::Form1WB(CalcState& s, MessageBoxes& messages, ProgramEnd& end, QWidget* parent)
    : QMainWindow(parent), s_(s), messages_(messages), end_(end) {
    setObjectName("Form1WB");
    BuildControls();
    FormLoad();
}

// The key handling goes first: the boxes see focus events while the window's children go down, and
// by then the window is no longer one.
Form1WB::~Form1WB() { delete keys_; }

void Form1WB::BuildControls() {
    SetBackground(this, Cream);
    ScrollFrame1 = new QScrollArea(this);
    ScrollFrame1->setObjectName("ScrollFrame1");
    ScrollFrame1->setFrameShape(QFrame::NoFrame);
    ScrollFrame1->setWidgetResizable(false);
    // A window made narrower than the panel scrolls sideways too, so that Go and the results stay
    // within reach.
    ScrollFrame1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollFrame1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    VScroll1 = ScrollFrame1->verticalScrollBar();
    VScroll1->setObjectName("VScroll1");
    VScroll1->setSingleStep(Px(100));
    VScroll1->setPageStep(Px(1000));
    setCentralWidget(ScrollFrame1);

    Frame1 = new QWidget;
    Frame1->setObjectName("Frame1");
    SetBackground(Frame1, Cream);
    ScrollFrame1->setWidget(Frame1);
    // The view follows the keyboard: a row reached with Enter, an arrow or Tab is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && Frame1->isAncestorOf(now)) ScrollFrame1->ensureWidgetVisible(now);
    });

    // The pictures first, so that the frames lie over them where they meet.
    Image3 = new QLabel(Frame1);
    Image3->setObjectName("Image3");
    Image4 = new QLabel(Frame1);
    Image4->setObjectName("Image4");

    FrameLoad1 = Frame(Frame1, "FrameLoad1", "Seat Loading");
    FrameBags1 = Frame(Frame1, "FrameBags1", "Baggage Loading");
    const auto stationLabel = [](QWidget* parent, const QString& name, double points) {
        QLabel* label = Caption(parent, name, QString(), NamedFont("Verdana", points, true));
        label->setStyleSheet("QLabel { background: white; border: 1px solid black; padding-left: 2px; }");
        return label;
    };
    for (int i = 1; i <= 24; ++i) {
        LabelSeat1[i] = stationLabel(FrameLoad1, QString("LabelSeat1_%1").arg(i), 10);
        TextSeat1[i] = Box(FrameLoad1, QString("TextSeat1_%1").arg(i));
    }
    for (int i = 1; i <= 10; ++i) {
        LabelBagg1[i] = stationLabel(FrameBags1, QString("LabelBagg1_%1").arg(i), 9);
        TextBagg1[i] = Box(FrameBags1, QString("TextBagg1_%1").arg(i));
    }

    FrameFuel1 = Frame(Frame1, "FrameFuel1", "Fuel  (lb):");
    const char* const fuelCaptions[6] = {"", "Initial (41300 lb)", "Taxi Fuel", "Trip Fuel", "Wing", "Fuselage"};
    for (int k = 1; k <= 5; ++k) {
        LabelFuel[k] = Caption(FrameFuel1, QString("LabelFuel%1").arg(k), fuelCaptions[k], NamedFont("Verdana", 8, true));
        TextFuel[k] = Box(FrameFuel1, QString("TextFuel%1").arg(k));
    }
    for (int k : {4, 5}) {
        LabelFuel[k]->hide();
        TextFuel[k]->hide();
    }

    FrameWeights1 = Frame(Frame1, "FrameWeights1", "Weight (lb):");
    const char* const weightCaptions[4] = {"Ramp Weight", "Takeoff Weight", "Landing Weight", "Zero Fuel Weight"};
    for (int i = 0; i < 4; ++i) {
        Label[i] = Caption(FrameWeights1, QString("Label%1").arg(i), weightCaptions[i], NamedFont("Verdana", 10, true));
    }
    TextRmpW = Box(FrameWeights1, "TextRmpW");
    TextTOW = Box(FrameWeights1, "TextTOW");
    TextLndW = Box(FrameWeights1, "TextLndW");
    TextZFW = Box(FrameWeights1, "TextZFW");
    for (QLineEdit* box : {TextRmpW, TextTOW, TextLndW, TextZFW}) box->setReadOnly(true);

    FrameBOW = Frame(Frame1, "FrameBOW", "B.O.W. Info.");
    TextBOW = Box(FrameBOW, "TextBOW");
    TextBOWarm = Box(FrameBOW, "TextBOWarm");
    FrameBOW->hide();

    FrameCGenv1 = new EnvelopeFrame(Frame1);
    LabelWarning = Caption(FrameCGenv1, "LabelWarning", "Warning!", NamedFont("Verdana", 14, true));
    LabelWarning->setStyleSheet("QLabel { color: rgb(255, 0, 0); background: transparent; }");
    LabelWarning->hide();

    Command170All = new QPushButton("Fill Seats 170 lb", Frame1);
    Command170All->setObjectName("Command170All");
    Command170All->setStyleSheet("QPushButton { background: rgb(255, 255, 192); border: 1px solid gray; }");
    CommandClear1 = new QPushButton("Clear All Data", Frame1);
    CommandClear1->setObjectName("CommandClear1");
    CommandGo1 = new QPushButton("Go", Frame1);
    CommandGo1->setObjectName("CommandGo1");
    CommandGo1->setFont(NamedFont("Courier New", 12, true));
    CommandGo1->setStyleSheet(
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7ed957, stop:1 #2e8b2e);"
        " border: 1px solid #1f5f1f; }");
    for (QPushButton* b : {Command170All, CommandClear1}) b->setFont(NamedFont("MS Sans Serif", 8.25, false));
    // A focused button is pressed by Enter, as the Enter from the trip fuel leads the user to Go.
    for (QPushButton* b : {Command170All, CommandClear1, CommandGo1}) b->setAutoDefault(true);

    BuildMenus();

    keys_ = new LoadingKeys(this);
    // Each box's keys go through the loading key filter, and text put in any other way through the
    // same rule.
    const auto filtered = [this](QLineEdit* edit, WBBox box) {
        edit->installEventFilter(keys_);
        GuardInsertedText(edit, TakenAsTyped([box](char32_t code) {
            return FilterWBKeyChar(box, code > 255 ? 255 : static_cast<int>(code)) != 0;
        }));
    };
    for (int i = 1; i <= 24; ++i) filtered(TextSeat1[i], {WBBoxKind::Seat, i});
    for (int i = 1; i <= 10; ++i) filtered(TextBagg1[i], {WBBoxKind::Bagg, i});
    for (int k = 1; k <= 3; ++k) filtered(TextFuel[k], {WBBoxKind::Fuel, k});

    connect(Command170All, &QPushButton::clicked, this, &Form1WB::FillSeats170);
    connect(CommandGo1, &QPushButton::clicked, this, &Form1WB::OnGo);
    connect(CommandClear1, &QPushButton::clicked, this, &Form1WB::OnClear);
    connect(MnuTotalWeight, &QAction::triggered, this, &Form1WB::OnTotalWeight);
}

void Form1WB::BuildMenus() {
    menuBar()->setNativeMenuBar(false);
    const auto item = [](QAction* action, const char* name, bool enabled) {
        action->setObjectName(name);
        action->setEnabled(enabled);
        return action;
    };
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    MnuFileSaveOutput = item(file->addAction("Save Output / Print"), "MnuFileSaveOutput", false);
    file->addSeparator();
    MnuFilePrint = item(file->addAction("Print"), "MnuFilePrint", false);
    file->addSeparator();
    mnuFileExit = item(file->addAction("E&xit"), "mnuFileExit", true);
    mnuTakeoff = item(menuBar()->addAction("&Takeoff"), "mnuTakeoff", true);
    mnuLanding = item(menuBar()->addAction("&Landing"), "mnuLanding", true);
    mnuWBconfig = item(menuBar()->addAction("W&&B &Configuration"), "mnuWBconfig", false);
    MnuTotalWeight = item(menuBar()->addAction("Total Weight"), "MnuTotalWeight", true);
    QMenu* select = menuBar()->addMenu("&Select Configuration");
    select->setObjectName("mnuSelectConfiguration");
    mnuSelectConfigurationUserDefined =
        item(select->addAction("&User Defined"), "mnuSelectConfigurationUserDefined", true);
    mnuSelectConfigurationOriginal =
        item(select->addAction("&Original Configuration"), "mnuSelectConfigurationOriginal", false);
    for (QAction* choice : {mnuSelectConfigurationUserDefined, mnuSelectConfigurationOriginal}) {
        choice->setCheckable(true);
    }
    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    mnuHelpUsingWB = item(help->addAction("Main Help"), "mnuHelpUsingWB", false);
    mnuHelpLicense = item(help->addAction("View License"), "mnuHelpLicense", false);
    mnuHelpAbout = item(help->addAction("&About This Software"), "mnuHelpAbout", false);

    connect(mnuFileExit, &QAction::triggered, this, &Form1WB::ExitChosen);
    connect(mnuTakeoff, &QAction::triggered, this, &Form1WB::TakeoffChosen);
    connect(mnuLanding, &QAction::triggered, this, &Form1WB::LandingChosen);
    connect(mnuSelectConfigurationUserDefined, &QAction::triggered, this, &Form1WB::OnUserDefined);
}

// The check marks of "&Select Configuration" for the configuration in use; a check mark the user's
// click moved comes back where it belongs.
void Form1WB::ShowConfigChoice() {
    const std::optional<WBConfigChoice> choice = ConfigChoiceFor(s_.WBConfigNum);
    mnuSelectConfigurationUserDefined->setChecked(choice && choice->userDefinedChecked);
    mnuSelectConfigurationOriginal->setChecked(choice && choice->originalChecked);
}

// "&User Defined": the loading typed is kept in the configuration file first, then configuration 1
// becomes the one in use and the window is read again from its file, with no results.
void Form1WB::OnUserDefined() {
    const WriteResult kept = SaveCurrentSettings(s_, Snapshot());
    if (!kept.ok) messages_.Warn(this, QString::fromStdString(kept.message));
    const WriteResult selected = SelectUserDefined(s_);
    if (!selected.ok) messages_.Warn(this, QString::fromStdString(selected.message));
    LoadConfiguration();
    ShowConfigChoice();
    MakeWBFormsMedium();
    ClearResults();
}

void Form1WB::ClearResults() { Apply(ClearWBResults(Snapshot(), s_)); }

// What the window shows when it opens, before the first run: no results, the envelope legends
// without values and the markers at 41 %MAC on the maximum-weight lines.
void Form1WB::FormLoad() {
    setWindowTitle(QString::fromStdString("Weight & Balance" + s_.TitleSuffix[1]));
    PlaceFrameInTwips(*this, s_.FormLeft, s_.FormTop);
    WBfresh = true;
    s_.TOcgPctMAC[1] = s_.LDcgPctMAC[1] = s_.ZFWcgPctMAC[1] = 41.0;
    s_.WBTOWLb[1] = s_.MTOWLb;
    s_.WBLDWLb[1] = s_.MLWLb;
    s_.WBZFWLb[1] = s_.MZFWLb;
    s_.WBDocLoads = {};
    TextBOW->setText(QString::fromStdString(NumberText(s_.BOWLb)));
    TextBOWarm->setText(QString::fromStdString(NumberText(s_.BOWArmIn)));
    for (int k = 1; k <= 5; ++k) TextFuel[k]->setText("0");
    for (QLineEdit* box : {TextRmpW, TextTOW, TextLndW, TextZFW}) box->clear();
    LoadConfiguration();
    ShowConfigChoice();
    MakeWBFormsMedium();
}

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

void SetIf(QLineEdit* box, const std::optional<std::string>& text) {
    if (text) box->setText(Q(*text));
}

void SetIf(QLabel* label, const std::optional<std::string>& text) {
    if (text) label->setText(Q(*text));
}

}  // namespace

// The configuration in use: its stations, their names and loads, the fuel and the BOW, as the
// configuration file holds them; the envelope frame's caption names it.
void Form1WB::LoadConfiguration() {
    s_.WBConfigNum = ReadWBconfigNum(s_.AppPath);
    ShowFill(LoadWBconfigFile(s_, s_.WBConfigNum));
    if (const std::optional<WBConfigChoice> choice = ConfigChoiceFor(s_.WBConfigNum)) {
        FrameCGenv1->setTitle(Q(choice->envelopeCaption));
    }
    const WBWindowTexts current = LoadCurrentSettings(s_);
    SetIf(TextBOW, current.TextBOW);
    SetIf(TextBOWarm, current.TextBOWarm);
    for (int i = 1; i <= 24; ++i) {
        SetIf(TextSeat1[i], current.TextSeat1[i]);
        SetIf(LabelSeat1[i], current.LabelSeat1[i]);
    }
    for (int i = 1; i <= 10; ++i) {
        SetIf(TextBagg1[i], current.TextBagg1[i]);
        SetIf(LabelBagg1[i], current.LabelBagg1[i]);
    }
    for (int k = 1; k <= 5; ++k) SetIf(TextFuel[k], current.TextFuel[k]);
}

void Form1WB::ShowFill(const WBFillTexts& fill) {
    for (int k = 1; k <= 5; ++k) TextFuel[k]->setText(Q(fill.TextFuel[k]));
    for (int i = 1; i <= 24; ++i) {
        LabelSeat1[i]->setText(Q(fill.LabelSeat1[i]));
        TextSeat1[i]->setText(Q(fill.TextSeat1[i]));
    }
    for (int i = 1; i <= 10; ++i) {
        LabelBagg1[i]->setText(Q(fill.LabelBagg1[i]));
        TextBagg1[i]->setText(Q(fill.TextBagg1[i]));
    }
}

void Form1WB::SpremiWBFormu() {
    LoadConfiguration();
    MakeWBFormsMedium();
}

FormWBconfig* Form1WB::WBconfigEditor() const { return wbConfig_; }

void Form1WB::OpenWBconfig() { wbConfig_ = ::OpenWBconfig(*this, s_, messages_, wbConfig_); }

WBInputs Form1WB::Snapshot() const {
    WBInputs in;
    in.TextBOW = TextBOW->text().toStdString();
    in.TextBOWarm = TextBOWarm->text().toStdString();
    for (int i = 1; i <= 24; ++i) {
        in.TextSeat1[i] = TextSeat1[i]->text().toStdString();
        in.LabelSeat1[i] = LabelSeat1[i]->text().toStdString();
    }
    for (int i = 1; i <= 10; ++i) {
        in.TextBagg1[i] = TextBagg1[i]->text().toStdString();
        in.LabelBagg1[i] = LabelBagg1[i]->text().toStdString();
    }
    for (int k = 1; k <= 5; ++k) in.TextFuel[k] = TextFuel[k]->text().toStdString();
    in.WBfresh = WBfresh;
    return in;
}

void Form1WB::Apply(const WBOutcome& outcome) {
    SetIf(TextBOW, outcome.NewTextBOW);
    SetIf(TextBOWarm, outcome.NewTextBOWarm);
    for (int i = 1; i <= 24; ++i) SetIf(TextSeat1[i], outcome.NewSeatText[i]);
    for (int i = 1; i <= 10; ++i) SetIf(TextBagg1[i], outcome.NewBaggText[i]);
    for (int k = 1; k <= 3; ++k) SetIf(TextFuel[k], outcome.NewFuelText[k]);

    const std::array<QLineEdit*, WBWeightBoxCount> weightBoxes{TextRmpW, TextTOW, TextLndW, TextZFW};
    const auto shown = [this](WBColour colour) {
        return colour == WBColour::Red ? QColor(255, 0, 0) : palette().color(QPalette::ButtonText);
    };
    for (int b = 0; b < WBWeightBoxCount; ++b) {
        SetIf(weightBoxes[b], outcome.NewWeightText[b]);
        if (outcome.WeightColour[b]) {
            QPalette p = weightBoxes[b]->palette();
            p.setColor(QPalette::Text, shown(*outcome.WeightColour[b]));
            weightBoxes[b]->setPalette(p);
        }
    }
    for (int i = 1; i <= 3; ++i) {
        if (outcome.LegendColour[i]) FrameCGenv1->SetLegendColour(i, shown(*outcome.LegendColour[i]));
    }
    if (outcome.WarningVisible) LabelWarning->setVisible(*outcome.WarningVisible);
    if (outcome.Redraw) {
        // The lines and markers from the results as they now stand; the legends as the command
        // worded them (Clear shows " - " again).
        DrawWeightLines1();
        EnvelopeWeights drawn = FrameCGenv1->Weights();
        drawn.LegendText = outcome.LegendText;
        FrameCGenv1->SetWeights(drawn);
    }
    if (outcome.NewWBfresh) WBfresh = *outcome.NewWBfresh;
    if (outcome.Message) messages_.Inform(this, Q(*outcome.Message));
    if (outcome.Focus && isVisible()) {
        if (QWidget* target = WidgetOf({WBFocusKind::Box, *outcome.Focus}); CanTakeFocus(target)) {
            target->setFocus(Qt::OtherFocusReason);
        }
    }
}

// "Go": the W&B run on the loading shown.
void Form1WB::OnGo() { Apply(RunWB(Snapshot(), s_)); }

// "Total Weight": the four weights in one message, nothing else changes.
void Form1WB::OnTotalWeight() { Apply(RunTotalWeight(Snapshot(), s_)); }

// "Clear All Data": the loading emptied and the envelope back to its presets.
void Form1WB::OnClear() { Apply(ClearAllData(Snapshot(), s_)); }

void Form1WB::MakeWBFormsMedium() {
    layout_ = ::MakeWBFormsMedium(s_, isMaximized());
    const WBFormLayout& l = layout_;

    Frame1->setFixedSize(Px(l.Frame1.Width), Px(l.Frame1.Height));
    FrameCGenv1->setGeometry(PxRect(l.FrameCGenv1));
    FrameLoad1->setGeometry(PxRect(l.FrameLoad1));
    FrameBags1->setGeometry(PxRect(l.FrameBags1));
    for (int i = 1; i <= 24; ++i) {
        LabelSeat1[i]->setGeometry(PxRect(l.Seat[i].Label));
        TextSeat1[i]->setGeometry(PxRect(l.Seat[i].Box));
        LabelSeat1[i]->setVisible(l.Seat[i].Visible);
        TextSeat1[i]->setVisible(l.Seat[i].Visible);
    }
    for (int i = 1; i <= 10; ++i) {
        LabelBagg1[i]->setGeometry(PxRect(l.Bagg[i].Label));
        TextBagg1[i]->setGeometry(PxRect(l.Bagg[i].Box));
        LabelBagg1[i]->setVisible(l.Bagg[i].Visible);
        TextBagg1[i]->setVisible(l.Bagg[i].Visible);
    }
    CommandClear1->setGeometry(PxRect(l.CommandClear1));
    CommandGo1->setGeometry(PxRect(l.CommandGo1));
    FrameWeights1->setGeometry(PxRect(l.FrameWeights1));
    for (int i = 0; i < 4; ++i) Label[i]->setGeometry(PxRect(l.WeightLabel[i]));
    const std::array<QLineEdit*, 4> weightBoxes{TextRmpW, TextTOW, TextLndW, TextZFW};
    for (int i = 0; i < 4; ++i) weightBoxes[i]->setGeometry(PxRect(l.WeightBox[i]));
    FrameFuel1->setGeometry(PxRect(l.FrameFuel1));
    for (int k = 1; k <= 5; ++k) {
        LabelFuel[k]->setGeometry(PxRect(l.FuelLabel[k]));
        TextFuel[k]->setGeometry(PxRect(l.FuelBox[k]));
    }
    LabelWarning->setGeometry(PxRect(l.LabelWarning));
    Command170All->setGeometry(PxRect(l.Command170All));
    Image3->setGeometry(PxRect(l.Image3));
    Image4->setGeometry(PxRect(l.Image4));
    if (Image3->pixmap().isNull()) Image3->setPixmap(LogoPicture(Image3->size()));
    if (Image4->pixmap().isNull()) Image4->setPixmap(SeatMapPicture(Image4->size()));

    DrawEnvelop1();
    DrawWeightLines1();

    // The window made as small as it goes still shows the results frame whole, and the scroll bars
    // bring every other part into view.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setMinimumSize(Px(l.FrameWeights1.Width) + bar,
                   menuBar()->sizeHint().height() + Px(l.FrameWeights1.Height) + bar);
    if (l.ResizeWindow) {
        // The client area holds the panel's width beside the scroll bar and the view's height below
        // the menu; the title bar and the borders are the platform's.
        resize(Px(l.Frame1.Width) + bar, menuBar()->sizeHint().height() + Px(l.ViewHeight));
    }
    if (!l.Scrolls) VScroll1->setValue(0);
}

void Form1WB::DrawEnvelop1() {
    FrameCGenv1->SetOutline(DrawEnvelop(layout_.FrameCGenv1.Width, layout_.FrameCGenv1.Height, s_.MZFWLb));
}

void Form1WB::DrawWeightLines1() {
    s_.BOWLb = ParseLenient(TextBOW->text().toStdString());
    const EnvelopeWeights w =
        DrawWeightLines(s_, layout_.FrameCGenv1.Width, layout_.FrameCGenv1.Height, s_.BOWLb, WBfresh);
    TOWpercMAC = w.TOWpercMAC;
    LDWpercMAC = w.LDWpercMAC;
    ZFWpercMAC = w.ZFWpercMAC;
    FrameCGenv1->SetWeights(w);
    WBfresh = false;
}

std::optional<WBBox> Form1WB::BoxOf(const QObject* widget) const {
    for (int i = 1; i <= 24; ++i) {
        if (widget == TextSeat1[i]) return WBBox{WBBoxKind::Seat, i};
    }
    for (int i = 1; i <= 10; ++i) {
        if (widget == TextBagg1[i]) return WBBox{WBBoxKind::Bagg, i};
    }
    for (int k = 1; k <= 3; ++k) {
        if (widget == TextFuel[k]) return WBBox{WBBoxKind::Fuel, k};
    }
    return std::nullopt;
}

QWidget* Form1WB::WidgetOf(WBFocusTarget target) const {
    if (target.kind == WBFocusKind::Go) return CommandGo1;
    if (target.kind == WBFocusKind::Nowhere) return nullptr;
    const int i = target.box.index;
    switch (target.box.kind) {
        case WBBoxKind::Seat: return i >= 1 && i <= 24 ? TextSeat1[i] : nullptr;
        case WBBoxKind::Bagg: return i >= 1 && i <= 10 ? TextBagg1[i] : nullptr;
        case WBBoxKind::Fuel: return i >= 1 && i <= 3 ? TextFuel[i] : nullptr;
    }
    return nullptr;
}

void Form1WB::MoveFocus(WBBox box, WBMoveKey key) {
    QWidget* target = WidgetOf(WBFocusMove(box, key, s_.NumSeats, s_.NumBaggAreas));
    // A row hidden since the last layout cannot take the focus; asking it would hand the focus over
    // later, when the row is shown.
    if (CanTakeFocus(target)) target->setFocus(Qt::OtherFocusReason);
}

void Form1WB::FillSeats170() {
    for (int i = 1; i <= s_.NumSeats && i <= 24; ++i) TextSeat1[i]->setText("170");
    if (CanTakeFocus(TextBagg1[1])) TextBagg1[1]->setFocus(Qt::OtherFocusReason);
}

void Form1WB::closeEvent(QCloseEvent* event) {
    if (end_.Ending()) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
    emit ClosedByUser();
}
