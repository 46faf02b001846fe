/*
 * Tests the item file format. WriteItems turns a list of Booleans, integers, doubles and strings
 * into one item per CR LF line. InputItems reads such bytes back in order through typed readers
 * (String, Boolean, Integer, Double, Text), each returning an empty optional when the item cannot
 * be read. The reader counts the items it has read. At the first bad item it records the item
 * number, what it expected and what it found, and from then on every read fails. Strings are UTF-8
 * in memory and Windows-1252 in the file.
 */
#include "core/app/item_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WriteItems, WritesOneItemPerLineInWindows1252) {
    const std::vector<ItemValue> items = {
        true,
        false,
        1LL,
        std::string("Takeoff"),
        std::string(""),
        -2.5,
        0.39,
        std::string("Gate 4, \"north\""),
        std::string("\xC2\xBA" "C \xC2\xA9"),
        87655.0,
    };
    EXPECT_EQ(WriteItems(items),
              "#TRUE#\r\n"
              "#FALSE#\r\n"
              "1\r\n"
              "\"Takeoff\"\r\n"
              "\"\"\r\n"
              "-2.5\r\n"
              "0.39\r\n"
              "\"Gate 4, 'north'\"\r\n"
              "\"\xBA" "C \xA9\"\r\n"
              "87655\r\n");
}

TEST(InputItems, ReadsBackWhatWasWritten) {
    const std::string comma = "KSEA, Seattle";
    const std::string degrees = "-5 \xC2\xBA" "C, \xC2\xA9 2026 Corvalen";
    // A comma inside a quoted string does not split the item. The quotes in "say \"hi\"" come back
    // as single quotes, because writing replaced them.
    const std::string bytes = WriteItems({comma, std::string(""), true, false, 42LL, -7LL, 0.39, -1234.5,
                                          degrees, std::string("say \"hi\""), 1e20});
    InputItems in(bytes);
    EXPECT_EQ(in.String(), comma);
    EXPECT_EQ(in.String(), "");
    EXPECT_EQ(in.Boolean(), true);
    EXPECT_EQ(in.Boolean(), false);
    EXPECT_EQ(in.Integer(), 42);
    EXPECT_EQ(in.Integer(), -7);
    EXPECT_EQ(in.Double(), 0.39);
    EXPECT_EQ(in.Double(), -1234.5);
    EXPECT_EQ(in.String(), degrees);
    EXPECT_EQ(in.String(), "say 'hi'");
    EXPECT_EQ(in.Double(), 1e20);
    EXPECT_FALSE(in.Failed());
    // Only successful reads count, one per item: eleven here.
    EXPECT_EQ(in.ItemsRead(), 11u);
}

TEST(InputItems, AcceptsTheFormsOlderFilesUse) {
    // LF and CR line ends, numbers without a leading zero or with an exponent, Booleans as numbers
    // or in any case, blanks around items, blank lines, a quoted string across a line end.
    const std::string bytes =
        ".39\n"
        "-.5\r\n"
        "1E+05\r"
        "2.5e-3\n"
        "  17  \r\n"
        "\r\n"
        "#true#\n"
        "-1\n"
        "0\n"
        "\"two\r\nlines\"\r\n"
        "\"trailing\" junk\r\n"
        "\"\xBA" "C\"\r\n"
        "3.0\r\n"
        "bare text\r\n"
        "\"last\"";
    InputItems in(bytes);
    EXPECT_EQ(in.Double(), 0.39);
    EXPECT_EQ(in.Double(), -0.5);
    EXPECT_EQ(in.Double(), 100000);
    EXPECT_EQ(in.Double(), 0.0025);
    EXPECT_EQ(in.Integer(), 17);
    EXPECT_EQ(in.Boolean(), true);
    EXPECT_EQ(in.Boolean(), true);
    EXPECT_EQ(in.Boolean(), false);
    // A quoted string may span a line end, and the CR LF inside it is kept.
    EXPECT_EQ(in.String(), "two\r\nlines");
    // Text after the closing quote is dropped.
    EXPECT_EQ(in.String(), "trailing");
    // The Windows-1252 byte BA is read back as the UTF-8 pair C2 BA.
    EXPECT_EQ(in.String(), "\xC2\xBA" "C");
    // "3.0" reads as the whole number 3, so a zero fraction is accepted.
    EXPECT_EQ(in.Integer(), 3);
    EXPECT_EQ(in.Text(), "bare text");
    // Text also takes a quoted item, without its quotes, even at the end of the bytes with no line
    // end.
    EXPECT_EQ(in.Text(), "last");
    EXPECT_FALSE(in.Failed()) << in.Error()->expected << " / " << in.Error()->found;
}

