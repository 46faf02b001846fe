/*
 * Checks that the file dialog takes the text in its name box as one literal file name, for Save
 * and Open, in a fresh folder holding two files. Each case types a name, accepts, then checks the
 * dialog's result and chosen path.
 */
#include "platform/file_dialogs.h"

#include "support/test_paths.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The name typed in the dialog's name box is the file, quotes and commas included.
TEST(FileDialogs, ATypedNameIsTakenAsItStands) {
    const fs::path folder = FreshTestFolder("file-dialog-names");
    // A name with a comma and quotes, which an Open case must find by typing it exactly.
    std::ofstream(folder / "odd, \"kept\".a3c") << "x";
    std::ofstream(folder / "plain.a3c") << "x";
    const QString dir = QString::fromStdString(folder.string());
    struct Case {
        FileDialogRequest::Kind kind;
        const char* typed;
        const char* chosen;  // in the folder; empty: the dialog stays open
    };
    const Case cases[] = {
        {FileDialogRequest::Kind::Save, "odd, \"name\".a3c", "odd, \"name\".a3c"},
        {FileDialogRequest::Kind::Save, "\"a\" \"b\"", "\"a\" \"b\""},
        {FileDialogRequest::Kind::Save, "new.a3c", "new.a3c"},
        {FileDialogRequest::Kind::Open, "odd, \"kept\".a3c", "odd, \"kept\".a3c"},
        {FileDialogRequest::Kind::Open, "plain.a3c", "plain.a3c"},
        {FileDialogRequest::Kind::Open, "odd, \"missing\".a3c", ""},
    };
    for (const Case& c : cases) {
        // A new dialog per case, so no earlier choice carries over.
        LiteralNameFileDialog dialog(nullptr, {c.kind, "Save As", dir, "Airport (*.a3c *.A3C)"});
        dialog.show();
        auto* nameBox = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nameBox, nullptr);
        nameBox->setText(QString::fromUtf8(c.typed));
        dialog.accept();
        if (*c.chosen) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.typed;
            // The path must equal the folder joined with the typed text, not split at commas or
            // unquoted.
            EXPECT_EQ(dialog.ChosenFile().toStdString(), (folder / c.chosen).string()) << c.typed;
        } else {
            // Opening a name absent from the folder leaves the dialog unaccepted with no chosen
            // file.
            EXPECT_NE(dialog.result(), QDialog::Accepted) << c.typed;
            EXPECT_TRUE(dialog.ChosenFile().isEmpty()) << c.typed;
        }
    }
}

}  // namespace
