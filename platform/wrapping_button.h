// A command button whose caption breaks into lines at the blanks when it is wider than the button,
// as a tall narrow button shows a caption of several words. text() keeps the caption as it is.
#pragma once

#include <QPushButton>

class WrappingButton : public QPushButton {
    Q_OBJECT

public:
    WrappingButton(const QString& caption, QWidget* parent);

    // Whether the caption, broken at its blanks, fits inside the button.
    bool CaptionFits() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect CaptionRect() const;
};
