#include "platform/twips.h"

#include "platform/x11_frame.h"

#include <QWidget>
#include <QWindow>

void PlaceInTwips(QWidget* widget, const TwipRect& r) {
    const PixelRect p = ToPixels(r);
    widget->setGeometry(p.X, p.Y, p.Width, p.Height);
}

FrameCornerTwips FramePositionTwips(const QWidget& window) {
    // On an X display with a window manager the server's frame, since Qt may not know it yet.
    const QPoint corner = FrameCornerOnX(window).value_or(window.frameGeometry().topLeft());
    return {PixelsToTwips(corner.x()), PixelsToTwips(corner.y())};
}

void PlaceFrameInTwips(QWidget& window, long left, long top) {
    const QPoint corner(TwipsToPixels(left), TwipsToPixels(top));
    FrameAskedAtOnX(window, corner);
    // A window that has been on the screen keeps its native window when hidden. Moving it adds the
    // frame it had last to the corner, or nothing once the window manager has let the hidden window
    // go; the frame position tells the window manager the corner itself.
    if (QWindow* native = window.windowHandle(); native != nullptr && native->handle() != nullptr) {
        native->setFramePosition(corner);
        return;
    }
    window.move(corner);
}
