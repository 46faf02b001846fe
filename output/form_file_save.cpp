#include "output/form_file_save.h"

#include "core/app/atomic_file.h"
#include "core/app/program_folder.h"
#include "core/app/system_error_text.h"
#include "core/app/text_encoding.h"
#include "installation_values.h"
#include "output/flight_documents.h"
#include "output/rich_text.h"
#include "platform/editor_text_box.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/rich_text_qt.h"
#include "platform/system_date.h"
#include "platform/twips.h"
#include "platform/wait_cursor.h"
#include "platform/work_progress.h"
#include "platform/window_fonts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTextDocument>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const QString FileFilter = "Text Files (*.txt);;Rich Text Files (*.rtf)";
constexpr int IndentTwips = 200;
// The largest file the editor saves, by format, and opens: whatever it saves opens again whole, and
// it opens a file only when Save would write it back whole under its own name. Plain text holds 16 MiB
// characters with a line end after each; rich text is the reader's own cap, which holds 16 MiB
// characters of any script as the writer writes them.
constexpr std::size_t MaxPlainTextBytes = 32u << 20;
constexpr std::size_t MaxRichTextBytes = RtfMaxInputBytes;
constexpr std::size_t MaxOpenedBytes = std::max(MaxPlainTextBytes, MaxRichTextBytes);
static_assert(MaxPlainTextBytes >= 2 * (16u << 20));
// The most a character of the editor's text takes in rich text (a Unicode escape and its blank),
// and more than the control words of the document's start and its one paragraph format take.
constexpr std::size_t RichTextBytesPerCharacter = 8;
constexpr std::size_t RichTextHeadBytes = 4096;
static_assert(MaxRichTextBytes >= RichTextBytesPerCharacter * (16u << 20) + RichTextHeadBytes);

// The most lines the editor holds. Each is a block of the text box, which costs the box about 4
// microseconds to make and 200 bytes to keep, and an edit that shortens the widest line makes Qt's
// box measure every block again (about a third of a second and 250 more bytes a block at a million
// lines): a million lines keep every key within half a second, where the 16 Mi empty lines the size
// caps allow would take a minute to open and gigabytes. Save keeps to the same cap, so that what it
// writes opens again whole.
//
// Lines are counted as the user counts a file's lines: a line end ends a line, and a final line end
// starts none. The box's text is saved with a line end after it, so a file holds as many lines as
// the box; Open adds five blanks after the file's text, which makes a line of their own after a
// final line end.
constexpr qsizetype MaxLines = qsizetype{1} << 20;
QString LineCapText() { return QString::number(MaxLines) + " lines"; }
// The lines of a file's text ("\n" line ends).
qsizetype FileLinesOf(QStringView text) {
    return text.count(u'\n') + (text.isEmpty() || text.endsWith(u'\n') ? 0 : 1);
}
// The lines of the box's text, which is saved with a line end after it.
qsizetype LinesOf(const QString& text) { return text.count(u'\n') + 1; }
// The blanks Open puts after the file's text.
constexpr std::string_view OpenedBlanks = "     ";

std::size_t CapFor(const std::string& name) { return IsRichTextName(name) ? MaxRichTextBytes : MaxPlainTextBytes; }
QString FormatOf(const std::string& name) { return IsRichTextName(name) ? "rich text" : "plain text"; }

// Sizes in MiB, the unit the file dialog shows; the size with as many decimals as it takes to differ
// from the cap it is measured against (a cap is a whole number of MiB), written as the program
// writes every number: a decimal point and no thousands separator, whatever the user's locale.
QString MiBText(std::size_t bytes, int decimals) {
    return QString::number(static_cast<double>(bytes) / (1u << 20), 'f', decimals) + " MiB";
}
QString SizeAgainst(std::size_t bytes, std::size_t cap) {
    int decimals = 1;
    while (decimals < 7 && MiBText(bytes, decimals) == MiBText(cap, decimals)) ++decimals;
    return MiBText(bytes, decimals);
}
QString CapText(std::size_t cap) { return QString::number(cap >> 20) + " MiB"; }

