#include "core/app/form_startup.h"

#include "core/app/startup.h"
#include "entry/airportdb/db_install.h"
#include "entry/airportdb/frm_arpt_db.h"
#include "entry/airportdb/frm_db_update.h"
#include "entry/forms/form1l.h"
#include "entry/forms/form1t.h"
#include "entry/forms/forms_settings.h"
#include "output/form_licence.h"
#include "output/form_output_windows.h"
#include "output/form_splash.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "platform/twips.h"
#include "platform/x11_frame.h"
#include "wb/form1wb.h"
#include "wb/wb_config_file.h"

#include "core/state/number_text.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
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
    // So that a grab of any window by its id shows it as drawn, whatever window it stands over.
    GiveEveryWindowTheScreensColormapOnX();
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
    LoadSettings(s_, *form1T_, *form1L_, messages_, &settingsReports_);

    QObject::connect(form1T_.get(), &Form1T::ClosedByUser, form1T_.get(), [this] { OnTakeoffClosed(); });
    QObject::connect(form1L_.get(), &Form1L::ClosedByUser, form1L_.get(), [this] { OnLandingClosed(); });
    QObject::connect(form1T_.get(), &Form1T::ExitChosen, form1T_.get(), [this] { ExitFromInputWindow(); });
    QObject::connect(form1L_.get(), &Form1L::ExitChosen, form1L_.get(), [this] { ExitFromInputWindow(); });
    form1T_->SetCopySource(form1L_.get());
    form1L_->SetCopySource(form1T_.get());
    WireInputWindow(*form1T_, takeoffAirportFile_);
    WireInputWindow(*form1L_, landingAirportFile_);
    form1T_->mnuLanding->setEnabled(true);
    QObject::connect(form1T_->mnuLanding, &QAction::triggered, form1T_.get(), [this] { SwitchTakeoffToLanding(); });
    form1L_->mnuTakeoff->setEnabled(true);
    QObject::connect(form1L_->mnuTakeoff, &QAction::triggered, form1L_.get(), [this] { SwitchLandingToTakeoff(); });
    form1T_->mnuFileSave->setEnabled(true);
    QObject::connect(form1T_->mnuFileSave, &QAction::triggered, form1T_.get(),
                     [this] { SaveAirportFile(*form1T_, takeoffAirportFile_, Files(), messages_); });
    // The airport look-up fills the window CurrentMode names, the one in front.
    for (QAction* lookUp : {form1T_->mnuFileDatabase, form1T_->mnuAirportsData, form1L_->mnuFileData,
                            form1L_->mnuAirportsData}) {
        lookUp->setEnabled(true);
        QObject::connect(lookUp, &QAction::triggered, lookUp,
                         [this] { OpenAirportLookup(s_, form1T_.get(), form1L_.get(), messages_); });
    }

    // The output, print and help windows, opened from the menus of every main window.
    output_ = std::make_unique<OutputWindows>(s_, messages_, [this](const std::string& mode) -> QWidget* {
        if (mode == "Takeoff") return form1T_.get();
        if (mode == "Landing") return form1L_.get();
        if (mode == "WB") return form1WB_.get();
        return nullptr;
    }, files_);
    output_->ConnectInputWindow(*form1T_, "Takeoff");
    output_->ConnectInputWindow(*form1L_, "Landing");
    // The database update, from the File and the Airports menu of both input windows.
    for (QAction* update : {form1T_->mnuFileUpdate, form1T_->mnuAirportsUpdate, form1L_->mnuFileUpdates,
                            form1L_->mnuAirportsUpdates}) {
        if (!update) continue;
        update->setEnabled(true);
        QObject::connect(update, &QAction::triggered, update, [this] { OpenDbUpdate(s_, messages_); });
    }
    output_->SetAboutClosed([this] { OnAboutClosed(); });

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
    if (s_.CurrentMode == "Takeoff") {
        form1T_->show();
    } else if (s_.CurrentMode == "Landing") {
        form1L_->show();
    } else {
        ShowWeightAndBalance();
    }
}

