// The Takeoff and Landing windows as a person sees them: every visible control inside its container,
// no two overlapping, every caption readable in its place, and the designed places kept. With
// Q763_WINDOW_SHOTS set to a folder, each window is also saved there as a picture.
#include "entry/forms/form1l.h"
#include "entry/forms/form1t.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/app/startup.h"
#include "core/state/codes.h"
#include "platform/program_end.h"
#include "platform/twips.h"
#include "platform/wrapping_button.h"
#include "support/ui_wait.h"

namespace {

// State as after start-up: SetLimitsAndCounts fills it and a tail number is set, all before the
// windows are built from it.
CalcState StartedState() {
    CalcState s;
    SetLimitsAndCounts(s);
    s.TailNumber = "N763T";
    return s;
}

// The objectName as a std::string, used both to look controls up in Touching and to name them in
// failure messages.
std::string Name(const QWidget* w) { return w->objectName().toStdString(); }

// Controls the layout puts against each other on purpose: the identification strip runs under the
// left edge of "Clear Form".
const std::set<std::pair<std::string, std::string>> Touching = {{"LabelIdent1", "CommandClear1"}};

// The pair is matched in either order, because CheckLayout meets each pair only once, in child
// order.
bool MayOverlap(const QWidget* a, const QWidget* b) {
    return Touching.count({Name(a), Name(b)}) > 0 || Touching.count({Name(b), Name(a)}) > 0;
}

// The containers of a window's controls: the background frame and every frame in it.
std::vector<QWidget*> Containers(FormInputWindow& w) {
    std::vector<QWidget*> containers{w.Frame0};
    // findChildren searches all descendants, so frames nested inside other frames are containers
    // too.
    for (QGroupBox* frame : w.Frame0->findChildren<QGroupBox*>()) containers.push_back(frame);
    return containers;
}

// Only direct children are taken, so each control is checked against the container it actually
// sits in. Unnamed children are skipped, and visibility is judged against the top window, so a
// control hidden by a mode change is left out.
std::vector<QWidget*> VisibleControls(QWidget* container) {
    std::vector<QWidget*> controls;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(container->window()) && !child->objectName().isEmpty()) controls.push_back(child);
    }
    return controls;
}

// Whether a control's caption shows whole at its size.
bool CaptionFits(const QWidget* w, std::string& why) {
    // A label with empty text has nothing to fit. A wrapped label is checked by the height its
    // width needs; a one-line label by its text width plus the indent on both sides, against the
    // width of its contents rectangle.
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty()) return true;
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            // why is filled before the result is returned, so the failure text is ready; for
            // example, a text 120 px wide in a 100 px contents rectangle fails with "needs 120 px
            // of width".
            why = "needs " + std::to_string(needed) + " px of height";
            return needed <= label->height();
        }
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->indent();
        why = "needs " + std::to_string(needed) + " px of width";
        return needed <= label->contentsRect().width();
    }
    if (const auto* button = qobject_cast<const WrappingButton*>(w)) {
        why = "caption does not fit";
        return button->CaptionFits();
    }
    if (qobject_cast<const QRadioButton*>(w) != nullptr || qobject_cast<const QCheckBox*>(w) != nullptr) {
        const int needed = w->sizeHint().width();
        why = "needs " + std::to_string(needed) + " px of width";
        return needed <= w->width();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
        // The title's width plus 16 px must fit within the frame's width.
        const int needed = frame->fontMetrics().horizontalAdvance(frame->title()) + 16;
        why = "title needs " + std::to_string(needed) + " px";
        return needed <= frame->width();
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
        why = "box lower than its text";
        return box->fontMetrics().height() + 4 <= box->height();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i) {
            widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        }
        why = "widest entry needs " + std::to_string(widest) + " px";
        // The widest entry plus 24 px must fit across, and the box must be 4 px taller than one
        // line of text.
        return widest + 24 <= combo->width() && combo->fontMetrics().height() + 4 <= combo->height();
    }
    // Any other control type has no caption to check.
    return true;
}