const QString PlainTextLossQuestion =
    "This document holds characters that a plain text file cannot keep; they will be saved as \"?\".\n"
    "Save as plain text anyway? (Rich text keeps them.)";

// The fixed-pitch font the documents need so that dot leaders and columns line up; the first of the
// families that is installed serves.
QFont DocumentFont() {
    QFont f;
    f.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSizeF(9.75);
    return f;
}

// A 16 x 16 picture for a toolbar button, drawn here so the editor needs no icon theme.
QIcon ToolIcon(const QString& key) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (key == "New") {
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(3, 1, 10, 14);
    } else if (key == "Open") {
        p.setPen(QColor(120, 90, 0));
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(1, 5, 14, 9);
        p.drawRect(1, 3, 6, 3);
    } else if (key == "Print") {
        p.setPen(Qt::black);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(1, 6, 14, 6);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 5);
        p.drawRect(4, 11, 8, 4);
    } else {
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(3, 3, 13, 13);
        p.drawLine(13, 3, 3, 13);
    }
    return QIcon(pm);
}

QPushButton* Button(QWidget* parent, const QString& caption, int widthTw, const QFont* font, const char* colour) {
    auto* b = new QPushButton(caption, parent);
    if (font) b->setFont(*font);
    if (colour) b->setStyleSheet(QString("QPushButton { background-color: %1; }").arg(colour));
    // At least the designed size; wider where the installed font needs it for the caption. The tool
    // bar gives a button no more than this in a narrow window.
    b->resize(TwipsToPixels(widthTw), TwipsToPixels(350));
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = caption;
    const int label = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width();
    const int needed = b->fontMetrics().horizontalAdvance(caption) + b->width() - label;
    b->setMinimumSize(std::max(TwipsToPixels(widthTw), needed), TwipsToPixels(350));
    return b;
}

using Progress = std::function<void(double)>;

// UTF-8 or Windows-1252 bytes into the characters of a text, with `tail` after them, a megabyte at
// a time: the text is made once, at its full length, and never copied.
QString DecodedText(std::string_view bytes, bool utf8, std::string_view tail, const Progress& done) {
    constexpr std::size_t Piece = std::size_t{1} << 20;
    QString text(static_cast<qsizetype>(bytes.size() + tail.size()), Qt::Uninitialized);
    QChar* out = text.data();
    QStringDecoder decoder(QStringDecoder::Utf8);
    for (std::size_t at = 0; at < bytes.size(); at += Piece) {
        const std::string_view piece = bytes.substr(at, Piece);
        if (utf8) {
            out = decoder.appendToBuffer(out, QByteArrayView(piece.data(), static_cast<qsizetype>(piece.size())));
        } else {
            for (char b : piece) *out++ = QChar(static_cast<char16_t>(Windows1252Char(static_cast<unsigned char>(b))));
        }
        if (done) done(static_cast<double>(at + piece.size()) / static_cast<double>(bytes.size()));
    }
    for (char c : tail) *out++ = QChar::fromLatin1(c);
    text.truncate(out - text.constData());
    return text;
}

// Text of a file the editor opens, and `tail` after it: rich text flattened to its text, plain text
// as UTF-16 when it starts with a UTF-16 byte-order mark and is UTF-16 throughout, as UTF-8 when it
// is valid UTF-8 (a byte-order mark at its start is no part of the text), else as Windows-1252. Every
// kind of line end becomes "\n", as the editor's text has them.
QString LoadedText(const std::string& bytes, std::string_view tail, const Progress& done) {
    std::string converted;  // the text in UTF-8, where the file holds it otherwise
    std::string_view text = bytes;
    bool utf8 = true;
    if (LooksLikeRtf(bytes)) {
        converted = ReadRtfPlainText(bytes, "\n", nullptr, ProgressPart(done, 0, 0.6));
        text = converted;
    } else if (std::optional<std::string> utf16 = Utf8FromMarkedUtf16(bytes)) {
        converted = std::move(*utf16);
        text = converted;
    } else {
        constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
        if (text.substr(0, 3) == ByteOrderMark && IsValidUtf8(text.substr(3))) {
            text.remove_prefix(3);
        } else {
            utf8 = IsValidUtf8(text);
        }
    }
    QString loaded = DecodedText(text, utf8, tail, ProgressPart(done, converted.empty() ? 0 : 0.6, 1));
    NormalizeLineEnds(loaded);
    return loaded;
}

