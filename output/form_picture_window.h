// The windows that show the start picture: the splash and the About window. Both are 7200 twips
// square, without border or title bar, with the picture drawn from the top-left corner and the
// version and tail number over it. A missing or unreadable picture leaves a plain background.
#pragma once

#include "core/state/calc_state.h"

#include <QPixmap>
#include <QWidget>

class QLabel;

inline constexpr const char* SplashPictureName = "CorvalenSplash.jpg";

class FormPictureWindow : public QWidget {
    Q_OBJECT

public:
    QLabel* Label2 = nullptr;           // "Ver.  " + version
    QLabel* LabelTailNumber = nullptr;  // tail number, in red

    bool HasPicture() const { return !picture_.isNull(); }

protected:
    FormPictureWindow(CalcState& s, Qt::WindowFlags flags, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

    // A label over the picture at its twips place: no background of its own.
    QLabel* PlaceLabel(const QString& text, int leftTw, int topTw, int widthTw, int heightTw, double points);

    CalcState& s_;

private:
    QPixmap picture_;
};