void CheckLayout(FormInputWindow& w, const std::string& state) {
    for (QWidget* container : Containers(w)) {
        // Containers hidden in the current mode are skipped, together with everything in them.
        if (!container->isVisibleTo(&w)) continue;
        const std::vector<QWidget*> controls = VisibleControls(container);
        // Inside a frame, controls sit below its caption.
        const int top = qobject_cast<QGroupBox*>(container) != nullptr ? container->fontMetrics().height() - 2 : 0;
        // For a frame with a 16 px font, for example, the top 14 px belong to the caption and no
        // control may start there.
        const QRect inside = container->rect().adjusted(0, top, 0, 0);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const QWidget* a = controls[i];
            EXPECT_TRUE(inside.contains(a->geometry())) << state << ": " << Name(a) << " lies outside "
                                                        << Name(container);
            std::string why;
            EXPECT_TRUE(CaptionFits(a, why)) << state << ": " << Name(a) << " " << why;
            // Each pair is tested once, because j starts after i.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const QWidget* b = controls[j];
                if (MayOverlap(a, b)) continue;
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << state << ": " << Name(a) << " overlaps " << Name(b);
            }
        }
    }
}

// Both windows share one state, and both are shown and waited on until exposed before anything is
// measured.
struct Windows {
    CalcState s = StartedState();
    ProgramEnd end;
    Form1T t{s, end};
    Form1L l{s, end};
    Windows() {
        t.show();
        l.show();
        EXPECT_TRUE(WaitForWindowExposed(&t));
        EXPECT_TRUE(WaitForWindowExposed(&l));
    }
};

TEST(InputWindowLayout, EveryControlInsideItsContainerAndApart) {
    Windows w;
    const struct {
        double mode;
        const char* name;
    } modes[] = {{ObsSIDNone, "neither"}, {ObsSIDModeSID, "SID"}, {ObsSIDModeObstacle, "obstacle"}};
    // Three modes times two SID units give six takeoff layouts; the state string names the case in
    // any failure.
    for (const auto& m : modes) {
        w.t.SetObsSIDMode(m.mode);
        for (bool percent : {true, false}) {
            w.t.ChooseSIDunit(percent);
            CheckLayout(w.t, std::string("takeoff, ") + m.name + (percent ? " in %" : " in ft/nm"));
        }
    }
    CheckLayout(w.l, "landing");
    // 1013 in box 5 switches the altimeter unit caption to hPa (see the windows tests), so the
    // layout is checked again with that caption.
    w.l.Text1[5]->setText("1013");
    CheckLayout(w.l, "landing in hPa");
}