// Describes one failing file. In every case itemNumber is itemsBefore + 1, counting items from 1.
// Blank lines are not items.
struct BadCase {
    std::string bytes;
    int itemsBefore;        // items read successfully first, as strings
    char kind;              // which read fails: S string, B Boolean, I integer, D double, T text
    std::size_t itemNumber;
    std::string expected;
    std::string found;
};

TEST(InputItems, ReportsTheItemThatCannotBeRead) {
    // A quoted "1" is no number, and neither is "29,92" with its decimal comma. "1E+999" is out of
    // range for a double, and "1E+30" is a number but not a whole number. Text longer than 40
    // characters is reported as its first 40 followed by "...".
    const std::vector<BadCase> cases = {
        {"", 0, 'S', 1, "a string", "the end of the file"},
        {"\"a\"\r\n\"b\"\r\n", 2, 'B', 3, "a Boolean", "the end of the file"},
        {"\"a\"\r\n\r\n  \r\n", 1, 'T', 2, "an item", "the end of the file"},
        {"\"a\"\r\nTakeoff\r\n", 1, 'S', 2, "a string", "Takeoff"},
        {"\"a\"\r\n\"1\"\r\n", 1, 'D', 2, "a number", "\"1\""},
        {"\"a\"\r\n12abc\r\n", 1, 'D', 2, "a number", "12abc"},
        {"\"a\"\r\n29,92\r\n", 1, 'D', 2, "a number", "29,92"},
        {"\"a\"\r\n1E\r\n", 1, 'D', 2, "a number", "1E"},
        {"\"a\"\r\n1E+999\r\n", 1, 'D', 2, "a number", "1E+999"},
        {"\"a\"\r\n.\r\n", 1, 'I', 2, "a whole number", "."},
        {"\"a\"\r\n1E+30\r\n", 1, 'I', 2, "a whole number", "1E+30"},
        {"\"a\"\r\n#TRUE#\r\n", 1, 'I', 2, "a whole number", "#TRUE#"},
        {"\"a\"\r\nyes\r\n", 1, 'B', 2, "a Boolean", "yes"},
        {"\"a\"\r\n\"#TRUE#\"\r\n", 1, 'B', 2, "a Boolean", "\"#TRUE#\""},
        {"\"a\"\r\n\"unclosed\r\n", 1, 'S', 2, "a string", "a quoted text with no closing quote"},
        {"\"a\"\r\n\"unclosed", 1, 'T', 2, "an item", "a quoted text with no closing quote"},
        {"\"a\"\r\n" + std::string(60, 'x') + "\r\n", 1, 'D', 2, "a number", std::string(40, 'x') + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("file: " + c.bytes);
        InputItems in(c.bytes);
        // ASSERT stops the case if a leading string fails, since the later checks would then test
        // the wrong item.
        for (int i = 0; i < c.itemsBefore; ++i) ASSERT_TRUE(in.String().has_value());
        bool gotValue = true;
        switch (c.kind) {
            case 'S': gotValue = in.String().has_value(); break;
            case 'B': gotValue = in.Boolean().has_value(); break;
            case 'I': gotValue = in.Integer().has_value(); break;
            case 'D': gotValue = in.Double().has_value(); break;
            default: gotValue = in.Text().has_value(); break;
        }
        EXPECT_FALSE(gotValue);
        ASSERT_TRUE(in.Failed());
        EXPECT_EQ(in.Error()->itemNumber, c.itemNumber);
        EXPECT_EQ(in.Error()->expected, c.expected);
        EXPECT_EQ(in.Error()->found, c.found);
        // The failed item is not counted.
        EXPECT_EQ(in.ItemsRead(), static_cast<std::size_t>(c.itemsBefore));
    }
}

// The items after "bad" could be read, yet every read fails and the error stays on item 2.
TEST(InputItems, NothingIsReadAfterTheFirstBadItem) {
    InputItems in("\"a\"\r\nbad\r\n\"c\"\r\n#TRUE#\r\n");
    EXPECT_EQ(in.String(), "a");
    EXPECT_FALSE(in.Double().has_value());
    EXPECT_FALSE(in.String().has_value());
    EXPECT_FALSE(in.Boolean().has_value());
    EXPECT_FALSE(in.Text().has_value());
    EXPECT_EQ(in.Error()->itemNumber, 2u);
    EXPECT_EQ(in.Error()->expected, "a number");
    EXPECT_EQ(in.ItemsRead(), 1u);
}

TEST(InputItems, ReportedTextIsUtf8AndNotCutInsideACharacter) {
    // 39 letters and then a degree sign: the cut at 40 bytes must not split the sign.
    InputItems in(std::string(39, 'x') + "\xBA" "C more text\r\n");
    EXPECT_FALSE(in.Double().has_value());
    // The byte BA becomes two UTF-8 bytes. The cut drops the whole sign rather than half of it, so
    // only the 39 letters remain.
    EXPECT_EQ(in.Error()->found, std::string(39, 'x') + "...");
}

}  // namespace
