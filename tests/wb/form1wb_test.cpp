/*
 * Drives the W&B window with Qt test events: which seat and baggage rows show for the counts, how
 * the view scrolls and the keyboard focus moves, the character filter of each box, how Apply puts
 * a computed outcome on screen, what Snapshot reads, and whole runs through Go, Clear and Total
 * Weight with the shipped configuration files. Each test builds a WBWindow that owns the state,
 * the recorded message boxes and the program end the form is given, so messages are collected
 * rather than shown. The last test also opens the W&B report through OutputWindows to check which
 * loads and totals it prints beside each other.
 */
#include "wb/form1wb.h"

#include "core/app/startup.h"
#include "core/state/number_text.h"
#include "output/form_file_save.h"
#include "output/form_output_windows.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "support/test_paths.h"
#include "support/ui_wait.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A W&B window opened in a program folder without configuration files (the counts given stand), or
// in one holding the shipped configuration files.
struct WBWindow {
    // SetLimitsAndCounts runs first and the counts given are written over its own; with
    // shippedFiles the copied files' counts replace them, as the Go tests show with 0 and 0 given.
    explicit WBWindow(int seats, int baggs, bool shippedFiles = false) {
        SetLimitsAndCounts(s);
        s.NumSeats = static_cast<Integer>(seats);
        s.NumBaggAreas = static_cast<Integer>(baggs);
        // The folder is emptied each time, so files left by an earlier window never reach this
        // one, and copy_file, which throws when the target already exists, finds none there.
        const fs::path folder = FreshTestFolder("form1wb");
        if (shippedFiles) {
            for (const char* name : {"WBconfig01.txt", "WBconfig02.txt", "WBconfigNum.txt"}) {
                fs::copy_file(SourceFolder() / "data" / name, folder / name);
            }
        }
        s.AppPath = folder.string();
        form = std::make_unique<Form1WB>(s, messages, end);
        form->show();
        // Lets the show and the first layout finish before a test reads sizes, visibility or the
        // drawing.
        QApplication::processEvents();
    }
    CalcState s;
    RecordedMessageBoxes messages;
    ProgramEnd end;
    // Declared last, so it is destroyed first, while the state, recorder and end it was given
    // still exist.
    std::unique_ptr<Form1WB> form;
};

TEST(Form1WB, RowsShownFollowTheCountsAndTheViewScrollsOnlyWhenTheyNeedIt) {
    struct Case {
        int seats, baggs;
        bool scrolls;
    };
    // All 24 seat rows and 10 baggage rows always exist; only the first NumSeats and NumBaggAreas
    // show, and only 24 with 10 needs a vertical scroll range.
    for (const Case& c : std::vector<Case>{{1, 1, false}, {10, 4, false}, {24, 10, true}}) {
        WBWindow w(c.seats, c.baggs);
        for (int i = 1; i <= 24; ++i) {
            EXPECT_EQ(w.form->TextSeat1[i]->isVisible(), i <= c.seats) << "seat " << i;
            EXPECT_EQ(w.form->LabelSeat1[i]->isVisible(), i <= c.seats) << "seat " << i;
        }
        for (int i = 1; i <= 10; ++i) EXPECT_EQ(w.form->TextBagg1[i]->isVisible(), i <= c.baggs) << "bagg " << i;
        EXPECT_EQ(w.form->VScroll1->maximum() > 0, c.scrolls) << c.seats << "/" << c.baggs;
        // The form writes its minimum size back into the state, the same for every count.
        EXPECT_EQ(w.s.FormMinWidth, 10000);
        EXPECT_EQ(w.s.FormMinHeight, 10000);
        // The last shown baggage row can be brought into view.
        const QWidget* last = w.form->TextBagg1[c.baggs];
        // The row's bottom in Frame1's coordinates; it must lie within Frame1, or no scroll
        // position could bring it into the viewport.
        const int bottom = last->mapTo(w.form->Frame1, QPoint(0, last->height())).y();
        EXPECT_LE(bottom, w.form->Frame1->height()) << c.seats << "/" << c.baggs;
        w.form->VScroll1->setValue(w.form->VScroll1->maximum());
        // Adding Frame1's position as it stands after the scroll to the end gives where the row's
        // bottom lands in the viewport.
        EXPECT_LE(bottom + w.form->Frame1->pos().y(), w.form->ScrollFrame1->viewport()->height());
    }
}