namespace {

// The window's position as the main windows hand it on, in twips.
void RecordPosition(CalcState& s, const QWidget& window) {
    const FrameCornerTwips frame = FramePositionTwips(window);
    s.FormTop = frame.Top;
    s.FormLeft = frame.Left;
}

void BringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

FileDialogs& Program::Files() {
    if (files_ == nullptr) {
        screenFiles_ = std::make_unique<ScreenFileDialogs>();
        files_ = screenFiles_.get();
    }
    return *files_;
}

// The menu items both input windows wire alike: "&Weight && Bal." and "&Open".
void Program::WireInputWindow(FormInputWindow& window, AirportFileDialog& dialog) {
    window.mnuWB->setEnabled(true);
    QObject::connect(window.mnuWB, &QAction::triggered, &window, [this, &window] { SwitchToWeightAndBalance(window); });
    window.mnuFileOpen->setEnabled(true);
    QObject::connect(window.mnuFileOpen, &QAction::triggered, &window,
                     [this, &window, &dialog] { OpenAirportFile(window, dialog, Files(), messages_); });
}

// The settings file written for a switch. When it cannot be written the message says so, and the
// switch does not read the old file back over what the windows show.
bool Program::SaveSettingsForSwitch() {
    settingsStale_ = !SaveSettings(s_, *form1T_, *form1L_, messages_);
    return !settingsStale_;
}

// Between the input windows both stay loaded: the other one opens where it was last.
void Program::SwitchInputWindow(FormInputWindow& from, FormInputWindow& to, const char* mode) {
    RecordPosition(s_, from);
    const bool saved = SaveSettingsForSwitch();
    BringToFront(to);
    from.hide();
    if (saved) LoadSettings(s_, *form1T_, *form1L_, messages_, &settingsReports_);
    s_.CurrentMode = mode;
}

void Program::SwitchTakeoffToLanding() { SwitchInputWindow(*form1T_, *form1L_, "Landing"); }

void Program::SwitchLandingToTakeoff() { SwitchInputWindow(*form1L_, *form1T_, "Takeoff"); }

// The settings are written first, so what was typed comes back with the input window. The window
// left is unloaded and created again, hidden, at its position by the reading of the file. When the
// file could not be written the window is only hidden and keeps what it shows.
void Program::SwitchToWeightAndBalance(FormInputWindow& from) {
    RecordPosition(s_, from);
    const bool saved = SaveSettingsForSwitch();
    if (&from == form1T_.get()) s_.CurrentMode = "WB";
    // Placed before it is shown, so its frame appears where the frame of the window left was.
    CreateWeightAndBalance();
    PlaceFrameInTwips(*form1WB_, s_.FormLeft, s_.FormTop);
    ShowWeightAndBalance();
    if (saved) {
        from.Unload();
        LoadSettings(s_, *form1T_, *form1L_, messages_, &settingsReports_);
    } else {
        from.hide();
    }
    s_.CurrentMode = "WB";
}

// The Weight & Balance window, created when it is asked for, in front of the others.
void Program::ShowWeightAndBalance() {
    CreateWeightAndBalance();
    BringToFront(*form1WB_);
}

void Program::CreateWeightAndBalance() {
    if (!form1WB_) {
        form1WB_ = std::make_unique<Form1WB>(s_, messages_, end_);
        Form1WB* wb = form1WB_.get();
        QObject::connect(wb, &Form1WB::ClosedByUser, wb, [this] { OnWeightAndBalanceClosed(); });
        QObject::connect(wb, &Form1WB::ExitChosen, wb, [this] { ExitFromWeightAndBalance(); });
        QObject::connect(wb, &Form1WB::TakeoffChosen, wb, [this] { WeightHandOver(HandOverTo::Takeoff); });
        QObject::connect(wb, &Form1WB::LandingChosen, wb, [this] { WeightHandOver(HandOverTo::Landing); });
        output_->ConnectWBWindow(*wb);
    }
}

bool Program::WeightAndBalanceVisible() const { return form1WB_ && form1WB_->isVisible(); }

// The window goes once its own event (the menu command or the close) is done.
void Program::DestroyWeightAndBalance() {
    Form1WB* wb = form1WB_.release();
    if (output_) output_->SetWBWindow(nullptr);
    wb->hide();
    wb->deleteLater();
}

// The loading goes into the configuration file, then the input window comes to the front with the
// saved inputs, and the weights of the last run go into both weight boxes, each window's own.
void Program::WeightHandOver(HandOverTo to) {
    if (!form1WB_) return;
    const bool toTakeoff = to == HandOverTo::Takeoff;
    Form1WB& wb = *form1WB_;
    RecordPosition(s_, wb);
    const WriteResult kept = SaveCurrentSettings(s_, wb.Snapshot());
    if (!kept.ok) messages_.Warn(&wb, QString::fromStdString(kept.message));
    const QLineEdit* weightBox = toTakeoff ? wb.TextTOW : wb.TextLndW;
    s_.WBXferWtLb = weightBox->text().isEmpty() ? 0 : (toTakeoff ? s_.WBTOWLb[1] : s_.WBLDWLb[1]);
    FormInputWindow& target = toTakeoff ? static_cast<FormInputWindow&>(*form1T_) : *form1L_;
    target.EnsureLoaded();
    BringToFront(target);
    DestroyWeightAndBalance();
    if (!settingsStale_) LoadSettings(s_, *form1T_, *form1L_, messages_, &settingsReports_);
    if (s_.WBXferWtLb != 0) {
        s_.WBXferWtLb = RoundWhole(s_.WBXferWtLb);
        if (s_.PageNum == 1) {
            const double takeoffWeight = toTakeoff ? s_.WBXferWtLb : RoundWhole(s_.WBTOWLb[1]);
            const double landingWeight = toTakeoff ? RoundWhole(s_.WBLDWLb[1]) : s_.WBXferWtLb;
            // Each window's results of another weight go with the weight they were computed for,
            // whether the window was created again for this visit or only hidden.
            form1T_->TakeHandedOverWeight(QString::fromStdString(NumberText(takeoffWeight)));
            form1L_->TakeHandedOverWeight(QString::fromStdString(NumberText(landingWeight)));
        }
    }
    s_.CurrentMode = toTakeoff ? "Takeoff" : "Landing";
}

// An edited document of the output editor is offered for saving before anything ends; the user
// may keep the program going.
bool Program::MayEnd() { return !output_ || output_->MayEnd(); }

// "E&xit" of an input window.
void Program::ExitFromInputWindow() {
    if (MayEnd()) SaveSettingsAndEnd();
}

// "E&xit" of the Weight & Balance window.
void Program::ExitFromWeightAndBalance() {
    if (MayEnd()) EndFromWeightAndBalance();
}

// The end from the Weight & Balance window: its loading, then the settings, then the end.
void Program::EndFromWeightAndBalance() {
    const WriteResult kept = SaveCurrentSettings(s_, form1WB_->Snapshot());
    if (!kept.ok) messages_.Warn(form1WB_.get(), QString::fromStdString(kept.message));
    SaveSettingsAndEnd();
}

// Closing the last visible main window ends the program, with the settings written; closing one of
// several only hides it. The About window keeps the program going while the Takeoff window closes.
// When the user keeps the program going rather than end it, the window closed comes back.
void Program::OnTakeoffClosed() {
    if (form1L_->isVisible() || WeightAndBalanceVisible() || AboutVisible()) return;
    if (MayEnd()) {
        SaveSettingsAndEnd();
    } else {
        BringToFront(*form1T_);
    }
}

void Program::OnLandingClosed() {
    if (form1T_->isVisible() || WeightAndBalanceVisible()) return;
    if (MayEnd()) {
        SaveSettingsAndEnd();
    } else {
        BringToFront(*form1L_);
    }
}

// Closing the Weight & Balance window as the last main window ends the program as its "E&xit" does.
// Otherwise the window goes, its loading kept in the configuration file for the next visit.
void Program::OnWeightAndBalanceClosed() {
    if (!form1T_->isVisible() && !form1L_->isVisible() && !AboutVisible()) {
        if (MayEnd()) {
            EndFromWeightAndBalance();
        } else {
            BringToFront(*form1WB_);
        }
        return;
    }
    const WriteResult kept = SaveCurrentSettings(s_, form1WB_->Snapshot());
    if (!kept.ok) messages_.Warn(nullptr, QString::fromStdString(kept.message));
    DestroyWeightAndBalance();
}

bool Program::AboutVisible() const {
    if (aboutVisible_) return aboutVisible_();
    return output_ && output_->AboutVisible();
}

// Kept going from here, the program shows the main window the user was in last: the About window
// asked to close, and a program with no main window could not be ended.
void Program::OnAboutClosed() {
    if (form1T_->isVisible() || form1L_->isVisible() || WeightAndBalanceVisible()) return;
    if (MayEnd()) {
        SaveSettingsAndEnd();
    } else {
        ShowMainWindow();
    }
}

void Program::SaveSettingsAndEnd() { ::SaveSettingsAndEnd(s_, *form1T_, *form1L_, messages_, end_); }
