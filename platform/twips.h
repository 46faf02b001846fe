// Window positions and sizes are kept in twips; the screen counts pixels. At the usual 96 dots per
// inch a pixel is 15 twips.
#pragma once

class QWidget;

inline constexpr int TwipsPerPixel = 15;

// Pixels for a twips value, rounded down (also for negative positions left of or above the screen).
constexpr int TwipsToPixels(long twips) {
    const long q = twips / TwipsPerPixel;
    return static_cast<int>((twips % TwipsPerPixel != 0 && twips < 0) ? q - 1 : q);
}

constexpr long PixelsToTwips(int pixels) { return static_cast<long>(pixels) * TwipsPerPixel; }

// A control's place in its container: left and top edge, width and height, in twips.
struct TwipRect {
    long Left = 0;
    long Top = 0;
    long Width = 0;
    long Height = 0;
};

// The same place in pixels. Each edge is converted on its own, so that two controls the layout puts
// side by side stay side by side after rounding.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

constexpr PixelRect ToPixels(const TwipRect& r) {
    const int x = TwipsToPixels(r.Left);
    const int y = TwipsToPixels(r.Top);
    return {x, y, TwipsToPixels(r.Left + r.Width) - x, TwipsToPixels(r.Top + r.Height) - y};
}

// Places a control in its container at a twips rectangle.
void PlaceInTwips(QWidget* widget, const TwipRect& r);

// A main window's position is that of its frame, title bar included: where the user sees the window.
// The top-left corner of the frame, in twips. With a window manager it is the frame the manager has
// given the window, or until it has framed the window, where it framed it last or was asked to.
struct FrameCornerTwips {
    long Left = 0;
    long Top = 0;
};
FrameCornerTwips FramePositionTwips(const QWidget& window);
// Puts the window's frame at that corner, whether the window is shown, hidden or not yet on the
// screen; the window manager places the frame there even when it has not told the program the
// frame's size yet.
void PlaceFrameInTwips(QWidget& window, long left, long top);