// Whether the whole of `w` lies within the scrolling view as it now stands.
bool InView(const Form1WB& form, const QWidget* w) {
    // The widget's rectangle in viewport coordinates; contains asks for all of it, so a row cut
    // off at an edge is not in view.
    const QRect r(w->mapTo(form.ScrollFrame1->viewport(), QPoint(0, 0)), w->size());
    return form.ScrollFrame1->viewport()->rect().contains(r);
}

TEST(Form1WB, TheViewFollowsTheKeyboardFocus) {
    WBWindow w(24, 10);
    Form1WB& f = *w.form;
    // The window is made active first, so the focus checks below read this window's focus.
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(WaitForWindowActive(&f));
    ASSERT_GT(f.VScroll1->maximum(), 0);
    // The last baggage row starts out of view, so seeing it afterwards shows the view followed the
    // focus.
    ASSERT_FALSE(InView(f, f.TextBagg1[10]));
    f.TextBagg1[9]->setFocus();
    // Return moves to the next row, here from baggage 9 to baggage 10.
    QTest::keyClick(f.TextBagg1[9], Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.TextBagg1[10]);
    EXPECT_TRUE(InView(f, f.TextBagg1[10]));
    // Back up to the first seat from the bottom of the view.
    f.VScroll1->setValue(f.VScroll1->maximum());
    ASSERT_FALSE(InView(f, f.TextSeat1[1]));
    f.TextSeat1[2]->setFocus();
    // Up moves to the row above, here from seat 2 to seat 1 at the top of the frame.
    QTest::keyClick(f.TextSeat1[2], Qt::Key_Up);
    ASSERT_EQ(QApplication::focusWidget(), f.TextSeat1[1]);
    EXPECT_TRUE(InView(f, f.TextSeat1[1]));
}

// However small the window is made, the scroll bars bring Go and every result into view.
TEST(Form1WB, TheSmallestWindowStillReachesGoAndTheResults) {
    WBWindow w(24, 10);
    Form1WB& f = *w.form;
    f.resize(1, 1);
    QApplication::processEvents();
    // The view is narrower than the frame it shows, so horizontal scrolling is needed too.
    ASSERT_LT(f.ScrollFrame1->viewport()->width(), f.Frame1->width());
    for (QWidget* target : std::initializer_list<QWidget*>{f.CommandGo1, f.CommandClear1, f.TextRmpW, f.TextTOW,
                                                          f.TextLndW, f.TextZFW, f.TextFuel[3], f.TextBagg1[10], f.FrameWeights1}) {
        // Scrolls both bars to the target's offset within Frame1, then asks that the whole target
        // fits in the view.
        const QPoint at = target->mapTo(f.Frame1, QPoint(0, 0));
        f.ScrollFrame1->horizontalScrollBar()->setValue(at.x());
        f.VScroll1->setValue(at.y());
        EXPECT_TRUE(InView(f, target)) << target->objectName().toStdString() << " in a window of " << f.width()
                                       << " x " << f.height();
    }
}