// What a plain-text save writes: the text in Windows-1252 with CR LF line ends and a line end after
// the last line, in one pass; `charactersLost` tells whether a character had no byte and went as "?".
std::string PlainTextBytes(const QString& text, bool& charactersLost, const Progress& done) {
    constexpr qsizetype Piece = qsizetype{1} << 20;
    charactersLost = false;
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()) + static_cast<std::size_t>(text.count(u'\n')) + 2);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\n') {
            out += "\r\n";
        } else if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            out += '?';  // a character beyond the code page's plane
            charactersLost = true;
            ++i;
        } else {
            const int b = Windows1252Byte(c.unicode());
            charactersLost = charactersLost || b < 0;
            out += b < 0 ? '?' : static_cast<char>(b);
        }
        if (done && i % Piece == Piece - 1) done(static_cast<double>(i) / static_cast<double>(n));
    }
    out += "\r\n";
    return out;
}

// The text as the rich-text file the editor writes: a paragraph a line, in the document's font, with
// the indents the box shows.
std::string RichTextOf(const QString& text, const QFont& font, const Progress& done = {}) {
    RtfCharFormat format;
    format.Font = font.family().toStdString();
    // A font sized in pixels reports no point size: 96 pixels to the inch.
    format.PointSize = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    RtfParagraph style;
    style.LeftIndentTw = IndentTwips;
    style.RightIndentTw = IndentTwips;
    // A megabyte of lines at a time turned to UTF-8 and to paragraphs: no copy of the whole text.
    constexpr qsizetype Piece = qsizetype{1} << 20;
    RtfDocument doc;
    const qsizetype n = text.size();
    for (qsizetype at = 0;;) {
        const qsizetype lineEnd = at + Piece < n ? text.indexOf(u'\n', at + Piece) : -1;
        const qsizetype end = lineEnd < 0 ? n : lineEnd;
        RtfDocument part = RtfFromPlainText(QStringView(text).mid(at, end - at).toUtf8().toStdString(), format, style);
        std::move(part.Paragraphs.begin(), part.Paragraphs.end(), std::back_inserter(doc.Paragraphs));
        if (end == n) break;
        at = end + 1;
        if (done) done(0.3 * static_cast<double>(at) / static_cast<double>(n));
    }
    return WriteRtf(doc, ProgressPart(done, 0.3, 1));
}

QString ReasonOf(const std::error_code& ec) { return QString::fromStdString(SystemErrorText(ec)); }

// What a plain-text save of the text writes, in bytes: a byte a character (a pair of surrogates is
// one), two for a line end, and the line end after the last line. The text's line ends are "\n".
std::size_t PlainTextSaveSize(const QString& text) {
    std::size_t size = 2;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()) continue;
        size += c == '\n' ? 2 : 1;
    }
    return size;
}

}  // namespace

bool IsRichTextName(const std::string& name) {
    return name.size() >= 3 && name.compare(name.size() - 3, 3, "rtf") == 0;
}

std::string FileTypeDescription(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    if (ext.size() <= 1) return "File";
    ext.erase(0, 1);
    if (EqualsIgnoringAsciiCase(ext, "txt")) return "Text Document";
    if (EqualsIgnoringAsciiCase(ext, "rtf")) return "Rich Text Format";
    if (EqualsIgnoringAsciiCase(ext, "hlp")) return "Help File";
    for (char& c : ext) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return ext + " File";
}

