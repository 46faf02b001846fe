// How the input windows show a run's texts and colours.
#pragma once

#include "core/state/text_colour.h"

#include <QPalette>
#include <QString>

#include <string>

class QWidget;

// A text that carries CR LF line breaks, as a box shows it.
QString BoxText(const std::string& text);

// The colour of a widget's text (`role` QPalette::Text for a text box, WindowText for a label).
void SetTextColour(QWidget* widget, QPalette::ColorRole role, const TextColour& colour);
