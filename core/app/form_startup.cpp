#include "core/app/form_startup.h"

#include "core/app/startup.h"
#include "entry/airportdb/db_install.h"
#include "entry/forms/form1l.h"
#include "entry/forms/form1t.h"
#include "entry/forms/forms_settings.h"
#include "output/form_licence.h"
#include "output/form_splash.h"
#include "platform/message_box.h"
#include "platform/program_end.h"

#include <QLabel>
#include <QObject>

Program::Program(std::string programFolder, MessageBoxes& messages, ProgramEnd& end)
    : programFolder_(std::move(programFolder)), messages_(messages), end_(end) {}

Program::~Program() {
    delete licence_.data();
    delete splash_.data();
}

FormLicence* Program::Licence() const { return licence_.data(); }

FormSplash* Program::Splash() const { return splash_.data(); }

void Program::Main() {
    SetProgramIdentity(s_, programFolder_, InstalledIdentification());
    // An airport database update that was ended half way leaves its old files to put back.
    RecoverInterruptedUpdate(s_.AppPath);

    form1T_ = std::make_unique<Form1T>(s_, end_);
    form1T_->setWindowTitle(QString::fromStdString(TakeoffCaption(s_)));
    form1T_->LabelIdent1->setText(QString::fromStdString(IdentificationCaption(s_)));

    form1L_ = std::make_unique<Form1L>(s_, end_);
    form1L_->setWindowTitle(QString::fromStdString(LandingCaption(s_)));
    form1L_->LabelIdent1->setText(QString::fromStdString(IdentificationCaption(s_)));

    SetLimitsAndCounts(s_);
    LoadSettings(s_, *form1T_, *form1L_, messages_);

    QObject::connect(form1T_.get(), &Form1T::ClosedByUser, form1T_.get(), [this] { OnTakeoffClosed(); });
    QObject::connect(form1L_.get(), &Form1L::ClosedByUser, form1L_.get(), [this] { OnLandingClosed(); });

    if (s_.ShowTermsForm) {
        licence_ = new FormLicence(s_, end_, [this] { ShowSplash(); });
        licence_->setAttribute(Qt::WA_DeleteOnClose);
        licence_->show();
    } else {
        ShowSplash();
    }
}

void Program::ShowSplash() {
    splash_ = new FormSplash(s_, [this] { ShowMainWindow(); });
    splash_->setAttribute(Qt::WA_DeleteOnClose);
    splash_->show();
}

// The main window the user was in last. The Weight & Balance window is not part of the program yet,
// so every mode other than "Landing" opens the Takeoff window.
void Program::ShowMainWindow() {
    if (s_.CurrentMode == "Landing") {
        form1L_->show();
    } else {
        form1T_->show();
    }
}

// Closing the last visible input window ends the program, with the settings written; closing one of
// two only hides it.
void Program::OnTakeoffClosed() {
    if (!form1L_->isVisible()) SaveSettingsAndEnd();
}

void Program::OnLandingClosed() {
    if (!form1T_->isVisible()) SaveSettingsAndEnd();
}

void Program::SaveSettingsAndEnd() { ::SaveSettingsAndEnd(s_, *form1T_, *form1L_, messages_, end_); }