FormFileSave::FormFileSave(CalcState& s, EditorServices services, QWidget* parent)
    : QMainWindow(parent), s_(s), services_(std::move(services)) {
    setObjectName("FormFileSave");
    setWindowTitle("Corvalen Save and Print Form");
    setAttribute(Qt::WA_DeleteOnClose);

    // Tool bar: the four picture buttons, then the command buttons.
    Toolbar1 = addToolBar("Toolbar1");
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->setMovable(false);
    Toolbar1->setFixedHeight(TwipsToPixels(420) + 8);
    ToolNew = Toolbar1->addAction(ToolIcon("New"), "New", this, &FormFileSave::New);
    ToolOpen = Toolbar1->addAction(ToolIcon("Open"), "Open", this, &FormFileSave::Open);
    ToolPrint = Toolbar1->addAction(ToolIcon("Print"), "Print", this, &FormFileSave::Print);
    ToolDelete = Toolbar1->addAction(ToolIcon("Delete"), "Delete", this, &FormFileSave::Delete);
    Toolbar1->addSeparator();
    const QFont arial = SansSerifFont(9.75);
    const QFont arialLarge = SansSerifFont(11.25);
    Command9 = Button(this, "Open", 850, &arial, nullptr);
    Command10 = Button(this, "Save As", 960, &arial, nullptr);
    Command5 = Button(this, "Print", 900, &arial, nullptr);
    Command7 = Button(this, "Select All", 800, nullptr, "#D9F3FF");
    CommandCopy = Button(this, "Copy", 600, nullptr, "#D9F3FF");
    CommandPaste = Button(this, "Paste", 600, nullptr, "#D9F3FF");
    Command6 = Button(this, "Exit", 950, &arialLarge, "#FFF2B5");
    for (QPushButton* b : {Command9, Command10, Command5, Command7, CommandCopy, CommandPaste, Command6}) {
        Toolbar1->addWidget(b);
    }
    Command9->setObjectName("Command9");
    Command10->setObjectName("Command10");
    Command5->setObjectName("Command5");
    Command7->setObjectName("Command7");
    CommandCopy->setObjectName("CommandCopy");
    CommandPaste->setObjectName("CommandPaste");
    Command6->setObjectName("Command6");
    connect(Command9, &QPushButton::clicked, this, &FormFileSave::Open);
    connect(Command10, &QPushButton::clicked, this, &FormFileSave::SaveAs);
    connect(Command5, &QPushButton::clicked, this, &FormFileSave::Print);
    connect(Command7, &QPushButton::clicked, this, &FormFileSave::SelectAll);
    connect(CommandCopy, &QPushButton::clicked, this, &FormFileSave::Copy);
    connect(CommandPaste, &QPushButton::clicked, this, &FormFileSave::Paste);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);

    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("&Open", this, &FormFileSave::Open);
    file->addAction("&Save As", this, &FormFileSave::SaveAs);
    file->addAction("&New", this, &FormFileSave::New);
    file->addSeparator();
    file->addAction("&Delete", this, &FormFileSave::Delete);
    file->addSeparator();
    file->addAction("&Print", this, &FormFileSave::Print);
    file->addSeparator();
    file->addAction("&Exit", this, &QWidget::close);
    QMenu* edit = menuBar()->addMenu("Edit");
    edit->addAction("Select All", this, &FormFileSave::SelectAll);
    edit->addAction("Copy Selected Text", this, &FormFileSave::Copy);
    edit->addAction("Paste", this, &FormFileSave::Paste);

    // The document box: plain text in one font (pasted and dropped text comes in plain). The left and
    // right indents keep the text clear of the box's edges; the box shows them as its margin.
    RichTextBox1 = new EditorTextBox(this);
    RichTextBox1->setObjectName("RichTextBox1");
    RichTextBox1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichTextBox1->document()->setDocumentMargin(RichTextBox1->document()->documentMargin() +
                                                static_cast<double>(IndentTwips) / TwipsPerPixel);
    QFont courier;
    courier.setFamily("Courier");
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSizeF(9.75);
    RichTextBox1->setFont(courier);
    setCentralWidget(RichTextBox1);
    // The keyboard is in the text when the editor first shows: the tool bar's buttons come first in
    // the order of the window's controls, and a blank typed on its first one ran Open.
    RichTextBox1->setFocus();
    // No edit takes the document past what Save writes.
    RichTextBox1->SetLineCap(MaxLines);
    connect(RichTextBox1, &EditorTextBox::LineCapRefused, this, [this](qsizetype lines) {
        if (services_.messages == nullptr) return;
        services_.messages->Warn(this, "The edit was not made: the document would hold " + QString::number(lines) +
                                           " lines, and the editor keeps documents of at most " + LineCapText() + ".");
    });

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    const QFont status = SansSerifFont(8.25);
    Panel1 = new QLabel(StatusBar1);
    Panel2 = new QLabel(StatusBar1);
    Panel1->setFont(status);
    Panel2->setFont(status);
    StatusBar1->addWidget(Panel1, 7);
    StatusBar1->addWidget(Panel2, 3);
    setStatusBar(StatusBar1);

    // Load: place and size the window, then build the document.
    move(TwipsToPixels(200), 0);
    resize(TwipsToPixels(9200), TwipsToPixels(10000));
    // No narrower than its tool bar with every button at its smallest: a narrower window would cut
    // the captions or hide the last buttons.
    int toolbarWidth = 2 * (Toolbar1->contentsMargins().left() + Toolbar1->layout()->contentsMargins().left()) +
                       Toolbar1->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, Toolbar1);
    for (QAction* a : Toolbar1->actions()) {
        const QWidget* item = Toolbar1->widgetForAction(a);
        if (item == nullptr) continue;
        // What the tool bar gives an item at the least: its own minimum where it has one set.
        const int least = item->minimumWidth() > 0 ? item->minimumWidth() : item->minimumSizeHint().width();
        toolbarWidth += least + Toolbar1->layout()->spacing();
    }
    setMinimumSize(std::max(TwipsToPixels(8000), toolbarWidth), TwipsToPixels(5000));
    SetPanels("File in Use: ", "File Type: ");
    PutTextInIt();
}

