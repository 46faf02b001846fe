// What the program asks of the X server itself, where Qt's own view falls short.
//
// The frame a window manager has put around a main window, as the X server has it. Qt reads a
// window's frame only at the window's configure events: when the manager frames a window after the
// last of them, Qt takes the window's own corner for its frame's until the window moves again. The
// server always knows the frame, so the program asks it, and keeps for each window the corner the
// manager last gave it.
#pragma once

#include <QPoint>

#include <optional>

class QWidget;

// The top-left corner of the window's frame on the screen, in Qt's pixels, on an X display with a
// window manager: the frame the manager has given the window, or while it has not framed the
// window (not yet shown, or let go as it is hidden), the corner it framed the window at last or was
// asked to put the frame at. Nothing on another platform, without a window manager, or for a
// window neither framed nor placed yet.
std::optional<QPoint> FrameCornerOnX(const QWidget& window);

// The frame of `window` is being put at `corner` (in Qt's pixels): the corner to give until the
// window manager has framed the window there.
void FrameAskedAtOnX(QWidget& window, QPoint corner);

// From now on every window of the program takes the screen's default colormap as it is about to
// show, where it is drawn with the screen's default visual (a true-colour one, whose colormaps all
// hold the same colours). Qt makes a colormap of its own for its windows; a screen grabber that
// groups windows by colormap (xwd) then reads a window standing over another of the program's
// windows out of the one below it, and shows it black. Nothing on another platform.
void GiveEveryWindowTheScreensColormapOnX();

// Returns once the X server has carried out every request the program has made of it so far (a
// changed pointer among them). No event is handled meanwhile, so no key or click gets in. Nothing on
// another platform.
void WaitForTheXServer();
