/*
 * Builds the output and help windows that the main windows open, and connects their menu items to
 * them. OutputWindows owns file dialogs and a printer only when none were given. It hands the
 * editor a callback that reads the W&B window set by ConnectWBWindow through WBReportFromWindow.
 * Help, terms and About are each kept behind a QPointer: one still open is only raised, and one
 * deleted since is built anew. MayEnd is asked before the program ends.
 */
#include "output/form_output_windows.h"

#include "entry/forms/form_input_window.h"
#include "output/form_help1.h"
#include "output/form_licence.h"
#include "output/form_print.h"
#include "output/form_splash2.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/system_date.h"
#include "wb/form1wb.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace {

// Makes an object only when the caller gave none; ownDialogs_ keeps it and dialogs_ then points
// into it.
std::unique_ptr<FileDialogs> ScreenDialogsUnless(FileDialogs* given) {
    return given ? nullptr : std::make_unique<ScreenFileDialogs>();
}

std::unique_ptr<PrintTarget> DefaultPrinterUnless(PrintTarget* given) {
    return given ? nullptr : std::make_unique<DefaultPrinterTarget>();
}

// A menu item of a window, enabled and running `handler`.
template <typename Handler>
void Wire(QWidget& window, QAction* item, Handler handler) {
    // A null item is skipped, so a window without that menu item needs no special case.
    if (!item) return;
    item->setEnabled(true);
    // The window is the connection's context, so the connection is removed when the window is
    // destroyed, and a handler never runs against a deleted window.
    QObject::connect(item, &QAction::triggered, &window, handler);
}

// Shows the window, brings it to the front and focuses it, whether it was just made or already
// open behind others.
template <typename W>
W* Raised(W* w) {
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

}  // namespace

std::optional<WBReportInput> WBReportFromWindow(const Form1WB& wb, const CalcState& s) {
    WBReportInput in;
    // The weight boxes are filled by a computation only (the hand-over uses the same test).
    in.Computed = wb.TextTOW && !wb.TextTOW->text().isEmpty();
    // Beside a run's weights the report lists the loads that run computed with, whatever was typed
    // since; without a run, the loading as the window shows it.
    const WBDocSnapshot& run = s.WBDocLoads;
    // Loads come from the run only when the weights were computed and the run recorded its loads;
    // weights shown without a recorded run fall back to what is typed.
    const bool fromRun = in.Computed && run.Taken;
    if (fromRun) {
        in.Seats = run.Seats;
        in.Baggage = run.Baggage;
    } else {
        // Stations are counted from 1, and the size test stops the loop at the window's controls
        // even when NumSeats is larger.
        for (int i = 1; i <= s.NumSeats && i < static_cast<int>(wb.LabelSeat1.size()); ++i) {
            if (wb.LabelSeat1[i] && wb.TextSeat1[i]) {
                in.Seats.push_back({wb.LabelSeat1[i]->text().toStdString(), wb.TextSeat1[i]->text().toStdString()});
            }
        }
        for (int i = 1; i <= s.NumBaggAreas && i < static_cast<int>(wb.LabelBagg1.size()); ++i) {
            if (wb.LabelBagg1[i] && wb.TextBagg1[i]) {
                in.Baggage.push_back({wb.LabelBagg1[i]->text().toStdString(), wb.TextBagg1[i]->text().toStdString()});
            }
        }
    }
    // Fuel entries 1 to 3 of the window go to slots 0 to 2 of the report; a slot whose controls
    // are missing is left unassigned.
    for (int i = 1; i <= 3; ++i) {
        if (wb.LabelFuel[i] && wb.TextFuel[i]) {
            const std::string amount = fromRun ? run.FuelText[static_cast<std::size_t>(i)]
                                               : wb.TextFuel[i]->text().toStdString();
            in.Fuel[static_cast<std::size_t>(i - 1)] = {wb.LabelFuel[i]->text().toStdString(), amount};
        }
    }
    // The run's own warning; otherwise whether the window shows it, not whether the window itself is
    // on the screen.
    in.WarningVisible = fromRun ? run.LimitsExceeded : wb.LabelWarning && wb.LabelWarning->isVisibleTo(&wb);
    return in;
}