// The box's characters with its line ends as "\n"; a no-break space stays one, as the files keep it.
QString FormFileSave::Text() const { return RichTextBox1->Text(); }

bool FormFileSave::Edited() const { return RichTextBox1->document()->isModified(); }

bool FormFileSave::MayDiscard(const QString& before) {
    if (!Edited() || services_.messages == nullptr) return true;
    const MessageAnswer answer = services_.messages->Ask(
        this, {"The document in the output editor has been changed. Save it before " + before + "?", {},
               MessageIcon::Question, MessageButtons::YesNoCancel});
    if (answer == MessageAnswer::Yes) return SaveAs();
    return answer == MessageAnswer::No;
}

void FormFileSave::closeEvent(QCloseEvent* event) {
    if (MayDiscard("the editor closes")) {
        QMainWindow::closeEvent(event);
    } else {
        event->ignore();
    }
}

void FormFileSave::SetPanels(const QString& one, const QString& two) {
    Panel1->setText(one);
    Panel2->setText(two);
}

// The text goes into a new document, not yet shown, which then replaces the box's own: a replaced
// text is no step to undo. It shows from its first line: a box not yet shown is lower than a line,
// and showing the cursor there scrolls the first line out of view.
void FormFileSave::SetDocumentText(const QString& text) {
    RichTextBox1->SetText(text);
    RichTextBox1->verticalScrollBar()->setValue(0);
}

void FormFileSave::PutTextInIt() {
    RichTextBox1->setFont(DocumentFont());
    const DocumentHeader header{s_.TailNumber, s_.EditionNote, Installation::MakerNotice};
    QString text;
    if (s_.CurrentMode == "Takeoff") {
        text = QString::fromStdString(BuildTakeoffDocument(header, s_.TODocSnapshot));
    } else if (s_.CurrentMode == "Landing") {
        if (s_.PageNum == 1) text = QString::fromStdString(BuildLandingDocument(header, s_.LDDocSnapshot));
    } else if (s_.CurrentMode == "WB") {
        WBspecialPrint();
        return;
    }
    text.replace("\r\n", "\n");
    SetDocumentText(text);
}

void FormFileSave::Rebuild() {
    PutTextInIt();
    currentFile_.clear();
    SetPanels("File in Use: ", "Type: ");
}

