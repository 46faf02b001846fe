// The edits Qt's document carries out whole, however large: they show the wait cursor from their
// start to their end.
#include "platform/editor_text_box.h"
#include "tests/support/ui_wait.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>

namespace {

QString ShortLines(int count) {
    QString text;
    for (int i = 0; i < count; ++i) text += QString("line %1\n").arg(i);
    return text;
}

// An undo or redo of a paste or delete of more lines than a fill's step, and an edit of a selection
// of as many, show the wait cursor whenever the text changes, and it is gone once the edit is done;
// an undo of a key typed in a short text shows none. (On a desktop the pointer is on the screen before the edit
// begins: the box waits for the X server to have it.)
TEST(EditorTextBoxLongEdits, ShowTheWaitCursorFromTheirStartToTheirEnd) {
    EditorTextBox box;
    box.resize(600, 400);
    const QString lines = ShortLines(EditorTextBox::FillLines * 3 / 2);
    const auto key = [&box](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(&box, k, m); };
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> edit;
        bool waits;
    };
    const Case cases[] = {
        {"undo of a large paste",
         [&] {
             box.SetText("ab");
             QApplication::clipboard()->setText(lines);
             key(Qt::Key_V, Qt::ControlModifier);
         },
         [&] { key(Qt::Key_Z, Qt::ControlModifier); }, true},
        {"its redo", {}, [&] { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }, true},
        {"Select All + Delete",
         [&] {
             box.SetText(lines);
             box.selectAll();
         },
         [&] { key(Qt::Key_Delete); }, true},
        {"its undo", {}, [&] { key(Qt::Key_Z, Qt::ControlModifier); }, true},
        {"typing over a large selection", [&] { box.selectAll(); }, [&] { key(Qt::Key_X); }, true},
        {"its undo", {}, [&] { box.undo(); }, true},
        {"its redo", {}, [&] { box.redo(); }, true},
        {"undo of a key typed",
         [&] {
             box.SetText(lines.left(1000));
             key(Qt::Key_Y);
         },
         [&] { key(Qt::Key_Z, Qt::ControlModifier); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.prepare) c.prepare();
        const QString before = box.Text();
        int changes = 0, waiting = 0;
        const QMetaObject::Connection seen = QObject::connect(box.document(), &QTextDocument::contentsChange, [&] {
            ++changes;
            const QCursor* cursor = QApplication::overrideCursor();
            if (cursor != nullptr && cursor->shape() == Qt::WaitCursor) ++waiting;
        });
        c.edit();
        QObject::disconnect(seen);
        EXPECT_FALSE(box.Text() == before) << "no edit";
        EXPECT_GT(changes, 0);
        EXPECT_EQ(waiting, c.waits ? changes : 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

}  // namespace
