#include "platform/inserted_text.h"

#include "core/app/startup.h"
#include "core/state/codes.h"
#include "entry/airportdb/frm_arpt_db.h"
#include "entry/forms/form1l.h"
#include "entry/forms/form1t.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "support/test_paths.h"
#include "wb/form1wb.h"
#include "wb/form_wb_config.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Every window with filtered boxes, over a program folder without configuration files.
struct AllWindows {
    AllWindows() {
        SetLimitsAndCounts(s);
        s.AppPath = FreshTestFolder("inserted-text").string();
        s.CurrentMode = "Takeoff";
        takeoff = std::make_unique<Form1T>(s, end);
        landing = std::make_unique<Form1L>(s, end);
        lookup = std::make_unique<FrmArptDB>(s, takeoff.get(), landing.get(), messages);
        wb = std::make_unique<Form1WB>(s, messages, end);
        wb->show();
        QApplication::processEvents();
        takeoff->SelectRunwayCondition(Slush);  // the depth box takes input
    }
    // The W&B configuration editor, opened from the W&B window.
    FormWBconfig* OpenConfigurationEditor() {
        wb->OpenWBconfig();
        QApplication::processEvents();
        return wb->WBconfigEditor();
    }
    CalcState s;
    ProgramEnd end;
    RecordedMessageBoxes messages;
    std::unique_ptr<Form1T> takeoff;
    std::unique_ptr<Form1L> landing;
    std::unique_ptr<FrmArptDB> lookup;
    std::unique_ptr<Form1WB> wb;
};

// Whether the box offers to take a text dragged over it.
bool TakesDrag(QLineEdit* box, const QString& text) {
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(box, &enter);
    return enter.isAccepted();
}

struct PasteCase {
    const char* box;
    QLineEdit* edit;
    const char* text;
    const char* result;  // nullptr: refused
};

// Each text pasted with the keys over the selected "0" of its box, and dragged over the box.
void PasteAndDragEach(const std::vector<PasteCase>& cases) {
    for (const PasteCase& c : cases) {
        ASSERT_NE(c.edit, nullptr) << c.box;
        ASSERT_TRUE(c.edit->isEnabled()) << c.box;
        const std::string where = std::string(c.box) + " " + QByteArray(c.text).toPercentEncoding(" -.,&").toStdString();
        c.edit->setText("0");
        c.edit->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.text));
        QTest::keyClick(c.edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.edit->text().toStdString(), c.result ? c.result : "0") << where;
        EXPECT_EQ(TakesDrag(c.edit, QString::fromUtf8(c.text)), c.result != nullptr) << where;
    }
}

// Pasted with the keys or dragged over the box, a text goes in as the box's key filter takes it or not at all.
TEST(InsertedText, APasteOrDropTheBoxsFilterRefusesLeavesTheBoxAsItWas) {
    AllWindows w;
    PasteAndDragEach({
        {"takeoff elevation", w.takeoff->Text1[1], "KASE 7820 ft, -12.5", nullptr},
        {"takeoff elevation", w.takeoff->Text1[1], "7820", "7820"},
        {"takeoff slope", w.takeoff->Text1[4], "-0.5", "-0.5"},
        {"takeoff runway length", w.takeoff->Text1[3], "8000.5", nullptr},
        {"takeoff altimeter", w.takeoff->Text1[5], "-29.92", nullptr},
        {"takeoff proposed weight", w.takeoff->Text1[13], "81000", "81000"},
        {"takeoff depth", w.takeoff->TextDepth1, "1/4", nullptr},
        {"takeoff depth", w.takeoff->TextDepth1, "0.25", "0.25"},
        {"landing weight", w.landing->Text1[9], "64,000", nullptr},
        {"landing temperature", w.landing->Text1[6], "-5", "-5"},
        {"W&B seat 1", w.wb->TextSeat1[1], "170", "170"},
        {"W&B seat 1", w.wb->TextSeat1[1], "170 lb", nullptr},
        {"W&B seat 1", w.wb->TextSeat1[1], "-20", nullptr},
        {"W&B seat 6", w.wb->TextSeat1[6], "-20", "-20"},
        {"W&B fuel", w.wb->TextFuel[1], "1.5", nullptr},
        {"look-up identifier", w.lookup->Text1, "kase", "KASE"},
        {"look-up identifier", w.lookup->Text1, "KASE 7820", nullptr},
    });
    FormWBconfig* editor = w.OpenConfigurationEditor();
    ASSERT_NE(editor, nullptr);
    PasteAndDragEach({
        {"editor empty weight", editor->TextBOW, "abc", nullptr},
        {"editor empty weight", editor->TextBOW, "-1", nullptr},
        {"editor seat arm", editor->TextSeat1[1], "-12.5", "-12.5"},
        {"editor seat name", editor->NameSeat1[1], "Pilot, left", "Pilot, left"},
    });
}

