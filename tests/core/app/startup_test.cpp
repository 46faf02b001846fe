/*
 * Checks the startup steps that fill a CalcState. SetProgramIdentity stores the folder, version,
 * identification texts and title suffix and zeroes the window position, and the caption functions
 * read what it stored. ProgramFolderText, InstalledIdentification and SetLimitsAndCounts are
 * checked on their own.
 */
#include "core/app/startup.h"

#include <gtest/gtest.h>

#include "installation_values.h"
#include "support/test_paths.h"

namespace {

// Given in the order tail number, edition note, then owner note.
const IdentificationTexts kTexts{"N42XY", "X", "\xC2\xA9 2026 Test Owner"};

TEST(Startup, CaptionsCarryEditionNoteAndOwnerNoteWithExactSpacing) {
    CalcState s;
    SetProgramIdentity(s, "/opt/q763", kTexts);
    // Five spaces, Q763, five spaces, the edition note between dashes, seven spaces, then the
    // owner note; the takeoff and landing captions are their word followed directly by this
    // suffix.
    EXPECT_EQ(s.TitleSuffix[1], "     Q763     -X-       \xC2\xA9 2026 Test Owner");
    EXPECT_EQ(TakeoffCaption(s), "Takeoff     Q763     -X-       \xC2\xA9 2026 Test Owner");
    EXPECT_EQ(LandingCaption(s), "Landing     Q763     -X-       \xC2\xA9 2026 Test Owner");
    EXPECT_EQ(IdentificationCaption(s), "N42XY, X");
}

// The version the windows show is the project's, set once in CMakeLists.txt.
TEST(Startup, IdentityGivesVersionTextsAndWindowPosition) {
    CalcState s;
    // Nonzero, so the zeros expected below can only come from SetProgramIdentity resetting the
    // position.
    s.FormTop = 1200;
    s.FormLeft = 300;
    SetProgramIdentity(s, "/opt/q763", kTexts);
    EXPECT_EQ(s.AppPath, "/opt/q763");
    // Stops here if the version is empty, since an empty VersionStr would otherwise match it.
    ASSERT_FALSE(ProjectVersion().empty());
    EXPECT_EQ(s.VersionStr, ProjectVersion());
    EXPECT_EQ(s.TailNumber, "N42XY");
    EXPECT_EQ(s.EditionNote, "X");
    EXPECT_EQ(s.FormTop, 0);
    EXPECT_EQ(s.FormLeft, 0);
}

// Any number of trailing separators goes, but the root keeps its only one.
TEST(Startup, ProgramFolderHasNoTrailingSeparator) {
    const struct {
        const char* given;
        const char* expected;
    } cases[] = {
        {"/opt/q763", "/opt/q763"},
        {"/opt/q763/", "/opt/q763"},
        {"/opt/q763//", "/opt/q763"},
        {"/", "/"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProgramFolderText(c.given), c.expected) << c.given;
}

TEST(Startup, InstalledTextsAreTheConfiguredOnes) {
    const IdentificationTexts ids = InstalledIdentification();
    EXPECT_EQ(ids.TailNumber, Installation::TailNumber);
    EXPECT_EQ(ids.EditionNote, Installation::EditionNote);
    EXPECT_EQ(ids.OwnerNote, Installation::OwnerNote);
}

TEST(Startup, LimitsAndCountsAreTheStructuralValues) {
    CalcState s;
    // Set away from the values expected below, so the test shows SetLimitsAndCounts overwrites
    // them.
    s.InvertColors = true;
    s.WBXferWtLb = 80000;
    SetLimitsAndCounts(s);
    EXPECT_TRUE(s.SettingsFlag1);
    EXPECT_EQ(s.FieldCountTO, 13);
    EXPECT_EQ(s.FieldCountLD, 9);
    EXPECT_EQ(s.MaxSeats, 24);
    EXPECT_EQ(s.MaxBaggAreas, 10);
    EXPECT_FALSE(s.InvertColors);
    EXPECT_EQ(s.WBXferWtLb, 0);
    EXPECT_EQ(s.MaxRampWtLb, 91400);
    EXPECT_EQ(s.MTOWLb, 91000);
    EXPECT_EQ(s.MinTOWLb, 50000);
    EXPECT_EQ(s.MLWLb, 75300);
    EXPECT_EQ(s.MinLDWLb, 50000);
    EXPECT_EQ(s.MZFWLb, 53500);
}

}  // namespace
