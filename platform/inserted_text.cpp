#include "platform/inserted_text.h"

#include "core/app/text_encoding.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// The text without one line end at its end (CR LF, LF or CR), as a copied spreadsheet cell or a
// copied line of text brings it.
QString WithoutFinalLineEnd(const QString& text) {
    if (text.endsWith(u"\r\n")) return text.chopped(2);
    if (text.endsWith(u'\n') || text.endsWith(u'\r')) return text.chopped(1);
    return text;
}

// Whether a key enters its text into a line box when nothing else takes it, as the box decides it:
// a format character (a joiner, a direction mark) always does; otherwise Ctrl alone and Ctrl+Shift
// never do (those keys are the box's commands or nothing), and a key whose text starts with a
// control character (Backspace, Enter, Tab, Delete, Escape) never does. Every other key does,
// whatever its modifiers: Alt, Alt+Shift, Meta, AltGr (Ctrl+Alt).
bool EntersText(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.isEmpty()) return false;
    if (text.front().category() == QChar::Other_Format) return true;
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    return !IsControlCharacter(text.front().unicode());
}

class InsertedTextGuard : public QObject {
public:
    InsertedTextGuard(QLineEdit* box, CharacterRule rule, WholeTextRule whole)
        : QObject(box), box_(box), rule_(std::move(rule)), whole_(std::move(whole)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_) return false;
        switch (event->type()) {
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                    Paste(QClipboard::Clipboard);
                    return true;
                }
                return Typed(*static_cast<QKeyEvent*>(event));
            case QEvent::ContextMenu: ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos()); return true;
            case QEvent::MouseButtonRelease:
                // The selection pasted with the middle button where the system has one.
                if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                    QGuiApplication::clipboard()->supportsSelection()) {
                    Paste(QClipboard::Selection);
                    return true;
                }
                return false;
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: return RefuseDrop(static_cast<QDropEvent*>(event));
            case QEvent::InputMethod: {
                auto* input = static_cast<QInputMethodEvent*>(event);
                if (input->commitString().isEmpty()) return false;
                const std::optional<QString> taken = Taken(input->commitString(), std::nullopt);
                input->setCommitString(taken ? *taken : QString());
                return false;
            }
            default: return false;
        }
    }

private:
    // The text as the box takes it, inserted over the selection or at the cursor (or at `at`, where a
    // drop goes): nothing when the rule refuses a character or the box's text could not stand so.
    std::optional<QString> Taken(const QString& text, std::optional<int> at) const {
        std::optional<QString> taken = TakenWhole(text, rule_);
        if (!taken || !whole_) return taken;
        QString after = box_->text();
        if (at) {
            after.insert(*at, *taken);
        } else if (box_->hasSelectedText()) {
            after.replace(box_->selectionStart(), box_->selectedText().size(), *taken);
        } else {
            after.insert(box_->cursorPosition(), *taken);
        }
        if (!whole_(after)) return std::nullopt;
        return taken;
    }

    // A key that enters text enters it through the rule, as the rule takes it or not at all.
    bool Typed(const QKeyEvent& key) {
        if (box_->isReadOnly() || !EntersText(key)) return false;
        const std::optional<QString> taken = Taken(key.text(), std::nullopt);
        if (!taken || taken->isEmpty()) return true;
        if (*taken == key.text()) return false;
        box_->insert(*taken);
        return true;
    }

    void Paste(QClipboard::Mode mode) {
        if (box_->isReadOnly()) return;
        const QString text = QGuiApplication::clipboard()->text(mode);
        if (text.isEmpty()) return;
        const std::optional<QString> taken = Taken(text, std::nullopt);
        if (taken && !taken->isEmpty()) box_->insert(*taken);
    }

    // The box's own menu, with its Paste item through the rule. The item carries no name of its
    // own; it is the one showing the paste key after its caption.
    void ShowContextMenu(const QPoint& at) {
        QMenu* menu = box_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* item : menu->actions()) {
            if (pasteKey.isEmpty() || item->text().section(u'\t', 1) != pasteKey) continue;
            item->disconnect();
            connect(item, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
        }
        menu->popup(at);
    }

    // A drop of text the rule refuses (or of a bare line end) is not offered; one the rule changes
    // is entered as changed.
    bool RefuseDrop(QDropEvent* drop) {
        const QMimeData* data = drop->mimeData();
        if (data == nullptr || !data->hasText()) return false;
        const int at = box_->cursorPositionAt(drop->position().toPoint());
        const std::optional<QString> taken = Taken(data->text(), at);
        if (!taken || taken->isEmpty()) {
            drop->ignore();
            return true;
        }
        if (drop->type() != QEvent::Drop || *taken == data->text()) return false;
        box_->setCursorPosition(at);
        box_->insert(*taken);
        drop->acceptProposedAction();
        return true;
    }

    QLineEdit* box_;
    CharacterRule rule_;
    WholeTextRule whole_;
};

}  // namespace

CharacterRule TakenAsTyped(std::function<bool(char32_t)> takes) {
    return [takes = std::move(takes)](char32_t code) -> std::optional<char32_t> {
        if (takes(code)) return code;
        return std::nullopt;
    };
}

std::optional<QString> TakenWhole(const QString& text, const CharacterRule& rule) {
    QString taken;
    // Typing never enters a control character (Tab, Backspace and Enter are keys of their own), so
    // inserted text must not either.
    for (char32_t code : WithoutFinalLineEnd(text).toUcs4()) {
        if (IsControlCharacter(code)) return std::nullopt;
        const std::optional<char32_t> entered = rule(code);
        if (!entered) return std::nullopt;
        taken += QString::fromUcs4(&*entered, 1);
    }
    return taken;
}

void GuardInsertedText(QLineEdit* box, CharacterRule rule, WholeTextRule whole) {
    box->installEventFilter(new InsertedTextGuard(box, std::move(rule), std::move(whole)));
}