TEST(Form1WB, TypedCharactersPassTheBoxFilters) {
    WBWindow w(8, 8);
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* kept;
    };
    // Seat boxes drop dots and letters; seat 6 keeps a minus but seat 5 drops it; baggage 6 keeps
    // a minus and baggage 1 keeps ':' and ';'; the initial fuel drops the minus, comma and blank.
    const std::vector<Case> cases = {
        {w.form->TextSeat1[1], "1.5", "15"},
        {w.form->TextSeat1[2], "12a", "12"},
        {w.form->TextSeat1[6], "-20", "-20"},
        {w.form->TextSeat1[5], "-20", "20"},
        {w.form->TextBagg1[6], "-5", "-5"},
        {w.form->TextBagg1[1], "3:4;", "3:4;"},
        {w.form->TextFuel[1], "-1,000 ", "1000"},
    };
    for (const Case& c : cases) {
        // Emptied first, so each case's result is only what was typed.
        c.box->clear();
        c.box->setFocus();
        QTest::keyClicks(c.box, c.typed);
        EXPECT_EQ(c.box->text().toStdString(), c.kept) << c.box->objectName().toStdString() << " " << c.typed;
    }
    // Backspace and Delete still edit.
    QLineEdit* box = w.form->TextSeat1[3];
    // Backspace at the end removes the 4 and Delete at the start the 1, leaving 23.
    box->setText("1234");
    box->setFocus();
    box->setCursorPosition(4);
    QTest::keyClick(box, Qt::Key_Backspace);
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "23");
}

TEST(Form1WB, EnterAndArrowsMoveTheFocusAndSelectTheWholeText) {
    WBWindow w(8, 3);
    Form1WB& f = *w.form;
    f.TextBagg1[1]->setText("1250");
    f.TextSeat1[8]->setFocus();
    // Seat 8 is the last shown of 8, so Return skips the hidden seats 9 to 24 and lands on baggage
    // 1 with its whole text selected.
    QTest::keyClick(f.TextSeat1[8], Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.TextBagg1[1]) << "Enter in the last shown seat row";
    EXPECT_EQ(f.TextBagg1[1]->selectedText(), "1250");

    QTest::keyClick(f.TextBagg1[1], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.TextSeat1[8]);
    f.TextSeat1[1]->setFocus();
    QTest::keyClick(f.TextSeat1[1], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.TextSeat1[1]) << "Up in the first row stays";

    f.TextFuel[3]->setFocus();
    // Down from the trip fuel wraps to the initial fuel.
    QTest::keyClick(f.TextFuel[3], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.TextFuel[1]);
    QSignalSpy goClicked(f.CommandGo1, &QPushButton::clicked);
    f.TextFuel[3]->setFocus();
    // Key_Enter is the keypad's key, handled apart from Return.
    QTest::keyClick(f.TextFuel[3], Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), f.CommandGo1) << "keypad Enter in the trip fuel goes to Go";
    EXPECT_EQ(goClicked.count(), 0) << "without starting the run";
    QTest::keyClick(f.CommandGo1, Qt::Key_Return);
    EXPECT_EQ(goClicked.count(), 1) << "Enter on the focused Go presses it";

    // A click into a box selects its whole text too.
    f.TextSeat1[3]->setText("1250");
    // The click lands inside the box, 5 pixels from its corner.
    QTest::mouseClick(f.TextSeat1[3], Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.TextSeat1[3]);
    EXPECT_EQ(f.TextSeat1[3]->selectedText(), "1250");
}

TEST(Form1WB, AFocusMoveToAHiddenRowLeavesTheFocusWhereItIs) {
    WBWindow w(8, 3);
    Form1WB& f = *w.form;
    // The counts change without a new layout: row 9 exists but is hidden.
    w.s.NumSeats = 12;
    f.TextSeat1[8]->setFocus();
    QTest::keyClick(f.TextSeat1[8], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.TextSeat1[8]);
    // Lays the rows out again from the new count, which shows row 9.
    f.MakeWBFormsMedium();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.TextSeat1[8]) << "the row shown later does not take the focus";
    QTest::keyClick(f.TextSeat1[8], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.TextSeat1[9]);
}

