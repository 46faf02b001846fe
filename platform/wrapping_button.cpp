/*
 * Draws the button face through the style with an empty caption, then draws the caption itself,
 * word-wrapped and centred, in a rectangle set 3 pixels in from each edge. CaptionFits measures in
 * that same rectangle with the same flags, so its answer matches what paintEvent draws.
 */
#include "platform/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrappingButton::WrappingButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

QRect WrappingButton::CaptionRect() const {
    constexpr int margin = 3;
    return rect().adjusted(margin, margin, -margin, -margin);
}

bool WrappingButton::CaptionFits() const {
    const QRect area = CaptionRect();
    const QRect needed = fontMetrics().boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text());
    return area.contains(needed);
}

// The button face without a caption, then the caption broken into centred lines.
void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Cleared so that the style does not also draw the caption on one line under the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(CaptionRect(), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}
