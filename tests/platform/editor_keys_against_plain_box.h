// The editor's text box against Qt's plain-text box holding the same text one line per block: the
// same keys (page and line keys among them), input-method texts (a preedit, then its commit, with
// and without a selection), mouse clicks, double and triple clicks, Shift+clicks and drags where
// both boxes show the same character, clipboard actions and undo on both. After each action the text
// (as the editor saves it), the cursor and the selection, in positions of the text, must be equal,
// every line must stand where the plain box puts it, and the box's blocks must be as bounded as
// after an open. Driven by a stream of bytes, so that the suite runs it from seeded random bytes and
// the fuzz target from the fuzzer's input.
#pragma once

#include "platform/editor_text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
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
    // Now and then a text of pages of lines, for the page keys.
    const int lines = c.Below(5) == 0 ? 20 + c.Below(120) : 1 + c.Below(6);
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

inline bool GoesOnWithTheLine(const QTextBlock& b) {
    return b.isValid() && b.blockFormat().boolProperty(EditorTextBox::GoesOnWithTheLine);
}

// The longest block of the box's document.
inline int LongestBlock(const QTextDocument& doc) {
    int longest = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) longest = std::max(longest, b.length() - 1);
    return longest;
}

// "" when the blocks are laid out as an open lays them out: a line of up to a row's length in one
// block, a longer one in blocks of half a block to two blocks (its last one may be shorter); else
// where not.
inline std::string BoundsBroken(const QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid();) {
        const int firstNumber = b.blockNumber();
        std::vector<int> lengths;
        do {
            lengths.push_back(b.length() - 1);
            b = b.next();
        } while (GoesOnWithTheLine(b));
        long long chars = 0;
        for (int n : lengths) chars += n;
        const std::string where = "the line at block " + std::to_string(firstNumber) + ", " + std::to_string(chars) +
                                  " characters in " + std::to_string(lengths.size()) + " blocks";
        if (chars <= Row && lengths.size() > 1) return where + ": not one block";
        if (chars <= Row) continue;
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            if (lengths[i] > 2 * Block || (lengths[i] < Block / 2 && i + 1 < lengths.size())) {
                return where + ": block " + std::to_string(i) + " of " + std::to_string(lengths[i]) + " characters";
            }
        }
    }
    return {};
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

inline bool PreeditShown(const QPlainTextEdit& w) {
    for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next()) {
        if (b.layout() != nullptr && !b.layout()->preeditAreaText().isEmpty()) return true;
    }
    return false;
}