// The W&B report is written to its file in the program folder and shown from memory, so a file that
// could not be written never puts an older report in its place.
void FormFileSave::WBspecialPrint() {
    RoundWBWeightsInPlace(s_);
    WBReportInput in;
    if (services_.wbWindow) {
        if (std::optional<WBReportInput> window = services_.wbWindow()) in = *window;
    }
    in.TailNumber = s_.TailNumber;
    in.MakerNotice = Installation::MakerNotice;
    in.Date = services_.today ? services_.today() : TodaysShortDate();
    FillWBReportResults(s_, in);
    const std::string report = BuildWBReport(in);
    const fs::path file = ResolveInFolder(s_.AppPath, WBReportFileName);
    const WriteResult written = WriteFileAtomically(file, Windows1252FromUtf8(report));
    if (!written.ok && services_.messages) {
        services_.messages->Warn(this, QString::fromStdString(written.message) +
                                           "\nThe report is shown but not stored.");
    }
    QString text = QString::fromStdString(report);
    text.replace("\r\n", "\n");
    SetDocumentText(text);
}

void FormFileSave::ShowFileAccessInfo(const QString& path) {
    std::error_code ec;
    if (!fs::exists(path.toStdString(), ec)) return;
    s_.FileTypeText = FileTypeDescription(path.toStdString());
}

namespace {

// Hides the document box while a file dialog is open and shows it again however the command ends,
// with the keyboard focus back in it (hiding it moved the focus on to the window's next control).
struct HiddenWhileAsking {
    explicit HiddenWhileAsking(QWidget* w) : w(w) { w->hide(); }
    ~HiddenWhileAsking() {
        w->show();
        w->setFocus(Qt::OtherFocusReason);
    }
    QWidget* w;
};

}  // namespace

// The bytes Save As writes of the text under the name, and whether characters that plain text cannot
// keep are lost in them.
std::string FormFileSave::SavedBytes(const std::string& path, const QString& text, bool& charactersLost,
                                     const std::function<void(double)>& done) const {
    charactersLost = false;
    if (IsRichTextName(path)) return RichTextOf(text, RichTextBox1->document()->defaultFont(), done);
    return PlainTextBytes(text, charactersLost, done);
}

bool FormFileSave::SaveAs() {
    HiddenWhileAsking hidden(RichTextBox1);
    const QString name = services_.dialogs->Ask(this, {FileDialogRequest::Kind::Save, "Save As", DocumentsFolder(), FileFilter});
    if (name.isEmpty()) return false;  // cancelled: nothing changes
    const std::string path = name.toStdString();
    QString text;
    std::string bytes;
    bool charactersLost = false;
    {
        WaitCursor wait;
        WorkProgress progress(this, "Saving \"" + name + "\"...");
        text = RichTextBox1->Text(progress.Part(0, 0.2));
        bytes = SavedBytes(path, text, charactersLost, progress.Part(0.2, 0.7));
    }
    // Above the caps the file could not be opened again whole: nothing is written.
    if (const qsizetype lines = LinesOf(text); lines > MaxLines) {
        QString message = "\"" + name + "\" was not saved: the document holds " + QString::number(lines) +
                          " lines, and the editor keeps documents of at most " + LineCapText() + ".";
        // A file of as many lines as the editor keeps, ending in a line end, opens with the blanks
        // that Open adds on a line of their own after it.
        if (lines == MaxLines + 1 && text.endsWith("\n" + QString::fromLatin1(OpenedBlanks))) {
            message += "\nRemove its last line, line " + QString::number(lines) +
                       ", which holds only the five blanks added when the file was opened, and save again.";
        }
        services_.messages->Warn(this, message);
        return false;
    }
    const std::size_t cap = CapFor(path);
    if (bytes.size() > cap) {
        services_.messages->Warn(this, "\"" + name + "\" was not saved: as " + FormatOf(path) + " the document would take " +
                                           SizeAgainst(bytes.size(), cap) + ", and the editor keeps " + FormatOf(path) +
                                           " files of at most " + CapText(cap) + ".");
        return false;
    }
    if (charactersLost && services_.messages->Ask(this, {PlainTextLossQuestion, {}, MessageIcon::Question,
                                                         MessageButtons::YesNo, MessageAnswer::No}) != MessageAnswer::Yes) {
        return false;
    }
    std::error_code ec;
    if (fs::exists(path, ec)) {
        const MessageAnswer replace = services_.messages->Ask(
            this, {"The file \"" + name + "\" already exists.\nDo you want to replace it?", {}, MessageIcon::Question,
                   MessageButtons::YesNo});
        if (replace != MessageAnswer::Yes) return false;
    }
    WriteResult written;
    {
        WaitCursor wait;
        WorkProgress progress(this, "Saving \"" + name + "\"...");
        progress.Step(0.7);
        written = WriteFileAtomically(path, bytes, DataFileMode, progress.Part(0.7, 0.75));
        bytes = std::string();
        // The box then holds the text it saved and five blanks.
        if (written.ok) {
            text += "     ";
            RichTextBox1->SetText(text, progress.Part(0.75, 1));
        }
        progress.Step(1);
    }
    if (!written.ok) {
        services_.messages->Warn(this, QString::fromStdString(written.message));
        return false;
    }
    currentFile_ = name;
    ShowFileAccessInfo(name);
    SetPanels("File in Use: " + name, "File Type: " + QString::fromStdString(s_.FileTypeText));
    return true;
}

