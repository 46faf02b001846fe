#include "platform/twips.h"

#include <QWidget>
#include <QWindow>

void PlaceInTwips(QWidget* widget, const TwipRect& r) {
    const PixelRect p = ToPixels(r);
    widget->setGeometry(p.X, p.Y, p.Width, p.Height);
}

FrameCornerTwips FramePositionTwips(const QWidget& window) {
    const QPoint corner = window.frameGeometry().topLeft();
    return {PixelsToTwips(corner.x()), PixelsToTwips(corner.y())};
}

void PlaceFrameInTwips(QWidget& window, long left, long top) {
    const QPoint corner(TwipsToPixels(left), TwipsToPixels(top));
    // A window that has been on the screen keeps its native window when hidden. Moving it adds the
    // frame it had last to the corner, or nothing once the window manager has let the hidden window
    // go; the frame position tells the window manager the corner itself.
    if (QWindow* native = window.windowHandle(); native != nullptr && native->handle() != nullptr) {
        native->setFramePosition(corner);
        return;
    }
    window.move(corner);
}
