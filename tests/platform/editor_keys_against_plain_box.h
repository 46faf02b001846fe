// The editor's text box against Qt's plain-text box holding the same text one line per block: the
// same keys, input-method texts, clipboard actions and undo on both, and after each action the text
// (as the editor saves it), the cursor and the selection, in positions of the text, must be equal.
// Driven by a stream of bytes, so that the suite runs it from seeded random bytes and the fuzz target
// from the fuzzer's input.
#pragma once

#include "platform/editor_text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace editor_keys {

// The bytes that choose the text and the actions; past their end every choice is the first.
class Choices {
public:
    Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Done() const { return at_ >= size_; }
    // A number from 0 to n - 1.
    int Below(int n) {
        if (n <= 1) return 0;
        unsigned value = 0;
        for (int bytes = n > 256 ? 2 : 1; bytes > 0; --bytes) value = value * 256 + (at_ < size_ ? data_[at_++] : 0);
        return static_cast<int>(value % static_cast<unsigned>(n));
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

constexpr int Block = EditorTextBox::BlockChars;
constexpr int Row = EditorTextBox::RowChars;

inline QString Letters(Choices& c, int n) {
    static const char16_t alphabet[] = u"abcxyz  \t.,-_09;";
    QString s;
    for (int i = 0; i < n; ++i) s += QChar(alphabet[c.Below(16)]);
    return s;
}

// A character beyond the first plane (two halves) at `at` of the line.
inline void PutWideCharacter(QString& line, int at) {
    if (at < 0 || at + 1 >= line.size()) return;
    line[at] = QChar(0xD83D);
    line[at + 1] = QChar(0xDE00);
}

// A text of a few lines: empty, short, of about a block, of exactly a row and one more, longer than a
// row, with wide characters where the box may cut the line.
inline QString MakeText(Choices& c) {
    const int lines = 1 + c.Below(6);
    QString text;
    for (int i = 0; i < lines; ++i) {
        if (i > 0) text += u'\n';
        QString line;
        switch (c.Below(12)) {
            case 0: case 1: break;
            case 2: case 3: case 4: case 5: line = Letters(c, 1 + c.Below(30)); break;
            case 6: line = Letters(c, Block - 1 + c.Below(3)); break;
            case 7: line = Letters(c, 300 + c.Below(800)); break;
            case 8: line = Letters(c, Row - 1 + c.Below(3)); break;
            case 9: line = Letters(c, Row + 1 + c.Below(2 * Row)); break;
            case 10: line = Letters(c, 2 * Row + 2); PutWideCharacter(line, Row - 1); PutWideCharacter(line, 2 * Row - 1); break;
            default: line = Letters(c, 5); PutWideCharacter(line, c.Below(4)); break;
        }
        text += line;
    }
    return text;
}

// Position `u` of the text as a place of the box's document: the start of the block that goes on
// where a row break is.
inline int DocumentPosition(const QTextDocument& doc, int u) {
    int seen = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin() && !b.blockFormat().boolProperty(EditorTextBox::GoesOnWithTheLine)) ++seen;  // a line end
        const int chars = b.length() - 1;
        const QTextBlock next = b.next();
        const bool goesOn = next.isValid() && next.blockFormat().boolProperty(EditorTextBox::GoesOnWithTheLine);
        if (u < seen + chars || (u == seen + chars && !goesOn)) return b.position() + (u - seen);
        seen += chars;
    }
    return doc.characterCount() - 1;
}

inline int TextPosition(const QTextDocument& doc, int at) { return static_cast<int>(EditorTextOf(doc, 0, at).size()); }

inline QString ReferenceText(const QPlainTextEdit& reference) {
    QString text = reference.document()->toRawText();
    NormalizeLineEnds(text);
    return text;
}

struct State {
    QString text;
    int anchor = 0, position = 0;
    bool operator==(const State&) const = default;
};

inline State BoxState(const EditorTextBox& box) {
    const QTextCursor c = box.textCursor();
    return {box.Text(), TextPosition(*box.document(), c.anchor()), TextPosition(*box.document(), c.position())};
}

