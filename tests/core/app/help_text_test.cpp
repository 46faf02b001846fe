#include "core/app/startup.h"
#include "core/state/codes.h"
#include "core/state/number_text.h"
#include "core/takeoff/takeoff_run.h"
#include "entry/forms/input_keys.h"
#include "landing/landing_run.h"
#include "output/rich_text.h"
#include "support/test_paths.h"
#include "wb/wb_field_entry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The text of a shipped help page as the help window shows it, lines joined by blanks.
std::string PageText(int page) {
    std::ifstream in(SourceFolder() / "data" / ("dvbh0" + std::to_string(page) + ".hlp"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return RtfPlainText(ReadRtf(bytes), " ");
}

// What the help pages say of the program's behaviour, against what the windows do: where the file
// dialogs start (the Documents folder, or the home folder where there is none), what turns red in
// the W&B window, the limits as the program holds them, and the elevation the look-up hands over.
TEST(HelpText, ThePagesSayWhatTheWindowsDo) {
    const std::string limits = "The structural limits are " + NumberText(MaxRampWtLimitLb) + " lb ramp, " +
                               NumberText(MTOWLimitLb) + " lb takeoff, " + NumberText(MLWLimitLb) + " lb landing and " +
                               NumberText(MZFWLimitLb) + " lb zero-fuel weight.";
    const struct {
        int page;
        std::string says;
        std::string never;  // empty: nothing checked
    } cases[] = {
        {6, "file dialogs open in your Documents folder, or in your home folder when there is none",
         "The file dialogs open in your Documents folder."},
        {2, "The file dialog opens in your Documents folder, or in your home folder when there is none", ""},
        {4, limits, ""},
        {4, "A zero-fuel CG outside its limits turns the Zero Fuel Weight legend of the envelope red",
         "zero-fuel CG outside its limits, turns its box red"},
        {3, "the maximum landing weight, " + NumberText(MLWLimitLb) + " lb", ""},
        {7, "with a minus sign for an airport below sea level", ""},
    };
    for (const auto& c : cases) {
        const std::string text = PageText(c.page);
        EXPECT_NE(text.find(c.says), std::string::npos) << "page " << c.page << " lacks: " << c.says;
        if (!c.never.empty()) {
            EXPECT_EQ(text.find(c.never), std::string::npos) << "page " << c.page << ": " << c.never;
        }
    }
}

// Page 1 on what the number boxes take, against their key rules: the Takeoff boxes it says take
// digits alone refuse a blank and every sign; the other Takeoff and Landing boxes take the blank
// and the signs it names; the W&B loading boxes take ":" and ";" but no blank.
TEST(HelpText, PageOneSaysWhatTheNumberBoxesTake) {
    const std::string text = PageText(1);
    const InputWindowKind T = InputWindowKind::Takeoff, L = InputWindowKind::Landing;
    const std::string digitsAlone =
        "The runway length, clearway and proposed weight boxes of the Takeoff window take digits alone.";
    const std::string signs =
        "The other boxes of the Takeoff and Landing windows also let a blank and a few signs in, such as ( ) * # : and ;.";
    const std::string wb = "The seat, baggage and fuel boxes of the W&B window also take : and ;, but no blank.";
    for (const std::string& says : {digitsAlone, signs, wb}) {
        EXPECT_NE(text.find(says), std::string::npos) << "page 1 lacks: " << says;
    }
    const std::u32string named = U" ()*#:;";
    const int takeoffDigitsAlone[] = {3, 13, 14};  // runway length, proposed weight, clearway
    for (int box : takeoffDigitsAlone) {
        for (char32_t c : named) EXPECT_EQ(FilterTypedChar(T, box, c), KeyVerdict::Drop) << "takeoff box " << box;
    }
    const int takeoffOthers[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 15, DepthBox};
    for (int box : takeoffOthers) {
        for (char32_t c : named) EXPECT_EQ(FilterTypedChar(T, box, c), KeyVerdict::Accept) << "takeoff box " << box;
    }
    for (int box : {1, 2, 3, 4, 5, 6, 7, 8, 9, DepthBox}) {
        for (char32_t c : named) EXPECT_EQ(FilterTypedChar(L, box, c), KeyVerdict::Accept) << "landing box " << box;
    }
    for (WBBoxKind kind : {WBBoxKind::Seat, WBBoxKind::Bagg, WBBoxKind::Fuel}) {
        for (int code : {':', ';'}) EXPECT_EQ(FilterWBKeyChar({kind, 1}, code), code) << static_cast<char>(code);
        EXPECT_EQ(FilterWBKeyChar({kind, 1}, ' '), 0);
    }
}

// Page 1 quotes items of the check list by the names the checks give them: each is listed, on the
// Takeoff and on the Landing window, when its box holds no plain number.
TEST(HelpText, PageOneNamesTheItemsAsTheChecksListThem) {
    const std::string text = PageText(1);
    EXPECT_NE(text.find("The list names each item as its check calls it, which is not always the caption of the box: "
                        "the Airport Elevation box of the Takeoff window is listed as \"Field Elevation\", the Altimeter "
                        "Setting as \"Barometric Pressure\", and the Proposed Weight and the Landing Weight as \"Weight\"."),
              std::string::npos);
    EXPECT_EQ(text.find("under its name"), std::string::npos);

    TakeoffInputs takeoff;
    takeoff.UseProposedWeight = true;
    for (std::string& box : takeoff.Text1) box = "7 820";
    LandingInputs landing;
    for (std::string& box : landing.Text1) box = "7;820";
    CalcState s;
    SetLimitsAndCounts(s);
    TakeoffOutcome takeoffOut;
    const std::string takeoffList = CheckTakeoffInputs(takeoff, s, takeoffOut);
    LandingOutcome landingOut;
    const std::string landingList = CheckLandingInputs(landing, s, landingOut);
    for (const char* item : {"Field Elevation", "Barometric Pressure", "Weight"}) {
        EXPECT_NE(takeoffList.find(std::string("\r\n") + item + "\r\n"), std::string::npos) << item;
        EXPECT_NE(landingList.find(std::string("\r\n") + item + "\r\n"), std::string::npos) << item;
    }
}

}  // namespace
