#include "output/form_licence.h"

#include "output/terms_text.h"
#include "platform/program_end.h"
#include "platform/twips.h"
#include "platform/window_fonts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// The start-up window's designed height and its check box's place, which the reading window
// follows below the check box.
constexpr int StartupHeightTw = 7425;
constexpr int CheckTopTw = 6630;
constexpr int CheckHeightTw = 495;

template <typename W>
W* Place(W* w, int leftTw, int topTw, int widthTw, int heightTw) {
    w->setGeometry(TwipsToPixels(leftTw), TwipsToPixels(topTw), TwipsToPixels(widthTw), TwipsToPixels(heightTw));
    return w;
}

}  // namespace

TermsWindow::TermsWindow(const CalcState& s, int dx, int dy, Qt::WindowFlags flags, QWidget* parent)
    : QWidget(parent, flags) {
    const auto place = [dx, dy](auto* w, int leftTw, int topTw, int widthTw, int heightTw) {
        return Place(w, leftTw - dx, topTw - dy, widthTw, heightTw);
    };
    Label5 = place(new QLabel(QString::fromStdString("Ver: " + s.VersionStr), this), 100, 100,
                   1000, 300);
    Label5->setObjectName("Label5");
    Label4 = place(new QLabel("Corvalen", this), 660, 90, 4470, 330);
    Label4->setObjectName("Label4");
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setFont(SansSerifFont(12));
    Label4->setStyleSheet("color: rgb(0, 0, 128);");
    Label1 = place(new QLabel("Please read the following License agreement carefully", this), 360, 450,
                   5010, 645);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(SansSerifFont(12));

    Text1 = place(new QPlainTextEdit(this), 135, 1170, 5505, 3105);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(FixedPitchFont(9.75, false));
    Text1->setStyleSheet("QPlainTextEdit { background-color: rgb(245, 245, 245); }");
    Text1->setPlainText(QString::fromStdString(TermsOfUseText()));

    Label2 = place(new QLabel(TermsCopyingWarning, this), 195, 4380, 5145, 1005);
    Label2->setObjectName("Label2");
    Label2->setWordWrap(true);
    Label3 = place(new QLabel(TermsAgreeNotice, this), 780, 5460, 4020, 555);
    Label3->setObjectName("Label3");
    Label3->setWordWrap(true);
    Command1 = place(new QPushButton("Yes, I Agree", this), 705, 6120, 1900, 375);
    Command1->setObjectName("Command1");
    Command2 = place(new QPushButton("No, I Do Not Agree", this), 3045, 6120, 1900, 375);
    Command2->setObjectName("Command2");
    Check1 = place(new QCheckBox("Do not show this form again", this), 1718, CheckTopTw, 2355, CheckHeightTw);
    Check1->setObjectName("Check1");
    // At least its designed width; wider where the installed font needs it for the caption.
    Check1->resize(std::max(Check1->width(), Check1->sizeHint().width()), Check1->height());
}

// The start-up window has no title bar; it keeps its place in the task bar, so it cannot be lost
// behind another window.
FormLicence::FormLicence(CalcState& s, ProgramEnd& end, std::function<void()> showSplash, QWidget* parent)
    : TermsWindow(s, 0, 0, Qt::Window | Qt::FramelessWindowHint, parent), s_(s), end_(end),
      showSplash_(std::move(showSplash)) {
    setObjectName("FormLicence");
    setWindowTitle("Terms of Use");
    setFixedSize(TwipsToPixels(5790), TwipsToPixels(StartupHeightTw));
    connect(Check1, &QCheckBox::toggled, this, [this](bool ticked) { s_.ShowTermsForm = !ticked; });
    connect(Command1, &QPushButton::clicked, this, &FormLicence::Agree);
    connect(Command2, &QPushButton::clicked, this, &FormLicence::Disagree);
    // "Yes, I Agree" is the default: Return presses it, and it has the focus when the window opens;
    // Tab leads on to "No, I Do Not Agree", to the check box and to the terms.
    Command1->setDefault(true);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Check1);
    setTabOrder(Check1, Text1);
    Command1->setFocus(Qt::OtherFocusReason);
}

// Return and Enter press the focused button, or the default one wherever else the focus is (in the
// terms, on the check box).
void FormLicence::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* pressed = focused && focused->isEnabled() ? focused : Command1;
        pressed->click();
        return;
    }
    TermsWindow::keyPressEvent(event);
}

void FormLicence::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QScreen* sc = screen()) move(sc->availableGeometry().center() - rect().center());
}

void FormLicence::Agree() {
    agreed_ = true;
    if (showSplash_) showSplash_();
    close();
}

void FormLicence::Disagree() { end_.End(); }

void FormLicence::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!agreed_ && !end_.Ending()) Disagree();
}

FormLicence2::FormLicence2(const CalcState& s, QWidget* parent)
    : TermsWindow(s, 100, 90, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint,
                  parent) {
    setObjectName("FormLicence2");
    setWindowTitle("License and terms of use");
    setAttribute(Qt::WA_DeleteOnClose);
    // The designed size less the title bar, but tall enough for the check box and the margin the
    // start-up window leaves below it.
    const int belowCheckBox = TwipsToPixels(StartupHeightTw) - TwipsToPixels(CheckTopTw + CheckHeightTw);
    setFixedSize(TwipsToPixels(5670),
                 std::max(TwipsToPixels(7020) - 30, Check1->geometry().bottom() + 1 + belowCheckBox));
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2), static_cast<QWidget*>(Check1)}) {
        w->setEnabled(false);
    }
}