// Typing never puts a control character into a box, so neither does a paste or a drop: a Tab, a
// line end inside the text, Backspace, Escape, Delete or a C1 code refuses the whole text, in every
// kind of box. Only one line end at the very end, as a copied spreadsheet cell or line brings it, is
// dropped before the rule.
TEST(InsertedText, AControlCharacterRefusesTheTextButOneFinalLineEndIsDropped) {
    AllWindows w;
    QLineEdit* elevation = w.takeoff->Text1[1];
    PasteAndDragEach({
        {"takeoff elevation", elevation, "12\t3", nullptr},
        {"takeoff elevation", elevation, "12\n3", nullptr},
        {"takeoff elevation", elevation, "12\r3", nullptr},
        {"takeoff elevation", elevation, "12\b", nullptr},
        {"takeoff elevation", elevation, "\x1b" "12", nullptr},
        {"takeoff elevation", elevation, "12\x7f", nullptr},
        {"takeoff elevation", elevation, "12\xc2\x85", nullptr},  // next line, a C1 code
        {"takeoff elevation", elevation, "7820\r\n", "7820"},
        {"takeoff elevation", elevation, "7820\n", "7820"},
        {"takeoff elevation", elevation, "7820\r", "7820"},
        {"takeoff elevation", elevation, "7820\r\n\r\n", nullptr},  // only one line end is dropped
        {"takeoff elevation", elevation, "7820\n\r", nullptr},
        {"takeoff elevation", elevation, "\r\n", nullptr},            // nothing left to enter
        {"takeoff elevation", elevation, "\t", nullptr},
        {"takeoff runway length", w.takeoff->Text1[3], "8000\b", nullptr},
        {"takeoff runway length", w.takeoff->Text1[3], "8000\r\n", "8000"},
        {"landing weight", w.landing->Text1[9], "64000\t", nullptr},
        {"landing weight", w.landing->Text1[9], "64000\n", "64000"},
        {"W&B seat 1", w.wb->TextSeat1[1], "170\t", nullptr},
        {"look-up identifier", w.lookup->Text1, "kase\r\n", "KASE"},
        {"look-up identifier", w.lookup->Text1, "ka\tse", nullptr},
    });
    FormWBconfig* editor = w.OpenConfigurationEditor();
    ASSERT_NE(editor, nullptr);
    PasteAndDragEach({
        {"editor seat name", editor->NameSeat1[1], "Pilot\tleft", nullptr},
        {"editor seat name", editor->NameSeat1[1], "Pilot\nleft", nullptr},
        {"editor seat name", editor->NameSeat1[1], "Pilot, left\r\n", "Pilot, left"},
    });
}