// The places the windows are designed at, in twips in the background frame.
TEST(InputWindowLayout, ControlsSitAtTheirDesignedPlaces) {
    Windows w;
    // SID mode gives FrameSID its full height of 1700 twips, which the table below expects.
    w.t.SetObsSIDMode(ObsSIDModeSID);
    const struct {
        FormInputWindow* window;
        const char* name;
        TwipRect designed;
    } cases[] = {
        {&w.t, "LabelIdent1", {60, 0, 7755, 315}},
        {&w.t, "CommandClear1", {7800, 0, 1155, 315}},
        {&w.t, "FrameAirport", {60, 400, 4215, 2175}},
        {&w.t, "FrameWeather", {4320, 400, 4395, 1515}},
        {&w.t, "CommandCopyL", {8820, 540, 915, 975}},
        {&w.t, "FrameSID", {4320, 1980, 4695, 1700}},
        {&w.t, "FrameConfig", {60, 2640, 4215, 3500}},
        {&w.t, "FrameRWYcond", {4320, 4200, 4155, 795}},
        {&w.t, "CommandGo1", {8820, 4440, 675, 375}},
        {&w.t, "TextInfo1", {4440, 5460, 5175, 345}},
        {&w.t, "LabelWarning", {4440, 5820, 5175, 435}},
        {&w.t, "TextOutputA", {40, 6360, 5595, 3855}},
        {&w.t, "TextOutputB", {5640, 6360, 4215, 3855}},
        {&w.l, "LabelIdent1", {60, 0, 7755, 315}},
        {&w.l, "CommandClear1", {7800, 0, 1155, 315}},
        {&w.l, "FrameAirport", {60, 360, 4215, 1600}},
        {&w.l, "FrameWeather", {4320, 360, 4395, 1600}},
        {&w.l, "CommandCopyT", {8820, 540, 915, 975}},
        {&w.l, "FrameConfig", {60, 2040, 4215, 2295}},
        {&w.l, "FrameRWYcond", {4320, 2580, 4335, 735}},
        {&w.l, "CommandGo1", {8940, 2820, 675, 375}},
        {&w.l, "TextInfo1", {4320, 3890, 5835, 375}},
        {&w.l, "LabelWarning", {4320, 4260, 5835, 555}},
        {&w.l, "TextOutputA", {0, 4875, 5355, 4620}},
        {&w.l, "TextOutputB", {5400, 4875, 4820, 4620}},
    };
    for (const auto& c : cases) {
        // The lookup covers only Frame0's direct children, so a control of the same name inside a
        // frame does not count.
        auto* control = c.window->Frame0->findChild<QWidget*>(c.name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(control, nullptr) << c.name;
        // Each twip rectangle is converted to pixels, and the geometry must match it exactly.
        const PixelRect p = ToPixels(c.designed);
        EXPECT_EQ(control->geometry(), QRect(p.X, p.Y, p.Width, p.Height))
            << Name(c.window) << "." << c.name;
    }
    // Rows that the Part places by their left edges and top.
    const struct {
        FormInputWindow* window;
        const char* name;
        long left, top;
    } rows[] = {
        {&w.t, "Label1_13", 4440, 3850}, {&w.t, "CheckWeight1", 7680, 3850}, {&w.t, "LabelDepth", 4800, 5040},
        {&w.t, "TextDepth1", 6540, 5040}, {&w.l, "Label1_9", 4740, 2040},    {&w.l, "Text1_9", 6540, 2040},
        {&w.l, "Label1_0", 8280, 2040},   {&w.l, "ComboVref", 8280, 2280},   {&w.l, "LabelInches1", 4680, 3420},
        {&w.l, "TextDepth1", 6840, 3420},
    };
    for (const auto& r : rows) {
        auto* control = r.window->Frame0->findChild<QWidget*>(r.name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(control, nullptr) << r.name;
        EXPECT_EQ(control->x(), TwipsToPixels(r.left)) << r.name;
        // The left edge must match exactly, while the top may differ by up to 2 px.
        EXPECT_NEAR(control->y(), TwipsToPixels(r.top), 2) << r.name;
    }
    // ComboVref is searched for anywhere under the landing window, and its width must be exactly
    // 1395 twips.
    EXPECT_EQ(w.l.findChild<QWidget*>("ComboVref")->width(), TwipsToPixels(1395));
    // The client area is the designed size.
    EXPECT_EQ(w.t.Frame0->size(), QSize(TwipsToPixels(9885), TwipsToPixels(10305)));
    EXPECT_EQ(w.l.Frame0->size(), QSize(TwipsToPixels(10275), TwipsToPixels(9570)));
}

// A picture of each window at its designed size, with values in every box, for a person to look at.
TEST(WindowShots, EachWindowAtItsDesignedSize) {
    // The test is skipped when the variable is empty or unset; otherwise the folder and any
    // missing parents are created first.
    const QString folder = qEnvironmentVariable("Q763_WINDOW_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "Q763_WINDOW_SHOTS names no folder";
    QDir().mkpath(folder);
    Windows w;
    // Index 0 is unused because boxes count from 1; boxes 11 and 12 are left empty.
    const char* const takeoff[16] = {"", "2000", "360", "6000", "0.5", "29.92", "25", "350", "5",
                                     "3.3", "4000", "", "", "85000", "500", "300"};
    for (int box = 1; box <= 15; ++box) w.t.Text1[box]->setText(takeoff[box]);
    w.t.SetObsSIDMode(ObsSIDModeObstacle);
    w.t.TextInfo[1]->setText("Merrow Field, Testshire");
    w.t.SelectRunwayCondition(Slush);
    w.t.SetDepthText("0.25");
    w.t.SelectFlaps(Flaps20);
    // Clicking Go fills the takeoff results that the picture shows.
    QTest::mouseClick(w.t.CommandGo1, Qt::LeftButton);
    // Landing takes the first nine of the same values; box 5 is then set to 1013, which shows the
    // hPa unit, and box 9 is set to a weight.
    for (int box = 1; box <= 9; ++box) w.l.Text1[box]->setText(takeoff[box]);
    w.l.Text1[5]->setText("1013");
    w.l.Text1[9]->setText("70000");
    w.l.LabelWarning->setText("Weight Not Limited!");
    w.l.TextInfo[1]->setText("Merrow Field, Testshire");
    // Pending events are delivered so both windows are drawn with their new values before they are
    // grabbed.
    DeliverQueuedEvents();
    EXPECT_TRUE(w.t.grab().save(folder + "/takeoff.png"));
    EXPECT_TRUE(w.l.grab().save(folder + "/landing.png"));
    // A third picture shows the takeoff window with the SID frame in its Neither size.
    w.t.SetObsSIDMode(ObsSIDNone);
    DeliverQueuedEvents();
    EXPECT_TRUE(w.t.grab().save(folder + "/takeoff-neither.png"));
}

}  // namespace