// Opens the file when Save As under its own name would write it back whole: its text, in the format
// its name gives, within that format's cap.
void FormFileSave::Open() {
    if (!MayDiscard("a file is opened in its place")) return;
    HiddenWhileAsking hidden(RichTextBox1);
    const QString name = services_.dialogs->Ask(this, {FileDialogRequest::Kind::Open, "Open", DocumentsFolder(), FileFilter});
    if (name.isEmpty()) return;  // cancelled: the document stays as it is
    const std::string path = name.toStdString();
    QString reason = "it is not a readable file.";
    {
        WaitCursor wait;
        WorkProgress progress(this, "Opening \"" + name + "\"...");
        std::error_code ec;
        const std::uintmax_t fileSize = fs::is_regular_file(path, ec) ? fs::file_size(path, ec) : 0;
        std::optional<std::string> bytes;
        if (fileSize > MaxOpenedBytes) {
            reason = "the file takes " + SizeAgainst(fileSize, MaxOpenedBytes) + ", and the editor opens files of at most " +
                     CapText(MaxOpenedBytes) + ".";
        } else {
            bytes = ReadWholeFile(path, MaxOpenedBytes, progress.Part(0, 0.1));
        }
        if (bytes) {
            const QString text = LoadedText(*bytes, OpenedBlanks, progress.Part(0.1, 0.35));  // its plain text, with the five blanks
            bytes.reset();
            const std::size_t cap = CapFor(path);
            const bool rich = IsRichTextName(path);
            // Rich text: the most the text can take as the writer writes it; only a text that may
            // reach the cap is measured by writing it.
            std::size_t saved = rich ? RichTextHeadBytes + RichTextBytesPerCharacter * static_cast<std::size_t>(text.size())
                                     : PlainTextSaveSize(text);
            if (rich && saved > cap) saved = RichTextOf(text, RichTextBox1->document()->defaultFont(), progress.Part(0.35, 0.5)).size();
            // The file's own lines, without the blanks after them.
            const qsizetype lines = FileLinesOf(QStringView(text).chopped(static_cast<qsizetype>(OpenedBlanks.size())));
            if (lines > MaxLines) {
                reason = "it holds " + QString::number(lines) + " lines, and the editor opens texts of at most " +
                         LineCapText() + ".";
            } else if (saved <= cap) {
                // Filled in the box in steps, so that the windows paint and the progress moves.
                RichTextBox1->SetText(text, progress.Part(0.5, 1));
                reason.clear();
            } else {
                reason = "saved again as " + FormatOf(path) + " it would take " + SizeAgainst(saved, cap) +
                         ", and the editor keeps " + FormatOf(path) + " files of at most " + CapText(cap) + ".";
            }
        }
        progress.Step(1);
    }
    if (!reason.isEmpty()) {
        services_.messages->Warn(this, "Could not open \"" + name + "\": " + reason);
        return;
    }
    currentFile_ = name;
    ShowFileAccessInfo(name);
    SetPanels("File in Use: " + name, "File Type: " + QString::fromStdString(s_.FileTypeText));
}