TEST(Form1WB, FillSeatsSetsTheShownSeatRowsOnly) {
    WBWindow w(8, 3);
    Form1WB& f = *w.form;
    // Seat 9 is hidden with 8 seats, so its text must survive, as must the baggage box.
    f.TextSeat1[9]->setText("55");
    f.TextBagg1[1]->setText("40");
    f.Command170All->click();
    QApplication::processEvents();
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(f.TextSeat1[i]->text(), "170") << i;
    EXPECT_EQ(f.TextSeat1[9]->text(), "55");
    EXPECT_EQ(f.TextBagg1[1]->text(), "40");
    // The focus ends on the first baggage box after the fill.
    EXPECT_EQ(QApplication::focusWidget(), f.TextBagg1[1]);
}

TEST(Form1WB, OpensFreshWithTheEnvelopeAndPresetMarkers) {
    WBWindow w(6, 1);
    Form1WB& f = *w.form;
    // The first drawing uses the fresh legends and then clears the flag.
    EXPECT_FALSE(f.WBfresh) << "the first drawing used the fresh legends";
    const EnvelopeWeights& drawn = f.FrameCGenv1->Weights();
    EXPECT_EQ(drawn.LegendText[3], "Zero Fuel Weight     -  %MAC");
    EXPECT_NEAR(drawn.ZeroFuel.Box.Left, 3858.6, 0.1);
    // The frame's size is its twips at 15 a pixel, divided as integers: 5740 / 15 = 382 and 6475 /
    // 15 = 431.
    EXPECT_EQ(f.FrameCGenv1->width(), 5740 / 15);
    EXPECT_EQ(f.FrameCGenv1->height(), 6475 / 15);
    EXPECT_FALSE(f.LabelWarning->isVisible());
    EXPECT_TRUE(f.TextTOW->text().isEmpty());
    EXPECT_EQ(f.TextFuel[1]->text(), "0");
    EXPECT_EQ(f.LabelFuel[1]->text(), "Initial (41300 lb)");
}

}  // namespace

