#include "entry/airportdb/frm_arpt_db.h"

#include "entry/airportdb/airport_lookup.h"
#include "entry/forms/form1l.h"
#include "entry/forms/form1t.h"
#include "installation_values.h"
#include "platform/inserted_text.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "platform/wait_cursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int DesignHeightTwips = 7000;
constexpr int MinWidthTwips = 9150;
constexpr int MinHeightTwips = 3000;  // a window made shorter would leave no room for the report
constexpr int ReportTopTwips = 585;
constexpr int ReportLeftTwips = 15;
constexpr int WorkAreaMarginTwips = 400;

int Px(int twips) { return TwipsToPixels(twips); }

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

QFont SansFont(double points, bool bold) {
    QFont f("MS Sans Serif");
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// "Courier New" where it exists, else the system's fixed-pitch font, so the report's columns line up.
QFont ReportFont() {
    QFont f("Courier New");
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(9.75);
    if (!QFontInfo(f).fixedPitch()) {
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPointSizeF(9.75);
    }
    return f;
}

// A typed identifier character: small letters become capitals; capitals and digits stay; every other
// printable character is refused.
std::optional<char32_t> IdentifierChar(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    if ((c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) return c;
    return std::nullopt;
}

// Only capitals and digits make an identifier: an edit that neither the key filter nor the guard on
// inserted text saw keeps just those, in capitals.
QString IdentifierText(const QString& text) {
    QString out;
    for (QChar c : text.toUpper()) {
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) out += c;
    }
    return out;
}

// Widens the runway list, never past `rightLimit`, until its caption shows whole; where the font is
// wider than the designed one the designed width would cut it.
void FitComboToCaption(QComboBox* combo, int rightLimit) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QSize text(combo->fontMetrics().horizontalAdvance(combo->placeholderText()), combo->height());
    const int wanted = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).width();
    const int width = std::min(std::max(combo->width(), wanted), rightLimit - combo->x());
    combo->resize(width, combo->height());
}

}  // namespace

FrmArptDB::FrmArptDB(CalcState& s, Form1T* takeoff, Form1L* landing, MessageBoxes& messages)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      s_(s), takeoff_(takeoff), landing_(landing), messages_(messages) {
    setObjectName("FrmArptDB");
    setSizeGripEnabled(true);

    Label1 = new QLabel("Airport ID:", this);
    Label1->setObjectName("Label1");
    Label1->setFont(SansFont(9.75, true));
    Place(Label1, 60, 130, 1275, 315);

    Text1 = new QLineEdit("ASE", this);
    Text1->setObjectName("Text1");
    Text1->setFont(SansFont(9.75, false));
    Place(Text1, 1260, 75, 855, 375);
    Text1->installEventFilter(this);
    GuardInsertedText(Text1, IdentifierChar);

    CmndFind = new QPushButton("Search", this);
    CmndFind->setObjectName("CmndFind");
    CmndFind->setFont(SansFont(8.25, true));
    CmndFind->setAutoDefault(true);
    Place(CmndFind, 2220, 75, 975, 375);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setPlaceholderText("Select Runway");
    Combo1->setFont(SansFont(8.25, false));
    Place(Combo1, 3300, 100, 1515, 315);
    FitComboToCaption(Combo1, Px(4950) - Px(30));

    CmndDone = new QPushButton("Done", this);
    CmndDone->setObjectName("CmndDone");
    CmndDone->setAutoDefault(false);
    Place(CmndDone, 4950, 75, 975, 375);

    CmndCancel = new QPushButton("Cancel", this);
    CmndCancel->setObjectName("CmndCancel");
    CmndCancel->setAutoDefault(false);
    CmndCancel->setStyleSheet("QPushButton { background-color: #FFF2B5; }");
    Place(CmndCancel, 6700, 100, 915, 300);

    RTBox1 = new QTextEdit(this);
    RTBox1->setObjectName("RTBox1");
    RTBox1->setReadOnly(true);
    RTBox1->setAcceptRichText(false);
    RTBox1->setLineWrapMode(QTextEdit::NoWrap);
    RTBox1->setFont(ReportFont());
    Place(RTBox1, ReportLeftTwips, ReportTopTwips, 9000, 6495);

    connect(CmndFind, &QPushButton::clicked, this, &FrmArptDB::Search);
    connect(CmndDone, &QPushButton::clicked, this, &FrmArptDB::Done);
    connect(CmndCancel, &QPushButton::clicked, this, &FrmArptDB::Cancel);
    // activated, not currentIndexChanged: choosing the same end again hands it over again.
    connect(Combo1, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && Combo1->count() > 0) DoThisRunway(index + 1);
    });
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString clean = IdentifierText(text);
        if (clean != text) Text1->setText(clean);
    });

    setMinimumSize(Px(MinWidthTwips), Px(MinHeightTwips));
    resize(Px(MinWidthTwips), Px(7590));
    Load();
}