void FormFileSave::New() {
    if (!MayDiscard("a new document replaces it")) return;
    RichTextBox1->show();
    SetDocumentText({});
    currentFile_.clear();
    SetPanels("File in Use: ", "Type: ");
}

void FormFileSave::Delete() {
    if (Text().isEmpty() || currentFile_.isEmpty()) return;
    const MessageAnswer answer = services_.messages->Ask(
        this, {"Are You Sure You Want to Delete this file?\n" + currentFile_, "Delete File", MessageIcon::Question,
               MessageButtons::YesNo});
    if (answer != MessageAnswer::Yes) return;
    std::error_code ec;
    if (!fs::remove(currentFile_.toStdString(), ec)) {
        services_.messages->Warn(this, "Could not delete \"" + currentFile_ + "\": " +
                                           (ec ? ReasonOf(ec) : QString("the file does not exist.")));
        return;
    }
    SetPanels("File " + currentFile_ + " Deleted", "Type: ");
    currentFile_.clear();
    SetDocumentText({});
}

// The selection, or the whole text when nothing is selected, in the document's font with the indents
// the box shows; the printer wraps a long line at the page's width. A long print shows its progress,
// with a Cancel that ends it at the next page; a cancelled print is no error.
void FormFileSave::Print() {
    PrintResult printed;
    {
        WaitCursor wait;
        WorkProgress progress(this, "Printing...", WorkProgress::Cancel::Offered);
        const QString text = RichTextBox1->textCursor().hasSelection() ? RichTextBox1->SelectedText()
                                                                       : RichTextBox1->Text(progress.Part(0, 0.02));
        printed = PrintText(text, RichTextBox1->document()->defaultFont(), static_cast<double>(IndentTwips) / TwipsPerPixel,
                            *services_.printer, windowTitle(), progress.Part(0.02, 1),
                            [&progress] { return progress.Cancelled(); });
        progress.Step(1);
    }
    if (!printed.ok && !printed.cancelled) {
        services_.messages->Ask(this, {"Printing Error\r\nMake sure your printer is\r\nturned on and properly connected",
                                       {}, MessageIcon::Warning, MessageButtons::Ok});
    }
}

void FormFileSave::SelectAll() { RichTextBox1->selectAll(); }

void FormFileSave::Copy() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(RichTextBox1->SelectedText());
    RichTextBox1->setFocus();
}

// The clipboard text and a line break go in at the start of the selection (a selected text stays,
// selected), and one more line break at the end of the whole text, as one step to undo; a large text
// in steps under the progress dialog, as Ctrl+V puts it in. The box holds plain text only, so it is
// its own plain text already.
void FormFileSave::Paste() {
    RichTextBox1->setFocus();
    QString pasted = QApplication::clipboard()->text() + "\n";
    NormalizeLineEnds(pasted);
    RichTextBox1->InsertAtAndAtTheEnd(RichTextBox1->textCursor().selectionStart(), pasted, u"\n");
}

OutputEditor::~OutputEditor() { delete editor_.data(); }

FormFileSave* OutputEditor::Open(const std::string& mode, QWidget* caller) {
    s_.CurrentMode = mode;
    if (editor_) {
        bool rebuild = !editor_->Edited();
        if (!rebuild && services_.messages) {
            rebuild = services_.messages->Ask(caller, {"The document in the output editor has been changed.\n"
                                                       "Replace it with the document of this window?",
                                                       {}, MessageIcon::Question, MessageButtons::YesNo}) ==
                      MessageAnswer::Yes;
        }
        if (rebuild) editor_->Rebuild();
    } else {
        editor_ = new FormFileSave(s_, services_);
    }
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
    return editor_.data();
}