inline State ReferenceState(const QPlainTextEdit& reference) {
    const QTextCursor c = reference.textCursor();
    return {ReferenceText(reference), c.anchor(), c.position()};
}

inline std::string Describe(const State& s) {
    return "cursor " + std::to_string(s.position) + " anchor " + std::to_string(s.anchor) + ", " +
           std::to_string(s.text.size()) + " characters";
}

// Where two texts first differ, with a little of each around it.
inline std::string WhereTheyDiffer(const QString& a, const QString& b) {
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const auto around = [i](const QString& s) {
        QString piece = s.mid(std::max<qsizetype>(0, i - 12), 24);
        piece.replace(u'\n', QStringLiteral("\\n"));
        piece.replace(u'\t', QStringLiteral("\\t"));
        return piece.toStdString();
    };
    return "first difference at " + std::to_string(i) + ": box \"" + around(a) + "\", plain box \"" + around(b) + "\"";
}

// The two boxes holding one text, and each action done on both.
class BoxPair {
public:
    explicit BoxPair(const QString& text) {
        for (QPlainTextEdit* w : {static_cast<QPlainTextEdit*>(&box), &reference}) {
            w->setLineWrapMode(QPlainTextEdit::NoWrap);
            w->resize(600, 400);
        }
        box.ShowDocument(box.NewDocument(text));
        reference.setPlainText(text);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&box, key, modifiers);
        QTest::keyClick(&reference, key, modifiers);
    }
    void Type(const QString& typed) {
        for (QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&reference)}) {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, typed, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, typed, Qt::NoModifier);
        }
    }
    // The text from `anchor` to `position` selected (positions of the text), as a click and a
    // Shift+click would.
    void Select(int anchor, int position) {
        QTextCursor r = reference.textCursor();
        r.setPosition(anchor);
        r.setPosition(position, QTextCursor::KeepAnchor);
        reference.setTextCursor(r);
        QTextCursor x = box.textCursor();
        x.setPosition(DocumentPosition(*box.document(), anchor));
        x.setPosition(DocumentPosition(*box.document(), position), QTextCursor::KeepAnchor);
        box.setTextCursor(x);
    }
    void Place(int at) { Select(at, at); }
    // The cursor at `at`, in the box at the end of the row before where a row break is there (as a
    // click at a row's end puts it).
    void PlaceAtRowEnd(int at) {
        Place(at);
        QTextCursor x = box.textCursor();
        if (x.atBlockStart() && x.block().blockFormat().boolProperty(EditorTextBox::GoesOnWithTheLine)) {
            x.setPosition(x.position() - 1);
            box.setTextCursor(x);
        }
    }
    void InputMethod(const QString& commit, int start = 0, int length = 0) {
        for (QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&reference)}) {
            QInputMethodEvent e;
            e.setCommitString(commit, start, length);
            QApplication::sendEvent(w, &e);
        }
    }
    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        Key(Qt::Key_V, Qt::ControlModifier);
    }
    // "" when both hold the same text, cursor and selection; else how they differ.
    std::string Differs() const {
        const State mine = BoxState(box), theirs = ReferenceState(reference);
        if (mine == theirs) return {};
        std::string why = "box: " + Describe(mine) + "; plain box: " + Describe(theirs);
        if (mine.text != theirs.text) why += "; " + WhereTheyDiffer(mine.text, theirs.text);
        return why;
    }

    EditorTextBox box;
    QPlainTextEdit reference;
};

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool movesVertically = false;
};