FrmArptDB::CallerBoxes FrmArptDB::Caller() const {
    CallerBoxes c;
    if (s_.CurrentMode == "Takeoff" && takeoff_) {
        c.window = takeoff_;
        c.boxes = {takeoff_->Text1[1], takeoff_->Text1[2], takeoff_->Text1[3], takeoff_->Text1[4], takeoff_->TextInfo[1]};
        c.clearway = takeoff_->Text1[14];
        c.stopway = takeoff_->Text1[15];
    } else if (s_.CurrentMode == "Landing" && landing_) {
        c.window = landing_;
        c.boxes = {landing_->Text1[1], landing_->Text1[2], landing_->Text1[3], landing_->Text1[4], landing_->TextInfo[1]};
    }
    return c;
}

void FrmArptDB::Load() {
    setWindowTitle(QString::fromUtf8(std::string(" Airport Data     ") + Installation::MakerNotice));
    Combo1->setCurrentIndex(-1);
    Text1->setText(QString::fromStdString(s_.LastArptID));

    const CallerBoxes c = Caller();
    if (c.window) move(c.window->frameGeometry().topLeft() + QPoint(Px(500), 0));
    RecalcHeight(0);

    // The caller's boxes are saved whatever PageNum holds, so Cancel can always put them back.
    if (c.window) {
        std::string* saved[5] = {&s_.SavedElev, &s_.SavedHdg, &s_.SavedLength, &s_.SavedSlope, &s_.SavedArptInfo};
        for (int i = 0; i < 5; ++i) *saved[i] = c.boxes[static_cast<std::size_t>(i)]->text().toStdString();
        if (c.clearway) savedClearway_ = c.clearway->text();
        if (c.stopway) savedStopway_ = c.stopway->text();
    }
}

void FrmArptDB::Search() {
    s_.LastArptID = Text1->text().toStdString();
    RTBox1->hide();
    RTBox1->clear();
    std::string problem;
    {
        WaitCursor wait;
        problem = ::FirstSearch(s_, s_.LastArptID, s_.AppPath);
    }
    if (!problem.empty()) messages_.Warn(this, QString::fromStdString(problem));

    const std::string report = AirportReport(s_);
    if (s_.ArptNotFound != -1) RecalcHeight(s_.RWYcount);
    QString shown = QString::fromUtf8(report.data(), static_cast<qsizetype>(report.size()));
    shown.replace("\r\n", "\n");
    RTBox1->setPlainText(shown);
    RTBox1->show();
    ObojiID();
    UpdateCombo1();
    Text1->setFocus();
    Text1->selectAll();
}

void FrmArptDB::ObojiID() {
    if (s_.ArptNotFound == -1) return;
    const QString id = QString::fromStdString(s_.ArptRec[3]);
    QTextCursor found = RTBox1->document()->find("(" + id + ")", 0, QTextDocument::FindCaseSensitively);
    if (found.isNull()) return;
    const int first = found.selectionStart() + 1;
    QTextCursor ident(RTBox1->document());
    ident.setPosition(first);
    ident.setPosition(first + static_cast<int>(id.size()), QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(0, 0, 255));
    ident.mergeCharFormat(bold);
    QTextCursor caret(RTBox1->document());
    caret.setPosition(first);
    RTBox1->setTextCursor(caret);
}

void FrmArptDB::UpdateCombo1() {
    Combo1->clear();
    for (const std::string& name : RunwayEndNames(s_)) Combo1->addItem(QString::fromStdString(name));
    Combo1->setCurrentIndex(-1);
}

void FrmArptDB::DoThisRunway(int I) {
    const std::optional<RunwayHandOver> h = ::DoThisRunway(s_, I);
    const CallerBoxes c = Caller();
    if (!h || !c.window) return;
    const std::string* texts[5] = {&h->elevation, &h->heading, &h->length, &h->slope, &h->airportInfo};
    for (int i = 0; i < 5; ++i) c.boxes[static_cast<std::size_t>(i)]->setText(QString::fromStdString(*texts[i]));
    // A new runway never keeps the clearway and stopway of the one typed before.
    if (c.clearway) c.clearway->setText("0");
    if (c.stopway) c.stopway->setText("0");
    // The results shown belong to the runway before. Cancel puts them back with the boxes.
    if (!savedResults_) savedResults_ = c.window->KeepShownResults();
    c.window->ClearResults();
}