namespace {

TEST(Form1WB, OutcomeShowsTextsColoursWarningMessageAndFocus) {
    WBWindow w(8, 3);
    Form1WB& f = *w.form;
    // The results go into the state, since the redraw below places the markers from the state, not
    // from the outcome.
    w.s.TOcgPctMAC[1] = 30.1;
    w.s.LDcgPctMAC[1] = 32.5;
    w.s.ZFWcgPctMAC[1] = 38.5;
    w.s.WBZFWLb[1] = 46140;
    w.s.WBLDWLb[1] = 54840;
    w.s.WBTOWLb[1] = 60840;

    WBOutcome out;
    out.NewSeatText[2] = "0";
    out.NewFuelText[3] = "0";
    out.NewWeightText[RampWeightBox] = "91401";
    out.NewWeightText[TakeoffWeightBox] = "60840";
    out.WeightColour[RampWeightBox] = WBColour::Red;
    out.LegendColour[3] = WBColour::Red;
    out.WarningVisible = true;
    out.Redraw = true;
    out.LegendText = {"", "one", "two", "three"};
    out.Message = WBMessages::MaxRampWeight;
    // The fuel box numbered 2, which is TextFuel[2].
    out.Focus = WBBox{WBBoxKind::Fuel, 2};
    f.Apply(out);
    QApplication::processEvents();

    EXPECT_EQ(f.TextSeat1[2]->text(), "0");
    EXPECT_EQ(f.TextFuel[3]->text(), "0");
    EXPECT_EQ(f.TextRmpW->text(), "91401");
    EXPECT_EQ(f.TextTOW->text(), "60840");
    // Red is pure red, 255, 0, 0.
    EXPECT_EQ(f.TextRmpW->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(f.FrameCGenv1->LegendColour(3), QColor(255, 0, 0));
    EXPECT_TRUE(f.LabelWarning->isVisible());
    ASSERT_EQ(w.messages.Shown().size(), 1u);
    EXPECT_EQ(w.messages.Shown()[0].text, "MAX RAMP WEIGHT EXCEEDED!");
    EXPECT_EQ(QApplication::focusWidget(), f.TextFuel[2]);
    // The envelope was drawn again from the results: markers at the new loading.
    EXPECT_NEAR(f.FrameCGenv1->Weights().ZeroFuel.Point.Y, 4563.2, 0.1);
    EXPECT_EQ(f.ZFWpercMAC, 38.5);
    EXPECT_EQ(f.FrameCGenv1->Weights().LegendText[3], "three");

    // The next outcome puts the colours back and hides the warning; what it leaves out stays.
    WBOutcome next;
    // ButtonText puts the ordinary text colour back.
    next.WeightColour[RampWeightBox] = WBColour::ButtonText;
    next.LegendColour[3] = WBColour::ButtonText;
    next.WarningVisible = false;
    f.Apply(next);
    EXPECT_NE(f.TextRmpW->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_NE(f.FrameCGenv1->LegendColour(3), QColor(255, 0, 0));
    EXPECT_FALSE(f.LabelWarning->isVisible());
    // A weight box the outcome leaves out keeps its text, and an outcome without a message shows
    // none.
    EXPECT_EQ(f.TextRmpW->text(), "91401");
    EXPECT_EQ(w.messages.Shown().size(), 1u);
}

TEST(Form1WB, SnapshotReadsEveryBoxAndName) {
    WBWindow w(8, 3);
    Form1WB& f = *w.form;
    f.TextBOW->setText("44500");
    f.TextBOWarm->setText("596");
    // Seat 24 is hidden with 8 seats.
    f.TextSeat1[24]->setText("80");
    f.LabelSeat1[1]->setText("Pilot");
    f.TextBagg1[10]->setText("12");
    f.LabelBagg1[2]->setText("Tailcone");
    f.TextFuel[5]->setText("7");
    const WBInputs in = f.Snapshot();
    EXPECT_EQ(in.TextBOW, "44500");
    EXPECT_EQ(in.TextBOWarm, "596");
    EXPECT_EQ(in.TextSeat1[24], "80") << "hidden rows are read too";
    EXPECT_EQ(in.LabelSeat1[1], "Pilot");
    EXPECT_EQ(in.TextBagg1[10], "12");
    EXPECT_EQ(in.LabelBagg1[2], "Tailcone");
    EXPECT_EQ(in.TextFuel[5], "7");
    // Already false, since the first drawing cleared it.
    EXPECT_FALSE(in.WBfresh);
}

}  // namespace

namespace {

TEST(Form1WB, GoShowsTheWeightsTheLegendsAndTheMarkersOfTheLoading) {
    WBWindow w(0, 0, true);
    Form1WB& f = *w.form;
    // The shipped number file names the original configuration: 12 seats and 4 baggage areas.
    EXPECT_EQ(f.FrameCGenv1->title(), "CG-Envelope XQ-BTD Original Configuration");
    EXPECT_TRUE(f.TextSeat1[12]->isVisible());
    EXPECT_FALSE(f.TextSeat1[13]->isVisible());
    EXPECT_EQ(f.LabelSeat1[3]->text(), "Jump Seat");

    // Fills every shown seat with 170, here the 12 of the shipped configuration.
    f.Command170All->click();
    f.TextBagg1[4]->setText("400");  // aft baggage: the zero-fuel CG stays inside its limits
    f.TextFuel[1]->setText("15000");
    f.TextFuel[2]->setText("300");
    f.TextFuel[3]->setText("6000");
    f.CommandGo1->click();
    QApplication::processEvents();

    const CalcState& s = w.s;
    EXPECT_TRUE(w.messages.Shown().empty());
    EXPECT_FALSE(f.LabelWarning->isVisible());
    // Each weight box shows the state's weight rounded to whole pounds and formatted by
    // NumberText.
    EXPECT_EQ(f.TextZFW->text().toStdString(), NumberText(RoundWhole(s.WBZFWLb[1])));
    EXPECT_EQ(f.TextTOW->text().toStdString(), NumberText(RoundWhole(s.WBTOWLb[1])));
    EXPECT_EQ(f.TextLndW->text().toStdString(), NumberText(RoundWhole(s.WBLDWLb[1])));
    EXPECT_EQ(f.TextRmpW->text().toStdString(), NumberText(RoundWhole(s.WBRampWtLb)));
    // Ramp minus zero fuel is the 15000 lb initial fuel; takeoff minus landing is the 6000 lb trip
    // fuel.
    EXPECT_EQ(s.WBRampWtLb - s.WBZFWLb[1], 15000);
    EXPECT_EQ(s.WBTOWLb[1] - s.WBLDWLb[1], 6000);

    const EnvelopeWeights& drawn = f.FrameCGenv1->Weights();
    EXPECT_EQ(drawn.LegendText[3].rfind("Zero Fuel Weight    " + NumberText(s.ZFWcgPctMAC[1]) + " %MAC", 0), 0u)
        << drawn.LegendText[3];
    // The same scale the geometry tests check, built with the state's MZFW.
    const EnvelopeScale scale(5740, 6475, s.MZFWLb);
    EXPECT_NEAR(drawn.ZeroFuel.Point.X, scale.X(s.ZFWcgPctMAC[1]), 1e-9);
    EXPECT_NEAR(drawn.ZeroFuel.Point.Y, scale.Y(s.WBZFWLb[1]), 1e-9);
    EXPECT_NEAR(drawn.Landing.Point.Y, scale.Y(s.WBLDWLb[1]), 1e-9);
    EXPECT_TRUE(ShowsInFrame(drawn.ZeroFuel.Box, 5740, 6475));
    // A clean run puts the focus back on the first seat.
    EXPECT_EQ(QApplication::focusWidget(), f.TextSeat1[1]);

    // Total Weight tells the four sums and changes nothing.
    f.MnuTotalWeight->trigger();
    ASSERT_EQ(w.messages.Shown().size(), 1u);
    EXPECT_TRUE(w.messages.Shown()[0].text.startsWith("----   Total Weight in Seats and Baggage:    ----"));
    EXPECT_FALSE(f.TextTOW->text().isEmpty());

    // Clear empties the loading and the results and puts the envelope back to its presets.
    f.CommandClear1->click();
    EXPECT_EQ(f.TextSeat1[1]->text(), "0");
    EXPECT_EQ(f.TextFuel[1]->text(), "0");
    EXPECT_TRUE(f.TextTOW->text().isEmpty());
    EXPECT_EQ(f.FrameCGenv1->Weights().LegendText[1], "Takoff Weight           -  %MAC");
    EXPECT_NEAR(f.FrameCGenv1->Weights().ZeroFuel.Box.Left, 3858.6, 0.1);
}

TEST(Form1WB, ARunStoppedByACheckShowsItsMessageAndFocusesTheBox) {
    WBWindow w(0, 0, true);
    Form1WB& f = *w.form;
    // One pound over the 41300 lb the fuel label names, so the run stops before any weight is
    // computed.
    f.TextFuel[1]->setText("41301");
    f.CommandGo1->click();
    QApplication::processEvents();
    ASSERT_EQ(w.messages.Shown().size(), 1u);
    EXPECT_EQ(w.messages.Shown()[0].text, "Please Correct Fuel amount! (41300 lbs Max.)");
    EXPECT_EQ(QApplication::focusWidget(), f.TextFuel[1]);
    EXPECT_TRUE(f.TextTOW->text().isEmpty());
}

}  // namespace

namespace {

// The report's line that starts with `label`, its runs of blanks made one; empty when there is none.
std::string ReportLine(const QString& report, const QString& label) {
    // The first line starting with the label wins; simplified trims and joins blanks, so a lone
    // "Takeoff" means the value column is empty.
    for (const QString& line : report.split('\n')) {
        if (line.startsWith(label)) return line.simplified().toStdString();
    }
    return {};
}

// The W&B report of a loading typed after a Go: the loads listed are those the run computed with,
// beside that run's totals; with no run behind the weights, the loading as typed.
TEST(Form1WB, TheReportListsTheLoadsOfTheRunWhoseTotalsItPrints) {
    struct Case {
        const char* name;
        bool go;  // a Go with a 170 lb pilot, 15000 lb of fuel and too much baggage
        std::function<void(Form1WB&)> afterwards;  // then, without a Go that computes
        bool computed;
        const char* pilot;
        const char* fuel;
    };
    // Loads changed after the run, a 400 lb pilot and 20000 lb of fuel, which the report must not
    // show beside a run's totals.
    const auto typePilot400 = [](Form1WB& f) {
        f.TextSeat1[1]->setText("400");
        f.TextFuel[1]->setText("20000");
    };
    const std::vector<Case> cases{
        {"typed after the Go", true, typePilot400, true, "170", "15000"},
        {"a Go stopped by its check", true,
         [&](Form1WB& f) {
             typePilot400(f);
             f.TextFuel[2]->setText("2000");  // more taxi fuel than the check takes
             f.CommandGo1->click();
             EXPECT_FALSE(f.LabelWarning->isVisibleTo(&f));  // the window's warning gone, the totals kept
         },
         true, "170", "15000"},
        {"before any Go", false, typePilot400, false, "400", "20000"},
        {"Clear All Data after the Go", true,
         [&](Form1WB& f) {
             f.CommandClear1->click();
             typePilot400(f);
         },
         false, "400", "20000"},
    };
    for (const Case& c : cases) {
        WBWindow w(0, 0, true);
        Form1WB& f = *w.form;
        f.Command170All->click();
        f.TextBagg1[4]->setText("8000");  // above the zero-fuel limit: the run warns
        f.TextFuel[1]->setText("15000");
        f.TextFuel[2]->setText("300");
        f.TextFuel[3]->setText("6000");
        if (c.go) f.CommandGo1->click();
        // Read straight after the Go, before `afterwards` changes any box, to compare with the
        // report's totals.
        const QString takeoff = f.TextTOW->text();
        const QString zeroFuel = f.TextZFW->text();
        // The warning shows only after a Go, since the 8000 lb aft baggage always exceeds a limit.
        EXPECT_EQ(f.LabelWarning->isVisibleTo(&f), c.go) << c.name;
        c.afterwards(f);
        QApplication::processEvents();

        ScriptedFileDialogs dialogs;
        // Built on the same state and recorded messages as the window, with the scripted dialogs,
        // so no real dialog opens.
        OutputWindows output(w.s, w.messages, [](const std::string&) { return nullptr; }, &dialogs);
        output.SetWBWindow(&f);
        // Opens the report editor for "WB" over the window and reads its text.
        const QString report = output.OpenEditor("WB", &f)->Text();
        const QString pilot = f.LabelSeat1[1]->text();
        // The pilot's line is labelled with seat 1's name as the window shows it.
        EXPECT_EQ(ReportLine(report, pilot), (pilot + " " + c.pilot).toStdString()) << c.name;
        EXPECT_EQ(ReportLine(report, "Initial"), std::string("Initial (41300 lb) ") + c.fuel + " lb") << c.name;
        if (c.computed) {
            EXPECT_EQ(ReportLine(report, "Takeoff"), "Takeoff " + takeoff.toStdString()) << c.name;
            EXPECT_EQ(ReportLine(report, "Zero-Fuel").rfind("Zero-Fuel " + zeroFuel.toStdString() + " ", 0), 0u)
                << c.name;
            EXPECT_FALSE(report.contains("NO W&B COMPUTATION")) << c.name;
            // The run's own warning, also when a later Go stopped by a check hid the window's.
            EXPECT_TRUE(report.contains("- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -")) << c.name;
        } else {
            EXPECT_TRUE(report.contains("- NO W&B COMPUTATION: PRESS GO BEFORE PRINTING -")) << c.name;
            // With no run behind the weights, the takeoff line keeps its label and no value.
            EXPECT_EQ(ReportLine(report, "Takeoff"), "Takeoff") << c.name;
        }
    }
}

}  // namespace
