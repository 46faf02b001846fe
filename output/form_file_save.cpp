#include "output/form_file_save.h"

#include "core/app/atomic_file.h"
#include "core/app/program_folder.h"
#include "core/app/text_encoding.h"
#include "installation_values.h"
#include "output/flight_documents.h"
#include "output/rich_text.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/rich_text_qt.h"
#include "platform/twips.h"
#include "platform/wait_cursor.h"
#include "platform/window_fonts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const QString FileFilter = "Text Files (*.txt);;Rich Text Files (*.rtf)";
constexpr int IndentTwips = 200;
// The largest file the editor saves and opens: one cap for both, so that whatever it saves opens again
// whole. It is the rich-text reader's own, and leaves room for 16 MB of text with its line ends and
// the control words of rich text.
constexpr std::size_t MaxDocumentBytes = RtfMaxInputBytes;
static_assert(MaxDocumentBytes >= 2 * (16u << 20));

QString MegabytesOf(std::size_t bytes) { return QString::number(static_cast<double>(bytes) / (1u << 20), 'f', 1) + " MB"; }
const QString DocumentCapText = QString::number(MaxDocumentBytes >> 20) + " MB";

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

// Text of a file the editor opens: rich text flattened to its text, plain text as UTF-8 when it is
// valid UTF-8, else as Windows-1252. Line breaks become "\n".
QString LoadedText(const std::string& bytes) {
    std::string text;
    if (LooksLikeRtf(bytes)) {
        text = ReadRtfPlainText(bytes, "\n");
    } else {
        const QString utf8 = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        const bool validUtf8 = utf8.toUtf8() == QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        text = validUtf8 ? bytes : Utf8FromWindows1252(bytes);
    }
    QString loaded = QString::fromStdString(text);
    loaded.replace("\r\n", "\n");
    loaded.replace('\r', '\n');
    return loaded;
}

std::string CrLf(const QString& text) {
    QString t = text;
    t.replace('\n', "\r\n");
    return t.toStdString();
}

QString ReasonOf(const std::error_code& ec) { return QString::fromStdString(ec.message()); }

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

    // The document box. Pasted and dropped text comes in plain, so the documents stay in one font.
    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName("RichTextBox1");
    RichTextBox1->setAcceptRichText(false);
    RichTextBox1->setLineWrapMode(QTextEdit::NoWrap);
    QFont courier;
    courier.setFamily("Courier");
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSizeF(9.75);
    RichTextBox1->setFont(courier);
    setCentralWidget(RichTextBox1);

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

QString FormFileSave::Text() const { return RichTextBox1->toPlainText(); }

bool FormFileSave::Edited() const { return RichTextBox1->document()->isModified(); }

void FormFileSave::SetPanels(const QString& one, const QString& two) {
    Panel1->setText(one);
    Panel2->setText(two);
}

// The text as plain text, with left and right paragraph indents on every paragraph so the text keeps
// clear of the box's edges (and a saved rich-text file looks like the screen). The text goes into a
// new document that is not yet shown, which then replaces the box's own: filled while shown, the box
// lays the whole text out at once, which takes many seconds for a large file. The paragraphs take the
// indents as they are made, for the same reason. A replaced text is no step to undo.
void FormFileSave::SetDocumentText(const QString& text) {
    const QTextDocument* old = RichTextBox1->document();
    auto* doc = new QTextDocument(RichTextBox1);  // the box deletes the document it replaces
    doc->setDefaultFont(old->defaultFont());
    doc->setDefaultTextOption(old->defaultTextOption());
    doc->setDocumentMargin(old->documentMargin());
    doc->setUndoRedoEnabled(false);
    QTextCursor c(doc);
    QTextBlockFormat f;
    f.setLeftMargin(static_cast<double>(IndentTwips) / TwipsPerPixel);
    f.setRightMargin(static_cast<double>(IndentTwips) / TwipsPerPixel);
    c.setBlockFormat(f);
    c.insertText(text);
    doc->setUndoRedoEnabled(old->isUndoRedoEnabled());
    doc->setModified(false);
    RichTextBox1->setDocument(doc);
    RichTextBox1->setTextCursor(QTextCursor(doc));
}

// After a save or an open the box holds its own plain text and five blanks; formatting is dropped.
void FormFileSave::FlattenWithTail() { SetDocumentText(Text() + "     "); }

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
    in.Date = services_.today ? services_.today()
                              : QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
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

// Hides the document box while a file dialog is open and shows it again however the command ends.
struct HiddenWhileAsking {
    explicit HiddenWhileAsking(QWidget* w) : w(w) { w->hide(); }
    ~HiddenWhileAsking() { w->show(); }
    QWidget* w;
};

}  // namespace