// The Paste item of a box's own context menu follows the same rule.
TEST(InsertedText, TheContextMenuPastesThroughTheRule) {
    AllWindows w;
    QLineEdit* box = w.takeoff->Text1[1];
    w.takeoff->show();
    for (const auto& [text, result] : {std::pair<const char*, const char*>{"KASE 7820 ft", "0"}, {"7820", "7820"}}) {
        box->setText("0");
        box->selectAll();
        QGuiApplication::clipboard()->setText(text);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(box, &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << text;
        QAction* paste = nullptr;
        for (QAction* item : menu->actions()) {
            if (item->text().startsWith("&Paste")) paste = item;
        }
        ASSERT_NE(paste, nullptr) << text;
        paste->trigger();
        menu->close();
        EXPECT_EQ(box->text().toStdString(), result) << text;
    }
}

struct ChordCase {
    const char* box;
    QLineEdit* edit;
    char key;  // the character the key gives
    Qt::KeyboardModifiers modifiers;
    const char* result;  // the box's text after the key, over a box holding "7" with the cursor at its end
};

void PressEach(const std::vector<ChordCase>& cases) {
    for (const ChordCase& c : cases) {
        ASSERT_NE(c.edit, nullptr) << c.box;
        c.edit->setText("7");
        c.edit->end(false);
        QTest::keyClick(c.edit, c.key, c.modifiers);
        EXPECT_EQ(c.edit->text().toStdString(), c.result)
            << c.box << ", key " << c.key << " with modifiers " << std::hex << c.modifiers.toInt();
    }
}

// A key chord that no menu takes enters its character as a plain key does, so it passes the same
// rule: Alt, Alt+Shift, Meta and AltGr (Ctrl+Alt) put no letter into a number box; a character the
// box takes goes in whatever the modifiers. Ctrl alone enters nothing.
TEST(InsertedText, AKeyChordPutsOnlyWhatTheBoxTakes) {
    AllWindows w;
    const Qt::KeyboardModifiers alt = Qt::AltModifier, altShift = Qt::AltModifier | Qt::ShiftModifier;
    const Qt::KeyboardModifiers meta = Qt::MetaModifier, altGr = Qt::ControlModifier | Qt::AltModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    PressEach({
        {"takeoff elevation", w.takeoff->Text1[1], 'q', alt, "7"},
        {"takeoff elevation", w.takeoff->Text1[1], 'a', alt, "7"},
        {"takeoff elevation", w.takeoff->Text1[1], 'Z', altShift, "7"},
        {"takeoff elevation", w.takeoff->Text1[1], 'q', meta, "7"},
        {"takeoff elevation", w.takeoff->Text1[1], 'q', altGr, "7"},
        {"takeoff elevation", w.takeoff->Text1[1], 'q', ctrl, "7"},
        {"takeoff elevation", w.takeoff->Text1[1], '8', alt, "78"},
        {"takeoff elevation", w.takeoff->Text1[1], '-', alt, "7"},  // a minus only in front
        {"takeoff runway length", w.takeoff->Text1[3], 'z', alt, "7"},
        {"takeoff runway length", w.takeoff->Text1[3], '#', altShift, "7"},
        {"takeoff proposed weight", w.takeoff->Text1[13], 'a', meta, "7"},
        {"takeoff depth", w.takeoff->TextDepth1, 'q', alt, "7"},
        {"landing elevation", w.landing->Text1[1], 'q', alt, "7"},
        {"landing weight", w.landing->Text1[9], 'Q', altShift, "7"},
        {"landing temperature", w.landing->Text1[6], 'z', altGr, "7"},
        {"W&B seat 1", w.wb->TextSeat1[1], 'q', alt, "7"},
        {"W&B seat 1", w.wb->TextSeat1[1], 'a', meta, "7"},
        {"W&B baggage 1", w.wb->TextBagg1[1], 'Z', altShift, "7"},
        {"W&B fuel", w.wb->TextFuel[1], 'q', altGr, "7"},
        {"W&B fuel", w.wb->TextFuel[1], '0', alt, "70"},
        {"look-up identifier", w.lookup->Text1, 'q', alt, "7Q"},
        {"look-up identifier", w.lookup->Text1, '-', altShift, "7"},
        {"takeoff airport name", w.takeoff->TextInfo[1], 'q', alt, "7q"},
    });
    FormWBconfig* editor = w.OpenConfigurationEditor();
    ASSERT_NE(editor, nullptr);
    PressEach({
        {"editor empty weight", editor->TextBOW, 'q', alt, "7"},
        {"editor empty weight", editor->TextBOW, 'Z', altShift, "7"},
        {"editor seat arm", editor->TextSeat1[1], 'a', meta, "7"},
        {"editor seat arm", editor->TextSeat1[1], 'q', altGr, "7"},
    });
}

// The box's own commands still reach it: select all, copy, cut, undo, and paste through the rule.
TEST(InsertedText, EditingCommandsStillWorkInEveryKindOfBox) {
    AllWindows w;
    const auto commands = [](QLineEdit* box) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setText("7820");
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box->selectedText(), "7820");
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "7820");
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "");
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "7820");
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), "782");
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
        EXPECT_EQ(box->text(), "82");
        QGuiApplication::clipboard()->setText("5q");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "82");
        QGuiApplication::clipboard()->setText("5");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "582");
    };
    for (QLineEdit* box : {w.takeoff->Text1[1], w.landing->Text1[9], w.wb->TextSeat1[1]}) commands(box);
    // The editor blocks the windows below it while it is open.
    FormWBconfig* editor = w.OpenConfigurationEditor();
    ASSERT_NE(editor, nullptr);
    commands(editor->TextBOW);
}

// The elevation box of either window takes one "-", in front, however it comes: a field below sea level.
TEST(InsertedText, TheElevationTakesAMinusInFrontOnly) {
    AllWindows w;
    for (QLineEdit* box : {w.takeoff->Text1[1], w.landing->Text1[1]}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->clear();
        QTest::keyClicks(box, "-11");
        EXPECT_EQ(box->text(), "-11");
        QTest::keyClick(box, '-');
        EXPECT_EQ(box->text(), "-11");
        box->setCursorPosition(0);
        QTest::keyClick(box, '-');
        EXPECT_EQ(box->text(), "-11");
        box->setText("11");
        box->setCursorPosition(1);
        QTest::keyClick(box, '-');
        EXPECT_EQ(box->text(), "11");
        box->setCursorPosition(0);
        QTest::keyClick(box, '-');
        EXPECT_EQ(box->text(), "-11");
        QGuiApplication::clipboard()->setText("-12");
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "-12");
        QGuiApplication::clipboard()->setText("1-2");
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "-12");
    }
    // The other boxes keep their own rule: the slope takes a minus anywhere, the heading none.
    w.takeoff->Text1[4]->setText("0");
    QTest::keyClick(w.takeoff->Text1[4], '-');
    EXPECT_EQ(w.takeoff->Text1[4]->text(), "0-");
    w.takeoff->Text1[2]->setText("");
    QTest::keyClick(w.takeoff->Text1[2], '-');
    EXPECT_EQ(w.takeoff->Text1[2]->text(), "");
}