// The members are declared in this order, so ownDialogs_ and ownPrinter_ exist before dialogs_ and
// printer_ take their pointers, and editor_ receives the resolved ones.
OutputWindows::OutputWindows(CalcState& s, MessageBoxes& messages, MainWindowOf mainWindowOf, FileDialogs* dialogs,
                             PrintTarget* printer)
    : s_(s),
      messages_(messages),
      mainWindowOf_(std::move(mainWindowOf)),
      ownDialogs_(ScreenDialogsUnless(dialogs)),
      ownPrinter_(DefaultPrinterUnless(printer)),
      dialogs_(dialogs ? dialogs : ownDialogs_.get()),
      printer_(printer ? printer : ownPrinter_.get()),
      editor_(s, EditorServices{&messages, dialogs_, printer_,
                                [this]() -> std::optional<WBReportInput> {
                                    // wb_ is read when the editor asks, not at construction, so a
                                    // W&B window connected later is seen.
                                    if (!wb_) return std::nullopt;
                                    return WBReportFromWindow(*wb_, s_);
                                },
                                TodaysShortDate}) {}

// These three windows are made without a parent argument, so they are deleted here; a window
// already deleted has cleared its QPointer, and deleting null does nothing.
OutputWindows::~OutputWindows() {
    delete help_.data();
    delete licence_.data();
    delete about_.data();
}

void OutputWindows::ConnectInputWindow(FormInputWindow& w, const std::string& mode) {
    // mode is captured by value, so the handler does not depend on the caller's string outliving
    // this call.
    Wire(w, w.MnuFileSaveOutput, [this, &w, mode] { OpenEditor(mode, &w); });
    Wire(w, w.mnuFilePrint, [this, mode] { OpenPrintOptions(mode); });
    Wire(w, w.mnuHelpMainHelp, [this] { OpenHelp(); });
    Wire(w, w.mnuHelpLicense, [this] { OpenLicence(); });
    Wire(w, w.mnuHelpAbout, [this] { OpenAbout(); });
}

void OutputWindows::ConnectWBWindow(Form1WB& w) {
    SetWBWindow(&w);
    Wire(w, w.MnuFileSaveOutput, [this, &w] { OpenEditor("WB", &w); });
    Wire(w, w.MnuFilePrint, [this] { OpenPrintOptions("WB"); });
    Wire(w, w.mnuWBconfig, [&w] { w.OpenWBconfig(); });
    Wire(w, w.mnuHelpUsingWB, [this] { OpenHelp(); });
    Wire(w, w.mnuHelpLicense, [this] { OpenLicence(); });
    Wire(w, w.mnuHelpAbout, [this] { OpenAbout(); });
}

FormFileSave* OutputWindows::OpenEditor(const std::string& mode, QWidget* caller) { return editor_.Open(mode, caller); }

// The print options disable their caller while they are open; they name no window for a mode other
// than the three main windows, and then print nothing.
QWidget* OutputWindows::OpenPrintOptions(const std::string& mode) {
    s_.CurrentMode = mode;
    QWidget* caller = mainWindowOf_ ? mainWindowOf_(mode) : nullptr;
    // A new print window is made for each request and is not kept; it deletes itself when closed.
    return Raised(new FormPrint(caller, *printer_, messages_));
}

FormHelp1* OutputWindows::OpenHelp() {
    // Made on first use, and again only after the previous window was deleted.
    if (!help_) help_ = new FormHelp1(s_, messages_);
    return Raised(help_.data());
}

FormLicence2* OutputWindows::OpenLicence() {
    if (!licence_) licence_ = new FormLicence2(s_);
    return Raised(licence_.data());
}

FormSplash2* OutputWindows::OpenAbout() {
    if (!about_) {
        // The callback reads aboutClosed_ when it runs, so SetAboutClosed still applies if called
        // after the window exists.
        about_ = new FormSplash2(s_, [this] {
            if (aboutClosed_) aboutClosed_();
        });
    }
    return Raised(about_.data());
}

bool OutputWindows::AboutVisible() const { return about_ && about_->isVisible(); }

bool OutputWindows::MayEnd() {
    FormFileSave* editor = Editor();
    // No editor, or nothing changed since the document was built, opened or saved: there is
    // nothing to lose.
    if (editor == nullptr || !editor->Edited()) return true;
    // In front, so that the user sees the document the question is about.
    Raised(editor);
    const MessageAnswer answer = messages_.Ask(
        editor, {"The document in the output editor has been changed. Save it before the program ends?", {},
                 MessageIcon::Question, MessageButtons::YesNoCancel});
    // Yes lets the program end only if Save As succeeds; Cancel, or any answer other than No,
    // keeps it running.
    if (answer == MessageAnswer::Yes) return editor->SaveAs();
    return answer == MessageAnswer::No;
}
