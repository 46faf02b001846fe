/*
 * Turns a run's texts into the form a box shows and sets a widget's text colour through a copy of
 * its palette, which is then set back on the widget.
 */
#include "entry/forms/form_result_text.h"

#include <QColor>
#include <QWidget>

QString BoxText(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const TextColour& colour) {
    QPalette palette = widget->palette();
    // With WindowBackground set, the text takes the palette's Base colour and the RGB fields are
    // ignored; otherwise the three components make the colour.
    const QColor shown = colour.WindowBackground ? palette.color(QPalette::Base)
                                                 : QColor(colour.Red, colour.Green, colour.Blue);
    palette.setColor(role, shown);
    widget->setPalette(palette);
}
