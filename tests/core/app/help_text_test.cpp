#include "core/state/codes.h"
#include "core/state/number_text.h"
#include "output/rich_text.h"
#include "support/test_paths.h"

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

}  // namespace
