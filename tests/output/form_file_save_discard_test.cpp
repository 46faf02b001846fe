// The output editor's commands that put another document in place of an edited one, or close the
// editor with it: each asks first, and each answer does what it says.
#include "output/form_file_save.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "output/flight_documents.h"
#include "platform/editor_text_box.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "support/test_paths.h"
#include "support/ui_wait.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode, so the CR LF line ends the editor writes stay as they are.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks only in the menu whose caption is "&File" and matches the item's caption exactly,
// ampersand included; returns nullptr when no item matches.
QAction* FileMenuItem(FormFileSave& w, const QString& caption) {
    for (QAction* menu : w.menuBar()->actions()) {
        if (menu->text() != "&File" || menu->menu() == nullptr) continue;
        for (QAction* item : menu->menu()->actions()) {
            if (item->text() == caption) return item;
        }
    }
    return nullptr;
}

// Groups the commands by what they do to the document: it picks the wording of the question and
// which outcome is checked once the command goes on.
enum class Action { New, Open, Close };

// One way the user reaches an action; run performs it on the editor window as a click or a
// trigger.
struct Command {
    const char* name;
    Action action;
    std::function<void(FormFileSave&)> run;
};

// The text typed to edit the document; finding it in the saved file proves that Save As wrote the
// edited text.
const QString Note = "Crew note: de-ice at stand 4";

