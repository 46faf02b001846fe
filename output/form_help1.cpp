/*
 * Implements the help viewer's window. The constructor lays out seven page buttons and a Close
 * button by twip positions, sizes the window to fit the screen through HelpWindowPlacement, then
 * shows a placeholder and tries the Quick Start page. Each page button calls ShowPage, which
 * checks the file, reads it and parses it before touching the box. resizeEvent keeps the text box
 * filling the window below the buttons.
 */
#include "output/form_help1.h"

#include "core/app/program_folder.h"
#include "output/rich_text.h"
#include "platform/message_box.h"
#include "platform/rich_text_qt.h"
#include "platform/twips.h"
#include "platform/window_fonts.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTextEdit>

#include <filesystem>

namespace {

// One page button's caption, with its left edge and width in twips.
struct PageButton {
    const char* caption;
    int leftTw;
    int widthTw;
};
// Entry 0 is empty so a page number indexes its button directly; "&&" shows a single ampersand
// instead of marking B as a shortcut key.
constexpr PageButton PageButtons[8] = {{"", 0, 0},
                                       {"Quick Start", 45, 1000},
                                       {"TAKEOFF", 1050, 1000},
                                       {"LANDING", 2055, 1000},
                                       {"W && B", 3060, 1000},
                                       {"PRINTING", 4065, 1000},
                                       {"File Saving", 5065, 1000},
                                       {"Airport Database", 6065, 1350}};

constexpr int CloseLeftTw = 7500;
constexpr int CloseWidthTw = 750;
// 7500 + 750 + 200 = 8450 twips, so the Close button and a margin always fit.
constexpr int MinWidthTw = CloseLeftTw + CloseWidthTw + 200;
constexpr int MinHeightTw = 4000;
constexpr int WrapTw = 7660;
// 4 << 20 bytes is 4 MiB; a larger page is refused before any reading.
constexpr std::uintmax_t MaxPageBytes = 4u << 20;

}  // namespace

// Page 3 gives "dvbh03.hlp"; callers keep the page within 1..7.
std::string FormHelp1::PageFileName(int page) { return "dvbh0" + std::to_string(page) + ".hlp"; }

FormHelp1::FormHelp1(const CalcState& s, MessageBoxes& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(s), messages_(messages) {
    setObjectName("FormHelp1");
    setWindowTitle("Help Instructions");
    // Qt deletes the window when it closes, so each opening builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    const QFont buttonFont = SansSerifFont(8.25, false);
    for (int page = 1; page <= 7; ++page) {
        const PageButton& b = PageButtons[page];
        Command[page] = new QPushButton(b.caption, this);
        Command[page]->setFont(buttonFont);
        Command[page]->setObjectName(QString("Command%1").arg(page));
        Command[page]->setGeometry(TwipsToPixels(b.leftTw), 0, TwipsToPixels(b.widthTw), TwipsToPixels(330));
        // The page is captured by value, so each button shows its own page; a failure warns with
        // the file name and leaves the box as it was.
        connect(Command[page], &QPushButton::clicked, this, [this, page] {
            if (!ShowPage(page)) {
                messages_.Warn(this, QString::fromStdString("Help page \"" + PageFileName(page) +
                                                            "\" is missing or cannot be read."));
            }
        });
    }
    CommandClose = new QPushButton("Close", this);
    CommandClose->setObjectName("CommandClose");
    CommandClose->setGeometry(TwipsToPixels(CloseLeftTw), 0, TwipsToPixels(CloseWidthTw), TwipsToPixels(400));
    CommandClose->setStyleSheet("QPushButton { background-color: white; }");
    connect(CommandClose, &QPushButton::clicked, this, &QWidget::close);

    RTBox1 = new QTextEdit(this);
    RTBox1->setObjectName("RTBox1");
    RTBox1->setReadOnly(true);
    RTBox1->setLineWrapMode(QTextEdit::FixedPixelWidth);
    RTBox1->setLineWrapColumnOrWidth(TwipsToPixels(WrapTw));

    // Load: the designed size, kept within the screen, the placeholder, then the Quick Start page.
    setMinimumSize(TwipsToPixels(MinWidthTw), TwipsToPixels(MinHeightTw));
    const QSize designed(TwipsToPixels(8880), TwipsToPixels(8100));
    if (const QScreen* sc = screen()) {
        const HelpPlacement place = HelpWindowPlacement(sc->availableGeometry(), designed, minimumSize());
        resize(place.size);
        // Only an edge that HelpWindowPlacement set moves; the other keeps the window's current
        // coordinate.
        if (place.left || place.top) move(place.left.value_or(pos().x()), place.top.value_or(pos().y()));
    } else {
        resize(designed);
    }
    // If page 1 cannot be read, this placeholder stays, with no warning at start.
    RTBox1->setPlainText(" Help will be available soon.");
    PositionRTBox1();
    ShowPage(1);
}

// With an available width of 1000, a designed width of 1200 and a minimum of 600, the width
// becomes max(950, 600) = 950 with the left edge at avail.left(); a height that fits is left as
// designed.
HelpPlacement HelpWindowPlacement(const QRect& avail, QSize designed, QSize minimum) {
    HelpPlacement p{designed, std::nullopt, std::nullopt};
    if (designed.width() > avail.width()) {
        p.size.setWidth(std::max(static_cast<int>(0.95 * avail.width()), minimum.width()));
        p.left = avail.left();
    }
    if (designed.height() > avail.height()) {
        p.size.setHeight(std::max(static_cast<int>(0.9 * avail.height()), minimum.height()));
        p.top = avail.top();
    }
    return p;
}

void FormHelp1::PositionRTBox1() {
    // The box starts 500 twips down, below the buttons, and is 200 twips narrower and 930 twips
    // shorter than the window.
    RTBox1->setGeometry(TwipsToPixels(30), TwipsToPixels(500), width() - TwipsToPixels(200),
                        height() - TwipsToPixels(930));
}

void FormHelp1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PositionRTBox1();
}

// The page is read and parsed whole before the box changes, so a damaged page never replaces a good
// one with half a page.
bool FormHelp1::ShowPage(int page) {
    // An out-of-range page returns false before any file is looked up.
    if (page < 1 || page > 7) return false;
    const auto file = FindInFolder(s_.AppPath, PageFileName(page));
    if (!file) return false;
    std::error_code ec;
    // The error_code overloads report failure instead of throwing; on error file_size returns the
    // largest value, which exceeds the limit.
    if (!std::filesystem::is_regular_file(*file, ec) || std::filesystem::file_size(*file, ec) > MaxPageBytes) return false;
    const auto bytes = ReadWholeFile(*file);
    if (!bytes || !LooksLikeRtf(*bytes)) return false;
    SetRtfDocument(*RTBox1->document(), ReadRtf(*bytes));
    // The new page is shown from its top rather than from where the old cursor was.
    RTBox1->moveCursor(QTextCursor::Start);
    return true;
}