int FrmArptDB::WorkAreaHeightTwips() const {
    const QScreen* sc = screen() ? screen() : QApplication::primaryScreen();
    return sc ? static_cast<int>(PixelsToTwips(sc->availableGeometry().height())) : DesignHeightTwips;
}

void FrmArptDB::RecalcHeight(int Izbor) {
    const int workArea = WorkAreaHeightTwips();
    const QScreen* sc = screen() ? screen() : QApplication::primaryScreen();
    const QRect avail = sc ? sc->availableGeometry() : QRect(0, 0, Px(DesignHeightTwips), Px(DesignHeightTwips));
    const QRect frame = frameGeometry();
    const int top = static_cast<int>(PixelsToTwips(frame.top() - avail.top()));
    // The heights here are those of the whole window, title bar and borders included; the client
    // area gets what the frame leaves (the frame is known once the window manager has framed it).
    int heightTwips = Izbor == 0 ? DesignHeightTwips : workArea - top - WorkAreaMarginTwips;
    heightTwips = std::clamp(heightTwips, MinHeightTwips, std::max(MinHeightTwips, workArea));
    const int frameExtra = std::max(0, frame.height() - height());
    const int frameHeight = std::min(Px(heightTwips), avail.height());
    resize(width(), std::max(Px(MinHeightTwips), frameHeight - frameExtra));
    // The frame stays inside the work area: a window reaching past its bottom goes up.
    const int overBottom = frame.top() + frameExtra + height() - (avail.top() + avail.height());
    if (overBottom > 0) move(pos().x(), std::max(avail.top(), frame.top() - overBottom));
}

void FrmArptDB::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (width() < Px(MinWidthTwips)) resize(Px(MinWidthTwips), height());
    // The report fills the window below the controls; never a negative height.
    const int boxHeight = std::max(0, height() - Px(ReportTopTwips) - Px(ReportLeftTwips));
    RTBox1->setGeometry(Px(ReportLeftTwips), Px(ReportTopTwips), std::max(0, width() - 2 * Px(ReportLeftTwips)), boxHeight);
}

void FrmArptDB::Done() {
    closing_ = true;
    close();
}

void FrmArptDB::PutBackCallerBoxes() {
    const CallerBoxes c = Caller();
    if (!c.window) return;
    const std::string* saved[5] = {&s_.SavedElev, &s_.SavedHdg, &s_.SavedLength, &s_.SavedSlope, &s_.SavedArptInfo};
    for (int i = 0; i < 5; ++i) c.boxes[static_cast<std::size_t>(i)]->setText(QString::fromStdString(*saved[i]));
    if (c.clearway) c.clearway->setText(savedClearway_);
    if (c.stopway) c.stopway->setText(savedStopway_);
    // The results belong to exactly the inputs put back.
    if (savedResults_) c.window->PutBackShownResults(*savedResults_);
}

void FrmArptDB::Cancel() {
    PutBackCallerBoxes();
    closing_ = true;
    close();
}

void FrmArptDB::reject() { Cancel(); }

void FrmArptDB::closeEvent(QCloseEvent* event) {
    // A close from the window manager (the window shows no close box) counts as Cancel. The close is
    // taken here and not handed to the dialog's own handler, which would call reject() (Cancel) again
    // from inside this close and leave the window open.
    if (!closing_) PutBackCallerBoxes();
    closing_ = true;
    event->accept();
}

bool FrmArptDB::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, Text1, [box = Text1] { box->selectAll(); });
    }
    if (watched != Text1 || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        CmndFind->setFocus();
        return true;
    }
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return true;
    // The characters a key enters pass the identifier rule in the box's own guard.
    return false;
}

FrmArptDB* OpenAirportLookup(CalcState& s, Form1T* takeoff, Form1L* landing, MessageBoxes& messages) {
    auto* dialog = new FrmArptDB(s, takeoff, landing, messages);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QWidget* caller = s.CurrentMode == "Takeoff" ? static_cast<QWidget*>(takeoff)
                      : s.CurrentMode == "Landing" ? static_cast<QWidget*>(landing)
                                                   : nullptr;
    if (caller) {
        // In front of its caller and blocking it, as long as it is open.
        const QPoint at = dialog->pos();
        dialog->setParent(caller, dialog->windowFlags());
        dialog->move(at);
        dialog->setWindowModality(Qt::WindowModal);
    } else {
        dialog->setWindowModality(Qt::ApplicationModal);
    }
    dialog->show();
    return dialog;
}