// The airport-name box takes the readable characters that the settings and airport files keep,
// however they come (typed, pasted, dropped or from an input method): no control character (a Tab,
// the next-line code U+0085, Delete), no soft hyphen, no line or paragraph separator, and nothing
// beyond the Western code page (Cyrillic, an emoji), which the files would keep as "?".
TEST(InsertedText, TheAirportNameTakesReadableTextOnly) {
    AllWindows w;
    const struct {
        const char* text;
        char32_t character;  // the one the box refuses
    } refused[] = {
        {"12\t3", U'\t'},
        {"12\xc2\x85" "3", 0x85},
        {"12\x7f" "3", 0x7F},
        {"12\x1b" "3", 0x1B},
        {"12\xe2\x80\xa8" "3", 0x2028},                          // line separator
        {"12\xe2\x80\xa9" "3", 0x2029},                          // paragraph separator
        {"LFLL - Lyon Saint\xc2\xad" "Exup\xc3\xa9ry", 0xAD},    // soft hyphen
        {"UUEE - \xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0", 0x41C},  // Cyrillic
        {"EHAM \xe2\x9c\x88", 0x2708},                          // an emoji outside the code page
        {"EHAM \xf0\x9f\x9b\xab", 0x1F6EB},                     // and one beyond the first plane
    };
    for (QLineEdit* name : {w.takeoff->TextInfo[1], w.landing->TextInfo[1]}) {
        std::vector<PasteCase> cases{
            {"airport name", name, "EHAM - Amsterdam Airport Schiphol", "EHAM - Amsterdam Airport Schiphol"},
            {"airport name", name, "LFLL - Lyon Saint-Exup\xc3\xa9ry\r\n", "LFLL - Lyon Saint-Exup\xc3\xa9ry"},
            // The code page's own signs beyond Latin-1 and its no-break space.
            {"airport name", name, "\xe2\x82\xac 5 \xe2\x80\x93 \xc5\xb8\xc2\xa0\xc3\xbf", "\xe2\x82\xac 5 \xe2\x80\x93 \xc5\xb8\xc2\xa0\xc3\xbf"},
        };
        for (const auto& r : refused) cases.push_back({"airport name", name, r.text, nullptr});
        PasteAndDragEach(cases);

        for (const auto& r : refused) {
            name->setText("EHAM");
            name->end(false);
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&r.character, 1));
            QApplication::sendEvent(name, &key);
            QInputMethodEvent committed(QString(), {});
            committed.setCommitString(QString::fromUtf8(r.text));
            QApplication::sendEvent(name, &committed);
            EXPECT_EQ(name->text().toStdString(), "EHAM") << "U+" << std::hex << static_cast<unsigned>(r.character);
        }
        // A character the box takes goes in typed or committed, one beyond the first plane as a pair.
        name->setText("EHAM");
        name->end(false);
        QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xe2\x82\xac"));
        QApplication::sendEvent(name, &euro);
        QInputMethodEvent accented(QString(), {});
        accented.setCommitString(QString::fromUtf8("\xc3\xa9"));
        QApplication::sendEvent(name, &accented);
        EXPECT_EQ(name->text().toStdString(), "EHAM\xe2\x82\xac\xc3\xa9");
    }
}

TEST(InsertedText, TheRuleTakesATextWholeOrNotAtAll) {
    const CharacterRule digitsAsCapitalLetters = [](char32_t c) -> std::optional<char32_t> {
        if (c >= U'0' && c <= U'9') return c - U'0' + U'A';
        return std::nullopt;
    };
    EXPECT_EQ(TakenWhole("012", digitsAsCapitalLetters), QString("ABC"));
    EXPECT_EQ(TakenWhole("", digitsAsCapitalLetters), QString(""));
    EXPECT_EQ(TakenWhole("01x", digitsAsCapitalLetters), std::nullopt);
    EXPECT_EQ(TakenWhole(QString::fromUtf8("0\xF0\x9F\x9B\xAB"), digitsAsCapitalLetters), std::nullopt);
    // A rule that takes everything still never gets a control character.
    const CharacterRule everything = [](char32_t c) -> std::optional<char32_t> { return c; };
    EXPECT_EQ(TakenWhole("a b\r\n", everything), QString("a b"));
    EXPECT_EQ(TakenWhole("a\tb", everything), std::nullopt);
    EXPECT_EQ(TakenWhole("\r\n", everything), QString(""));
}

}  // namespace