inline const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"Delete", Qt::Key_Delete, Qt::NoModifier},
        {"Delete", Qt::Key_Delete, Qt::NoModifier},
        {"Left", Qt::Key_Left, Qt::NoModifier},
        {"Right", Qt::Key_Right, Qt::NoModifier},
        {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier},
        {"Home", Qt::Key_Home, Qt::NoModifier},
        {"End", Qt::Key_End, Qt::NoModifier},
        {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier},
        {"Shift+End", Qt::Key_End, Qt::ShiftModifier},
        {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier},
        {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier},
        {"Ctrl+Shift+Left", Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+Shift+Right", Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier},
        {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
        {"Ctrl+Shift+Home", Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+Shift+End", Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
        {"Up", Qt::Key_Up, Qt::NoModifier, true},
        {"Down", Qt::Key_Down, Qt::NoModifier, true},
        {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, true},
    };
    return keys;
}

// Runs the actions the bytes choose on both boxes; returns "" when they agreed throughout, or what
// was done and where they parted. Up and Down are left out where a line is longer than a row: there
// the box shows the line in rows, which a plain box does not.
inline bool HasLineLongerThanARow(const QString& text) {
    for (qsizetype at = 0; at <= text.size();) {
        qsizetype end = text.indexOf(u'\n', at);
        if (end < 0) end = text.size();
        if (end - at > Row) return true;
        at = end + 1;
    }
    return false;
}

inline std::string RunAgainstPlainBox(Choices& c, int maxActions) {
    const QString text = MakeText(c);
    QApplication::clipboard()->setText({});
    EditorTextBox box;
    QPlainTextEdit reference;
    for (QPlainTextEdit* w : {static_cast<QPlainTextEdit*>(&box), &reference}) {
        w->setLineWrapMode(QPlainTextEdit::NoWrap);
        w->resize(600, 400);
    }
    box.ShowDocument(box.NewDocument(text));
    reference.setPlainText(text);
    const std::string start = "text of " + std::to_string(text.size()) + " characters in " +
                              std::to_string(text.count(u'\n') + 1) + " lines";
    std::vector<std::string> done;
    bool undoApart = false;
    for (int step = 0; step < maxActions && !c.Done(); ++step) {
        const State before = ReferenceState(reference);
        const int length = static_cast<int>(before.text.size());
        const int kind = c.Below(10);
        std::string action;
        // Pasted at the very start of the document, the plain box's undo then puts its cursor at the
        // end of the first line (it sets the first block's format as it pastes); the box puts it
        // where the paste was. So no paste starts there.
        const Key* key = kind >= 4 ? &Keys()[c.Below(static_cast<int>(Keys().size()))] : nullptr;
        const bool pastes = kind == 3 || (key != nullptr && (QString(key->name) == "Ctrl+V" || QString(key->name) == "Shift+Insert"));
        if (pastes && std::min(before.anchor, before.position) == 0) continue;
        if (kind == 0) {
            const QString typed = c.Below(6) == 0 ? QStringLiteral(u"\U0001F600") : Letters(c, 1);
            action = "type \"" + typed.toStdString() + "\"";
            for (QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&reference)}) {
                QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, typed, Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, typed, Qt::NoModifier);
            }
        } else if (kind == 1) {
            const int a = c.Below(length + 1), b = c.Below(3) == 0 ? a : c.Below(length + 1);
            action = "select " + std::to_string(a) + " to " + std::to_string(b);
            QTextCursor r = reference.textCursor();
            r.setPosition(a);
            r.setPosition(b, QTextCursor::KeepAnchor);
            reference.setTextCursor(r);
            QTextCursor x = box.textCursor();
            x.setPosition(DocumentPosition(*box.document(), a));
            x.setPosition(DocumentPosition(*box.document(), b), QTextCursor::KeepAnchor);
            box.setTextCursor(x);
        } else if (kind == 2) {
            // An input method's text, replacing characters around the cursor (after the selection
            // goes) or none.
            const int cursor = std::min(before.anchor, before.position);
            const int left = length - std::abs(before.anchor - before.position);
            const int start = c.Below(3) == 0 ? 0 : -std::min(cursor, c.Below(6));
            const int room = left - (cursor + start);
            const int replaced = std::min(room, c.Below(4));
            QString commit = c.Below(4) == 0 ? QString() : Letters(c, 1 + c.Below(3));
            if (c.Below(5) == 0) commit += c.Below(2) ? "\n" : "\r\nq";
            if (c.Below(8) == 0) commit = QString::fromLatin1(QByteArray(Block + 2 + c.Below(40), 'w')) + "\nv\n";
            action = "input method \"" + commit.left(20).toStdString() + "\" (" + std::to_string(commit.size()) +
                     ") replacing " + std::to_string(start) + "+" + std::to_string(replaced);
            for (QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&reference)}) {
                QInputMethodEvent e;
                e.setCommitString(commit, start, replaced);
                QApplication::sendEvent(w, &e);
            }
        } else if (kind == 3) {
            QString pasted = Letters(c, c.Below(8));
            const int lines = c.Below(3);
            for (int i = 0; i < lines; ++i) pasted += (c.Below(2) ? "\r\n" : "\n") + Letters(c, c.Below(6));
            if (c.Below(6) == 0) pasted += "\n" + Letters(c, Row + 3) + "\nend";
            action = "clipboard \"" + pasted.left(20).toStdString() + "\" (" + std::to_string(pasted.size()) + "), Ctrl+V";
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(&reference, Qt::Key_V, Qt::ControlModifier);
        } else {
            const Key& k = *key;
            if (k.movesVertically && HasLineLongerThanARow(before.text)) continue;
            // An undo or redo the plain box has not got is left out; one the box has not got is a
            // fault.
            const QString name = k.name;
            if ((name == "Ctrl+Z" || name == "Ctrl+Shift+Z") && undoApart) continue;
            if (name == "Ctrl+Z" || name == "Ctrl+Shift+Z") {
                const bool undo = name == "Ctrl+Z";
                const bool mineCan = undo ? box.document()->isUndoAvailable() : box.document()->isRedoAvailable();
                const bool theirsCan = undo ? reference.document()->isUndoAvailable() : reference.document()->isRedoAvailable();
                if (mineCan && !theirsCan) continue;
            }
            action = k.name;
            const int mineBefore = box.document()->availableUndoSteps();
            const int theirsBefore = reference.document()->availableUndoSteps();
            QTest::keyClick(&box, k.key, k.modifiers);
            QTest::keyClick(&reference, k.key, k.modifiers);
            // Return in an empty line gives the plain box two steps to undo, the second changing
            // nothing; from there on the two undo histories no longer go step for step, and undo
            // and redo are left out.
            if (name == "Return" && reference.document()->availableUndoSteps() - theirsBefore == 2 &&
                box.document()->availableUndoSteps() - mineBefore == 1) {
                undoApart = true;
            }
        }
        done.push_back(action);
        const State mine = BoxState(box), theirs = ReferenceState(reference);
        if (qEnvironmentVariableIsSet("Q763_KEYS_TRACE")) {
            QString t = theirs.text.left(80);
            t.replace(u'\n', QStringLiteral("\\n"));
            std::fprintf(stderr, "%s -> %s \"%s\" | box %s | undo steps %d %d\n", action.c_str(), Describe(theirs).c_str(), t.toStdString().c_str(), Describe(mine).c_str(), reference.document()->availableUndoSteps(), box.document()->availableUndoSteps());
        }
        if (!(mine == theirs)) {
            // The actions that led there, the last few of them.
            std::string why = start + ", " + std::to_string(done.size()) + " actions:";
            for (std::size_t i = done.size() > 16 ? done.size() - 16 : 0; i < done.size(); ++i) why += " " + done[i] + ";";
            why += "\n  box: " + Describe(mine) + "\n  plain box: " + Describe(theirs);
            if (mine.text != theirs.text) why += "\n  " + WhereTheyDiffer(mine.text, theirs.text);
            if (before.text.size() < 200) {
                QString b = before.text, m = mine.text, t = theirs.text;
                for (QString* x : {&b, &m, &t}) x->replace(u'\n', QStringLiteral("\\n"));
                why += "\n  before: " + Describe(before) + " \"" + b.toStdString() + "\"\n  box \"" + m.toStdString() +
                       "\"\n  plain box \"" + t.toStdString() + "\"";
            }
            return why;
        }
    }
    return {};
}

}  // namespace editor_keys