// The preedits a box shows, each with the place of the text it stands at.
inline std::string Preedits(const QPlainTextEdit& w) {
    std::string shown;
    for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        if (layout == nullptr || layout->preeditAreaText().isEmpty()) continue;
        const int at = TextPosition(*w.document(), b.position() + layout->preeditAreaPosition());
        shown += (shown.empty() ? "" : ", ") + layout->preeditAreaText().toStdString() + " at " + std::to_string(at);
    }
    return shown;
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
        box.SetText(text);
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
    // An input method composing `preedit` (shown, not yet the text's).
    void Preedit(const QString& preedit) {
        for (QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&reference)}) {
            QInputMethodEvent e(preedit, {});
            QApplication::sendEvent(w, &e);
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
    // Both shown, as a user sees them: the page keys page by what the box shows.
    void Show() {
        for (QPlainTextEdit* w : {static_cast<QPlainTextEdit*>(&box), &reference}) {
            w->show();
            if (!QTest::qWaitForWindowExposed(w)) std::fprintf(stderr, "a box was not shown\n");
        }
    }
    // The point of the viewport where both boxes show character `u` of the text (its left half), or
    // nothing when they show it at different places.
    std::optional<QPoint> PointOf(int u) const {
        QTextCursor r = reference.textCursor();
        r.setPosition(u);
        const QRect rect = reference.cursorRect(r);
        const QPoint p(rect.left() + 2, rect.center().y());
        if (!reference.viewport()->rect().contains(p)) return std::nullopt;
        if (reference.cursorForPosition(p).position() != u) return std::nullopt;
        if (TextPosition(*box.document(), box.cursorForPosition(p).position()) != u) return std::nullopt;
        return p;
    }
    // What both do with a press, a move or a release of the mouse at `p`.
    enum class Mouse { Click, DoubleClick, Press, Move, Release };
    void MouseAt(Mouse what, QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        for (QPlainTextEdit* w : {static_cast<QPlainTextEdit*>(&box), &reference}) {
            switch (what) {
                case Mouse::Click: QTest::mouseClick(w->viewport(), Qt::LeftButton, modifiers, p); break;
                case Mouse::DoubleClick: QTest::mouseDClick(w->viewport(), Qt::LeftButton, modifiers, p); break;
                case Mouse::Press: QTest::mousePress(w->viewport(), Qt::LeftButton, modifiers, p); break;
                case Mouse::Move: {
                    QMouseEvent move(QEvent::MouseMove, p, w->viewport()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, modifiers);
                    QApplication::sendEvent(w->viewport(), &move);
                    break;
                }
                case Mouse::Release: QTest::mouseRelease(w->viewport(), Qt::LeftButton, modifiers, p); break;
            }
        }
    }
    // "" when both hold the same text, cursor and selection; else how they differ.
    std::string Differs() const {
        const State mine = BoxState(box), theirs = ReferenceState(reference);
        if (mine == theirs) return {};
        std::string why = "box: " + Describe(mine) + "; plain box: " + Describe(theirs);
        if (mine.text != theirs.text) why += "; " + WhereTheyDiffer(mine.text, theirs.text);
        return why;
    }
    // "" when every line the plain box shows stands where the box shows it, and both scroll alike;
    // else where not. (A line longer than a row the box shows in rows, so only texts without one.)
    std::string PlacedApart() const {
        if (box.verticalScrollBar()->value() != reference.verticalScrollBar()->value()) {
            return "scrolled to line " + std::to_string(box.verticalScrollBar()->value()) + " against " +
                   std::to_string(reference.verticalScrollBar()->value());
        }
        const QTextDocument& doc = *box.document();
        for (QTextBlock r = reference.cursorForPosition(QPoint(0, 0)).block(); r.isValid(); r = r.next()) {
            QTextCursor rc(r);
            const int y = reference.cursorRect(rc).top();
            if (y > reference.viewport()->height()) break;
            QTextCursor bc(const_cast<QTextDocument*>(&doc));
            bc.setPosition(DocumentPosition(doc, r.position()));
            const int mine = box.cursorRect(bc).top();
            if (mine != y) {
                return "line " + std::to_string(r.blockNumber()) + " at y " + std::to_string(mine) + " against " + std::to_string(y);
            }
        }
        return {};
    }
    // "" when the horizontal scroll bars stand alike and the box's reaches as far as the plain box's;
    // else how not. (Qt's box may keep the width of a line that has since grown shorter in the
    // bar's range; the box may keep a little more of it than the plain box.) Not `exactly`: the box
    // shows the cursor (after an input method's text over a selection the plain box may stand a few
    // characters further, and after many edits either may keep more of a line since shortened).
    std::string ScrolledApart(bool exactly = true) const {
        const QScrollBar* mine = box.horizontalScrollBar();
        const QScrollBar* theirs = reference.horizontalScrollBar();
        const QRect cursor = box.cursorRect();
        const bool shown = cursor.right() >= 0 && cursor.left() <= box.viewport()->width();
        if (!exactly && (mine->value() == theirs->value() || shown)) return {};
        if (mine->value() == theirs->value() && mine->maximum() >= theirs->maximum()) return {};
        return "horizontal scroll " + std::to_string(mine->value()) + " of " + std::to_string(mine->maximum()) +
               " against " + std::to_string(theirs->value()) + " of " + std::to_string(theirs->maximum()) +
               (shown ? "" : ", the cursor out of view");
    }
    // Whether an input method's preedit is left in the layout of any block of the box.
    bool PreeditLeft() const { return PreeditShown(box); }
    // The preedits each box shows, "" where both show the same (none, or one at the same place of
    // the text); else what each shows.
    std::string PreeditsApart() const {
        const std::string mine = Preedits(box), theirs = Preedits(reference);
        return mine == theirs ? std::string() : "preedit shown: box \"" + mine + "\", plain box \"" + theirs + "\"";
    }
    // `text` dropped on character `at` of the text, copied from elsewhere, on both.
    bool Drop(const QString& text, int at) {
        const std::optional<QPoint> p = PointOf(at);
        if (!p) return false;
        for (QPlainTextEdit* w : {static_cast<QPlainTextEdit*>(&box), &reference}) {
            QMimeData data;
            data.setText(text);
            QDragEnterEvent enter(*p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w->viewport(), &enter);
            QDropEvent drop(*p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w->viewport(), &drop);
        }
        return true;
    }
    // "" when Ctrl+Z takes both back step for step to where neither has anything left to undo, the
    // same text after each step; else at which step they parted.
    std::string UndoneApart() {
        for (int step = 1;; ++step) {
            const bool mine = box.document()->isUndoAvailable(), theirs = reference.document()->isUndoAvailable();
            if (!mine && !theirs) return {};
            if (mine != theirs || step > 1000) {
                return "after " + std::to_string(step - 1) + " undo steps, " + (mine ? "only the box" : "only the plain box") +
                       " has more to undo";
            }
            Key(Qt::Key_Z, Qt::ControlModifier);
            if (BoxState(box).text != ReferenceState(reference).text) {
                return "undo step " + std::to_string(step) + ": " + WhereTheyDiffer(BoxState(box).text, ReferenceState(reference).text);
            }
        }
    }
    // "" when both show the cursor, or neither does, and the horizontal scroll bars stand alike
    // (with `sameScroll`; where the box shows a line in rows, they stand apart).
    std::string ViewApart(bool sameScroll = true) const {
        const bool mine = CursorShown(box), theirs = CursorShown(reference);
        const QScrollBar* a = box.horizontalScrollBar();
        const QScrollBar* b = reference.horizontalScrollBar();
        if (mine == theirs && (a->value() == b->value() || !sameScroll)) return {};
        return std::string("the cursor ") + (mine ? "shown" : "out of view") + " at x " + std::to_string(box.cursorRect().left()) +
               " of " + std::to_string(box.viewport()->width()) + " against " + (theirs ? "shown" : "out of view") + " at x " +
               std::to_string(reference.cursorRect().left()) + "; horizontal scroll " + std::to_string(a->value()) + " of " +
               std::to_string(a->maximum()) + " against " + std::to_string(b->value()) + " of " + std::to_string(b->maximum());
    }
    static bool CursorShown(const QPlainTextEdit& w) { return w.viewport()->rect().contains(w.cursorRect()); }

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
        {"Shift+Up", Qt::Key_Up, Qt::ShiftModifier, true},
        {"PageDown", Qt::Key_PageDown, Qt::NoModifier, true},
        {"PageUp", Qt::Key_PageUp, Qt::NoModifier, true},
        {"Shift+PageDown", Qt::Key_PageDown, Qt::ShiftModifier, true},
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
    BoxPair pair(text);
    EditorTextBox& box = pair.box;
    QPlainTextEdit& reference = pair.reference;
    pair.Show();
    const std::string start = "text of " + std::to_string(text.size()) + " characters in " +
                              std::to_string(text.count(u'\n') + 1) + " lines";
    std::vector<std::string> done;
    bool undoApart = false;
    // Once a line was longer than a row, each box keeps the widest it laid out of it (the box a row,
    // the plain box the line) in the range of its horizontal scroll bar.
    bool wasLonger = HasLineLongerThanARow(text);
    for (int step = 0; step < maxActions && !c.Done(); ++step) {
        const State before = ReferenceState(reference);
        const int length = static_cast<int>(before.text.size());
        const int kind = c.Below(14);
        std::string action;
        // Pasted at the very start of the document, the plain box's undo then puts its cursor at the
        // end of the first line (it sets the first block's format as it pastes); the box puts it
        // where the paste was. So no paste starts there.
        const Key* key = kind >= 7 ? &Keys()[c.Below(static_cast<int>(Keys().size()))] : nullptr;
        const bool pastes = kind == 3 || (key != nullptr && (QString(key->name) == "Ctrl+V" || QString(key->name) == "Shift+Insert"));
        if (pastes && std::min(before.anchor, before.position) == 0) continue;
        if (kind == 0) {
            const QString typed = c.Below(6) == 0 ? QStringLiteral(u"\U0001F600") : Letters(c, 1);
            action = "type \"" + typed.toStdString() + "\"";
            pair.Type(typed);
        } else if (kind == 1) {
            const int a = c.Below(length + 1), b = c.Below(3) == 0 ? a : c.Below(length + 1);
            action = "select " + std::to_string(a) + " to " + std::to_string(b);
            pair.Select(a, b);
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
            pair.InputMethod(commit, start, replaced);
        } else if (kind == 3) {
            QString pasted = Letters(c, c.Below(8));
            const int lines = c.Below(3);
            for (int i = 0; i < lines; ++i) pasted += (c.Below(2) ? "\r\n" : "\n") + Letters(c, c.Below(6));
            if (c.Below(6) == 0) pasted += "\n" + Letters(c, Row + 3) + "\nend";
            action = "clipboard \"" + pasted.left(20).toStdString() + "\" (" + std::to_string(pasted.size()) + "), Ctrl+V";
            pair.Paste(pasted);
        } else if (kind == 4) {
            // As input methods send it: a preedit or two (over the selection, when there is one), then
            // the commit with no preedit, or no commit (the composing given up).
            QString preedit = Letters(c, 1 + c.Below(2));
            pair.Preedit(preedit.left(1));
            pair.Preedit(preedit);
            QString commit;
            switch (c.Below(5)) {
                case 0: break;
                case 1: commit = QStringLiteral(u"\U0001F600"); break;
                case 2: commit = QString::fromLatin1(QByteArray(40000, 'k')); break;
                default: commit = preedit; break;
            }
            action = "preedit \"" + preedit.toStdString() + "\", commit \"" + commit.left(8).toStdString() + "\" (" +
                     std::to_string(commit.size()) + ")";
            pair.InputMethod(commit);
            if (pair.PreeditLeft()) return start + ": " + action + ": a preedit is left in the box's layout";
        } else if (kind == 5) {
            // The mouse, where both boxes show the same character: one the plain box shows.
            const QRect shown = reference.viewport()->rect();
            const int u = reference.cursorForPosition(QPoint(c.Below(shown.width()), c.Below(shown.height()))).position();
            const int how = c.Below(5);
            const std::optional<QPoint> p = pair.PointOf(u);
            if (!p) continue;
            const char* names[] = {"click", "Shift+click", "double click", "triple click", "drag"};
            action = std::string(names[how]) + " at " + std::to_string(u);
            if (how == 0) {
                pair.MouseAt(BoxPair::Mouse::Click, *p);
            } else if (how == 1) {
                pair.MouseAt(BoxPair::Mouse::Click, *p, Qt::ShiftModifier);
            } else if (how == 2) {
                pair.MouseAt(BoxPair::Mouse::DoubleClick, *p);
            } else if (how == 3) {
                pair.MouseAt(BoxPair::Mouse::DoubleClick, *p);
                pair.MouseAt(BoxPair::Mouse::Click, *p);
            } else {
                // From outside the selection (a press inside it would start dragging the text).
                const int v = reference.cursorForPosition(QPoint(c.Below(shown.width()), c.Below(shown.height()))).position();
                const std::optional<QPoint> q = pair.PointOf(v);
                const int from = std::min(before.anchor, before.position), to = std::max(before.anchor, before.position);
                if (!q || (u >= from && u <= to && from != to)) continue;
                action += " to " + std::to_string(v);
                pair.MouseAt(BoxPair::Mouse::Press, *p);
                pair.MouseAt(BoxPair::Mouse::Move, *q);
                pair.MouseAt(BoxPair::Mouse::Release, *q);
            }
        } else {
            const Key& k = kind == 6 ? Keys()[Keys().size() - 1 - c.Below(7)] : *key;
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
            pair.Key(k.key, k.modifiers);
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
            std::fprintf(stderr, "%s -> %s \"%s\" | box %s | undo steps %d %d | across %d %d\n", action.c_str(), Describe(theirs).c_str(), t.toStdString().c_str(), Describe(mine).c_str(), reference.document()->availableUndoSteps(), box.document()->availableUndoSteps(), reference.horizontalScrollBar()->value(), box.horizontalScrollBar()->value());
        }
        std::string apart;
        if (!(mine == theirs)) {
            apart = "\n  box: " + Describe(mine) + "\n  plain box: " + Describe(theirs);
            if (mine.text != theirs.text) apart += "\n  " + WhereTheyDiffer(mine.text, theirs.text);
            if (before.text.size() < 200) {
                QString b = before.text, m = mine.text, t = theirs.text;
                for (QString* x : {&b, &m, &t}) x->replace(u'\n', QStringLiteral("\\n"));
                apart += "\n  before: " + Describe(before) + " \"" + b.toStdString() + "\"\n  box \"" + m.toStdString() +
                         "\"\n  plain box \"" + t.toStdString() + "\"";
            }
        } else if (const std::string bounds = BoundsBroken(*box.document()); !bounds.empty()) {
            apart = "\n  blocks not bounded (the longest " + std::to_string(LongestBlock(*box.document())) + "): " + bounds;
        } else if (HasLineLongerThanARow(theirs.text)) {
            wasLonger = true;
        } else if (const std::string placed = pair.PlacedApart(); !placed.empty()) {
            apart = "\n  " + placed;
        } else if (const std::string across = pair.ScrolledApart(false); !across.empty() && !wasLonger) {
            apart = "\n  " + across;
        } else if (const std::string view = pair.ViewApart(false); !view.empty() && !wasLonger) {
            apart = "\n  " + view;
        }
        if (!apart.empty()) {
            // The actions that led there, the last few of them.
            std::string why = start + ", " + std::to_string(done.size()) + " actions:";
            for (std::size_t i = done.size() > 16 ? done.size() - 16 : 0; i < done.size(); ++i) why += " " + done[i] + ";";
            return why + apart;
        }
    }
    return {};
}

}  // namespace editor_keys
