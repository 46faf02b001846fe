// The About window: the start picture with the maker's notice, the version and the tail number,
// closed with "OK". It leaves the main windows usable while it is open.
#pragma once

#include "output/form_picture_window.h"

#include <functional>

class QPushButton;

class FormSplash2 : public FormPictureWindow {
    Q_OBJECT

public:
    // `closed` runs when the window has closed (the program ends when no main window is left).
    FormSplash2(CalcState& s, std::function<void()> closed, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;  // the maker's notice
    QPushButton* CommandOK = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> closed_;
};
