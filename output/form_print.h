// The print options: "Print Screen" prints the image of the main window that opened it on the
// default printer. The caller is disabled while the window is open, and enabled again however it
// closes. Escape is its Cancel.
#pragma once

#include <QPointer>
#include <QWidget>

class MessageBoxes;
class PrintTarget;
class QLabel;
class QPushButton;

class FormPrint : public QWidget {
    Q_OBJECT

public:
    // `caller` is the main window CurrentMode names; null when the mode names none (the buttons then
    // print nothing).
    FormPrint(QWidget* caller, PrintTarget& printer, MessageBoxes& messages, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* CommandPrnGraph = nullptr;  // "Print Screen"
    QPushButton* CommandCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PrintScreen();
    void Cancel();
    void EnableCaller();

    QPointer<QWidget> caller_;
    PrintTarget& printer_;
    MessageBoxes& messages_;
};
