#include "core/app/form_startup.h"

#include "core/app/startup.h"
#include "entry/airportdb/db_install.h"
#include "entry/airportdb/frm_db_update.h"
#include "entry/forms/form1l.h"
#include "entry/forms/form1t.h"
#include "entry/forms/forms_settings.h"
#include "output/form_licence.h"
#include "output/form_output_windows.h"
#include "output/form_splash.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "wb/form1wb.h"
#include "wb/wb_config_file.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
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
    QObject::connect(form1T_.get(), &Form1T::ExitChosen, form1T_.get(), [this] { SaveSettingsAndEnd(); });
    QObject::connect(form1L_.get(), &Form1L::ExitChosen, form1L_.get(), [this] { SaveSettingsAndEnd(); });
    form1T_->SetCopySource(form1L_.get());
    form1L_->SetCopySource(form1T_.get());
    // Both input windows open the Weight & Balance window from their "&Weight && Bal." command.
    for (QMainWindow* input : {static_cast<QMainWindow*>(form1T_.get()), static_cast<QMainWindow*>(form1L_.get())}) {
        QAction* mnuWB = input->findChild<QAction*>("mnuWB");
        if (!mnuWB) {
            mnuWB = input->menuBar()->addAction("&Weight && Bal.");
            mnuWB->setObjectName("mnuWB");
        }
        mnuWB->setEnabled(true);
        QObject::connect(mnuWB, &QAction::triggered, input, [this] { ShowWeightAndBalance(); });
    }

    // The output, print and help windows, opened from the menus of every main window.
    output_ = std::make_unique<OutputWindows>(s_, messages_, [this](const std::string& mode) -> QWidget* {
        if (mode == "Takeoff") return form1T_.get();
        if (mode == "Landing") return form1L_.get();
        if (mode == "WB") return form1WB_.get();
        return nullptr;
    });
    output_->ConnectInputWindow(*form1T_, "Takeoff");
    output_->ConnectInputWindow(*form1L_, "Landing");
    // The database update, from the File and the Airports menu of both input windows.
    for (QAction* update : {form1T_->mnuFileUpdate, form1T_->mnuAirportsUpdate, form1L_->mnuFileUpdates,
                            form1L_->mnuAirportsUpdates}) {
        if (!update) continue;
        update->setEnabled(true);
        QObject::connect(update, &QAction::triggered, update, [this] { OpenDbUpdate(s_, messages_); });
    }
    output_->SetAboutClosed([this] {
        if (!form1T_->isVisible() && !form1L_->isVisible() && !WeightAndBalanceVisible()) SaveSettingsAndEnd();
    });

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

// The main window the user was in last.
void Program::ShowMainWindow() {
    if (s_.CurrentMode == "Landing") {
        form1L_->show();
    } else if (s_.CurrentMode == "WB") {
        ShowWeightAndBalance();
    } else {
        form1T_->show();
    }
}

// The Weight & Balance window, created when it is first asked for, in front of the others.
void Program::ShowWeightAndBalance() {
    if (!form1WB_) {
        form1WB_ = std::make_unique<Form1WB>(s_, messages_, end_);
        QObject::connect(form1WB_.get(), &Form1WB::ClosedByUser, form1WB_.get(),
                         [this] { OnWeightAndBalanceClosed(); });
        output_->SetWBWindow(form1WB_.get());
    }
    form1WB_->show();
    form1WB_->raise();
    form1WB_->activateWindow();
}

bool Program::WeightAndBalanceVisible() const { return form1WB_ && form1WB_->isVisible(); }

// Closing the last visible main window ends the program, with the settings written; closing one of
// several only hides it.
void Program::OnTakeoffClosed() {
    if (!form1L_->isVisible() && !WeightAndBalanceVisible() && !output_->AboutVisible()) SaveSettingsAndEnd();
}

void Program::OnLandingClosed() {
    if (!form1T_->isVisible() && !WeightAndBalanceVisible()) SaveSettingsAndEnd();
}

// Closing the Weight & Balance window as the last main window keeps its loading in the configuration
// file before the settings are written.
void Program::OnWeightAndBalanceClosed() {
    if (form1T_->isVisible() || form1L_->isVisible() || output_->AboutVisible()) return;
    const WriteResult written = SaveCurrentSettings(s_, form1WB_->Snapshot());
    if (!written.ok) messages_.Warn(nullptr, QString::fromStdString(written.message));
    SaveSettingsAndEnd();
}

void Program::SaveSettingsAndEnd() { ::SaveSettingsAndEnd(s_, *form1T_, *form1L_, messages_, end_); }