void FormFileSave::SaveAs() {
    HiddenWhileAsking hidden(RichTextBox1);
    const QString name = services_.dialogs->Ask(this, {FileDialogRequest::Kind::Save, "Save As", DocumentsFolder(), FileFilter});
    if (name.isEmpty()) return;  // cancelled: nothing changes
    const std::string path = name.toStdString();
    std::string bytes;
    bool charactersLost = false;
    if (IsRichTextName(path)) {
        bytes = WriteRtf(RtfDocumentOf(*RichTextBox1->document()));
    } else {
        const std::string text = CrLf(Text()) + "\r\n";
        bytes = Windows1252FromUtf8(text);
        charactersLost = Utf8FromWindows1252(bytes) != text;
    }
    // Above the cap the file could not be opened again whole: nothing is written.
    if (bytes.size() > MaxDocumentBytes) {
        services_.messages->Warn(this, "\"" + name + "\" was not saved: the document would take " +
                                           MegabytesOf(bytes.size()) + ", and the editor keeps files of at most " +
                                           DocumentCapText + ".");
        return;
    }
    if (charactersLost && services_.messages->Ask(this, {PlainTextLossQuestion, {}, MessageIcon::Question,
                                                         MessageButtons::YesNo}) != MessageAnswer::Yes) {
        return;
    }
    std::error_code ec;
    if (fs::exists(path, ec)) {
        const MessageAnswer replace = services_.messages->Ask(
            this, {"The file \"" + name + "\" already exists.\nDo you want to replace it?", {}, MessageIcon::Question,
                   MessageButtons::YesNo});
        if (replace != MessageAnswer::Yes) return;
    }
    const WriteResult written = WriteFileAtomically(path, bytes);
    if (!written.ok) {
        services_.messages->Warn(this, QString::fromStdString(written.message));
        return;
    }
    currentFile_ = name;
    ShowFileAccessInfo(name);
    SetPanels("File in Use: " + name, "File Type: " + QString::fromStdString(s_.FileTypeText));
    FlattenWithTail();
}

void FormFileSave::Open() {
    HiddenWhileAsking hidden(RichTextBox1);
    const QString name = services_.dialogs->Ask(this, {FileDialogRequest::Kind::Open, "Open", DocumentsFolder(), FileFilter});
    if (name.isEmpty()) return;  // cancelled: the document stays as it is
    const std::string path = name.toStdString();
    std::optional<QString> loaded;
    QString reason = "it is not a readable file.";
    {
        WaitCursor wait;
        std::error_code ec;
        if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) > MaxDocumentBytes) {
            reason = "the file is larger than the " + DocumentCapText + " the editor takes.";
        } else if (std::optional<std::string> bytes = ReadWholeFile(path, MaxDocumentBytes)) {
            loaded = LoadedText(*bytes);
            bytes.reset();
            SetDocumentText(*loaded + "     ");  // flattened to its plain text, with the five blanks
        }
    }
    if (!loaded) {
        services_.messages->Warn(this, "Could not open \"" + name + "\": " + reason);
        return;
    }
    currentFile_ = name;
    ShowFileAccessInfo(name);
    SetPanels("File in Use: " + name, "File Type: " + QString::fromStdString(s_.FileTypeText));
}

void FormFileSave::New() {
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

void FormFileSave::Print() {
    const QTextCursor cursor = RichTextBox1->textCursor();
    QTextDocument selection;
    const QTextDocument* what = RichTextBox1->document();
    if (cursor.hasSelection()) {
        selection.setDefaultFont(RichTextBox1->document()->defaultFont());
        QTextCursor(&selection).insertFragment(cursor.selection());
        what = &selection;
    }
    const PrintResult printed = PrintTextDocument(*what, *services_.printer, windowTitle());
    if (!printed.ok) {
        services_.messages->Ask(this, {"Printing Error\r\nMake sure your printer is\r\nturned on and properly connected",
                                       {}, MessageIcon::Warning, MessageButtons::Ok});
    }
}

void FormFileSave::SelectAll() { RichTextBox1->selectAll(); }

void FormFileSave::Copy() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    const QTextCursor cursor = RichTextBox1->textCursor();
    clipboard->setText(cursor.hasSelection() ? cursor.selection().toPlainText() : QString());
    RichTextBox1->setFocus();
}

// The clipboard text and a line break go in at the start of the selection (a selected text stays),
// then the whole box becomes its plain text with one more line break.
void FormFileSave::Paste() {
    RichTextBox1->setFocus();
    QTextCursor cursor = RichTextBox1->textCursor();
    cursor.setPosition(cursor.selectionStart());
    QString pasted = QApplication::clipboard()->text();
    pasted.replace("\r\n", "\n");
    pasted.replace('\r', '\n');
    cursor.insertText(pasted + "\n");
    SetDocumentText(Text() + "\n");
    RichTextBox1->document()->setModified(true);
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
        if (rebuild) editor_->PutTextInIt();
    } else {
        editor_ = new FormFileSave(s_, services_);
    }
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
    return editor_.data();
}