// Crosses every command with every answer, 8 × 6 = 48 runs, each with a fresh folder, state and
// editor, so no run sees another's files or queued answers.
TEST(OutputEditor, EveryCommandThatDiscardsAnEditedDocumentAsksFirst) {
    const std::vector<Command> commands{
        {"New (File menu)", Action::New, [](FormFileSave& w) { FileMenuItem(w, "&New")->trigger(); }},
        {"New (tool bar)", Action::New, [](FormFileSave& w) { w.ToolNew->trigger(); }},
        {"Open (button)", Action::Open, [](FormFileSave& w) { w.Command9->click(); }},
        {"Open (File menu)", Action::Open, [](FormFileSave& w) { FileMenuItem(w, "&Open")->trigger(); }},
        {"Open (tool bar)", Action::Open, [](FormFileSave& w) { w.ToolOpen->trigger(); }},
        {"Exit (button)", Action::Close, [](FormFileSave& w) { w.Command6->click(); }},
        {"Exit (File menu)", Action::Close, [](FormFileSave& w) { FileMenuItem(w, "&Exit")->trigger(); }},
        {"close box", Action::Close, [](FormFileSave& w) { w.close(); }},
    };
    // What the queued Save As answer does: a path that writes, an empty string that cancels, or a
    // path inside a missing folder so the write fails.
    enum class SaveAs { NotAsked, Writes, Cancelled, Fails };
    // One case: whether the note is typed, the reply to the question, what Save As then does, and
    // whether the command is expected to go on.
    struct Answer {
        const char* name;
        bool edited;
        MessageAnswer answer;
        SaveAs save;
        bool goesOn;
    };
    const std::vector<Answer> answers{
        {"not edited", false, MessageAnswer::No, SaveAs::NotAsked, true},
        {"yes, saved", true, MessageAnswer::Yes, SaveAs::Writes, true},
        {"yes, Save As cancelled", true, MessageAnswer::Yes, SaveAs::Cancelled, false},
        {"yes, the save fails", true, MessageAnswer::Yes, SaveAs::Fails, false},
        {"no", true, MessageAnswer::No, SaveAs::NotAsked, true},
        {"cancel", true, MessageAnswer::Cancel, SaveAs::NotAsked, false},
    };
    // The exact question expected for each action; Close covers the button, the File menu and the
    // close box alike.
    const std::map<Action, QString> questions{
        {Action::New, "The document in the output editor has been changed. Save it before a new document replaces it?"},
        {Action::Open, "The document in the output editor has been changed. Save it before a file is opened in its place?"},
        {Action::Close, "The document in the output editor has been changed. Save it before the editor closes?"},
    };
    for (const Command& command : commands) {
        for (const Answer& a : answers) {
            SCOPED_TRACE(std::string(command.name) + ", " + a.name);
            const fs::path folder = FreshTestFolder("editor-discard");
            CalcState s;
            s.AppPath = folder.string();
            s.TailNumber = "XQ-BTD";
            // Marks the takeoff snapshot as taken, with one output line, for the document that
            // Open("Takeoff") builds.
            s.TODocSnapshot.Taken = true;
            s.TODocSnapshot.OutputA = "Takeoff Weight....... 71234 (lb)\r\n";
            RecordedMessageBoxes messages;
            ScriptedFileDialogs dialogs;
            FailingPrintTarget printer;
            EditorServices services;
            services.messages = &messages;
            services.dialogs = &dialogs;
            services.printer = &printer;
            // A fixed date keeps the built document the same on every run.
            services.today = [] { return std::string("12/16/2026"); };
            OutputEditor editor(s, services);
            // QPointer turns null if the window is deleted, which the Close cases allow.
            QPointer<FormFileSave> w = editor.Open("Takeoff", nullptr);
            ASSERT_NE(w, nullptr);
            if (a.edited) {
                w->RichTextBox1->setFocus();
                // Typing as the user would is what marks the document edited; the assertion stops
                // a run whose premise failed.
                QTest::keyClicks(w->RichTextBox1, Note);
                ASSERT_TRUE(w->Edited());
            }
            const QString before = w->Text();

            const fs::path saved = folder / "note.txt";
            const fs::path other = folder / "other.txt";
            std::ofstream(other, std::ios::binary) << "Other file\r\n";
            // Dialog answers are taken in the order asked: Save As first, then the Open dialog's
            // file. The message answer is queued even for an unedited document, where no question
            // is asked.
            messages.QueueAnswer(a.answer);
            if (a.save == SaveAs::Writes) dialogs.QueueAnswer(QString::fromStdString(saved.string()));
            if (a.save == SaveAs::Cancelled) dialogs.QueueAnswer(QString());
            if (a.save == SaveAs::Fails) {
                dialogs.QueueAnswer(QString::fromStdString((folder / "no-such-folder" / "note.txt").string()));
            }
            if (command.action == Action::Open) dialogs.QueueAnswer(QString::fromStdString(other.string()));

            command.run(*w);
            // Lets work the commands leave queued, such as a close, run before the checks.
            DeliverQueuedEvents();

            // The question, worded for the command, with its three answers; none for a document
            // as it was built.
            if (a.edited) {
                ASSERT_FALSE(messages.Shown().empty());
                EXPECT_EQ(messages.Shown()[0].text, questions.at(command.action));
                EXPECT_EQ(messages.Shown()[0].buttons, MessageButtons::YesNoCancel);
            } else {
                EXPECT_TRUE(messages.Shown().empty());
            }
            // Yes saves through Save As first; the file holds the note.
            const bool saveAsked = a.save != SaveAs::NotAsked;
            // Guards the index below: a run that expected Save As must have requested at least one
            // dialog.
            ASSERT_GE(dialogs.Requests().size(), saveAsked ? 1u : 0u);
            if (saveAsked) {
                EXPECT_EQ(dialogs.Requests()[0].title, "Save As");
            }
            EXPECT_EQ(fs::exists(saved), a.save == SaveAs::Writes);
            if (a.save == SaveAs::Writes) {
                EXPECT_NE(ReadFile(saved).find(Note.toStdString()), std::string::npos);
            }
            // The open dialog comes only once the document may go.
            const bool openAsked = command.action == Action::Open && a.goesOn;
            // An exact count shows that no Open dialog came when the command stopped, and that no
            // other dialog was asked for.
            EXPECT_EQ(dialogs.Requests().size(), (saveAsked ? 1u : 0u) + (openAsked ? 1u : 0u));

            // Cancel, a cancelled Save As and a failed save all stop the command.
            if (!a.goesOn) {
                // Nothing else happened: the editor is open with the note, still edited.
                ASSERT_FALSE(w.isNull());
                EXPECT_TRUE(w->isVisible());
                EXPECT_TRUE(w->Text().startsWith(before));
                EXPECT_TRUE(w->Edited());
            } else if (command.action == Action::New) {
                ASSERT_FALSE(w.isNull());
                EXPECT_EQ(w->Text(), "");
            } else if (command.action == Action::Open) {
                ASSERT_FALSE(w.isNull());
                // The CR LF becomes "\n", and Open adds five blanks after a final line end.
                EXPECT_EQ(w->Text(), "Other file\n     ");
            } else {
                // Closing passes whether the window was deleted or only hidden.
                EXPECT_TRUE(w.isNull() || !w->isVisible());
            }
        }
    }
}

}  // namespace
