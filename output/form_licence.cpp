#include "output/form_licence.h"

#include "platform/program_end.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const TermsText =
    "Terms of Use\n"
    "\n"
    "This program computes takeoff and landing performance and weight and balance for the Q763 "
    "from the charts it was built with. Its results support, and never replace, the approved flight "
    "manual and the judgement of the flight crew. Check every input and every result before use; "
    "the pilot in command remains responsible for the safe operation of the aircraft.\n"
    "\n"
    "The program is supplied as it is, without warranty of any kind. Choose \"Yes, I Agree\" to accept "
    "these terms and go on, or \"No, I Do Not Agree\" to leave the program.\n";

}  // namespace

FormLicence::FormLicence(CalcState& s, ProgramEnd& end, std::function<void()> showSplash, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(s), end_(end), showSplash_(std::move(showSplash)) {
    setObjectName("FormLicence");
    setWindowTitle("Terms of Use");
    auto* layout = new QVBoxLayout(this);
    TextTerms = new QPlainTextEdit(this);
    TextTerms->setObjectName("TextTerms");
    TextTerms->setReadOnly(true);
    TextTerms->setPlainText(TermsText);
    layout->addWidget(TextTerms, 1);

    CheckDontShow = new QCheckBox("Do not show this form again", this);
    CheckDontShow->setObjectName("CheckDontShow");
    layout->addWidget(CheckDontShow);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    CommandAgree = new QPushButton("Yes, I Agree", this);
    CommandAgree->setObjectName("CommandAgree");
    CommandDisagree = new QPushButton("No, I Do Not Agree", this);
    CommandDisagree->setObjectName("CommandDisagree");
    buttons->addWidget(CommandAgree);
    buttons->addWidget(CommandDisagree);
    resize(520, 360);

    connect(CheckDontShow, &QCheckBox::toggled, this, [this](bool ticked) { s_.ShowTermsForm = !ticked; });
    connect(CommandAgree, &QPushButton::clicked, this, &FormLicence::Agree);
    connect(CommandDisagree, &QPushButton::clicked, this, &FormLicence::Disagree);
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
