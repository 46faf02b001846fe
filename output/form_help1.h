// The help viewer: seven pages of rich text from the program folder, one per subject, chosen with the
// row of buttons along the top. It opens on Quick Start; a page that is missing or cannot be read
// leaves the box showing what it showed.
#pragma once

#include "core/state/calc_state.h"

#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

class MessageBoxes;
class QPushButton;
class QTextEdit;

// Where the viewer opens on a screen with the work area `avail`: its designed size, and on a screen
// too small for it 0.95 of the width with the left edge at the screen's left, 0.9 of the height with
// the top edge at its top (never below the window's minimum). An edge without a value is left to the
// window system.
struct HelpPlacement {
    QSize size;
    std::optional<int> left;
    std::optional<int> top;
};
HelpPlacement HelpWindowPlacement(const QRect& avail, QSize designed, QSize minimum);

class FormHelp1 : public QWidget {
    Q_OBJECT

public:
    FormHelp1(const CalcState& s, MessageBoxes& messages, QWidget* parent = nullptr);

    std::array<QPushButton*, 8> Command{};  // page buttons 1..7
    QPushButton* CommandClose = nullptr;
    QTextEdit* RTBox1 = nullptr;

    // Shows page 1..7; false, with the box as it was, when the page cannot be read.
    bool ShowPage(int page);
    static std::string PageFileName(int page);  // "dvbh01.hlp" .. "dvbh07.hlp"

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PositionRTBox1();

    const CalcState& s_;
    MessageBoxes& messages_;
};
