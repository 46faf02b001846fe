#include "platform/twips.h"

#include <QWidget>

void PlaceInTwips(QWidget* widget, const TwipRect& r) {
    const PixelRect p = ToPixels(r);
    widget->setGeometry(p.X, p.Y, p.Width, p.Height);
}
