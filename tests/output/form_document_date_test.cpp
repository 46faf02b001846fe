// The date the documents carry, on the desktops of the world: the desktop's short date order and
// separators, in the digits and the code page of the rest of the document.
#include "output/form_output_windows.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/app/text_encoding.h"
#include "output/wb_report.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "output/editor_fixture.h"
#include "core/app/run_command.h"
#include "platform/system_date.h"
#include "support/test_paths.h"
#include "support/users_locale.h"

namespace fs = std::filesystem;

namespace {

using editor_test::ReadFile;

TEST(DocumentDate, TheDesktopsShortDateOrderAndSeparatorsInPlainDigits) {
    struct Case {
        const char* locale;
        const char* text;
    };
    const Case cases[] = {
        {"C", "5 Mar 2026"},            // the month by its English name
        {"en_US", "3/5/26"},            // month first
        {"de_DE", "05.03.26"},          // leading zeros, a two-digit year
        {"nb_NO", "05.03.2026"},
        {"tr_TR", "5.03.2026"},
        {"fr_FR", "05/03/2026"},
        {"ar_EG", "5/3/2026"},          // Arabic-Indic digits and a direction mark at each separator
        {"fa_IR", "2026/3/5"},          // Persian digits, the year first
        {"my_MM", "05-03-26"},          // Myanmar digits
        {"bg_BG", "5.03.26"},           // the Cyrillic word for the year after the date goes
        {"ko_KR", "26. 3. 5."},         // blanks and a closing point the code page holds stay
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortDateText(QLocale(c.locale), QDate(2026, 3, 5)), c.text) << c.locale;
    }
}

// Whatever locale the desktop has, the date is the day, the month and the year in the digits 0 to 9
// (the month may be named), and a Windows-1252 file holds every character of it as it stands.
TEST(DocumentDate, EveryLocalesDateIsPlainTextInTheDocumentsCodePage) {
    const QList<QLocale> all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(all.size(), 100);
    for (const QLocale& locale : all) {
        const std::string text = ShortDateText(locale, QDate(2026, 11, 28));
        const std::string where = locale.name().toStdString() + ": \"" + text + "\"";
        EXPECT_EQ(Utf8FromWindows1252(Windows1252FromUtf8(text)), text) << where;
        for (const char32_t c : QString::fromStdString(text).toUcs4()) {
            EXPECT_FALSE(IsControlCharacter(c) || QChar::category(c) == QChar::Other_Format) << where;
        }
        EXPECT_NE(text.find("28"), std::string::npos) << where;
        EXPECT_TRUE(text.find("11") != std::string::npos || text.find("Nov") != std::string::npos) << where;
        EXPECT_NE(text.find("26"), std::string::npos) << where;
    }
}

// Qt takes the desktop's locale (LC_ALL, LC_TIME, LANG) once, as the application starts. A test of
// what the program does on another desktop therefore runs itself again, alone, in a test process
// started on that desktop; there OnTheDesktopOf says so, and the test does its work.
constexpr const char* DesktopVariable = "Q763_TEST_DESKTOP";

bool OnTheDesktopOf(const std::string& locale) {
    const char* desktop = std::getenv(DesktopVariable);
    return desktop && locale == desktop;
}

// Runs the current test in a test process of its own whose desktop speaks `locale`: LANG and LC_ALL
// name it, and the C library has it (made with localedef where the system lacks it, and found
// through LOCPATH; support/users_locale.h). Fails with that process's output unless the test ran
// there and passed.
::testing::AssertionResult PassesOnTheDesktopOf(const std::string& locale) {
    const UsersLocale made(locale);
    if (!made.ok()) std::printf("the C library's %s not used: %s\n", locale.c_str(), made.why().c_str());
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string command = "LANG=" + locale + " LC_ALL=" + locale + " LANGUAGE= " + DesktopVariable + "=" +
                                locale + " " + ShellQuoted(fs::read_symlink("/proc/self/exe").string()) +
                                " --gtest_filter=" + test->test_suite_name() + "." + test->name() + " 2>&1";
    FILE* process = ::popen(command.c_str(), "r");
    if (!process) return ::testing::AssertionFailure() << "could not start " << command;
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, process)) > 0;) output.append(buffer, n);
    const int status = ::pclose(process);
    if (status != 0 || output.find("[  PASSED  ] 1 test.") == std::string::npos) {
        return ::testing::AssertionFailure() << "on the desktop of " << locale << ":\n" << output;
    }
    return ::testing::AssertionSuccess();
}

// On an Arabic desktop the system writes its short date in Arabic-Indic digits with a direction
// mark beside each separator. The W&B report takes the order and the separators, in the digits of
// its other numbers, and so saves as plain text as it stands, with no question about characters a
// plain text file cannot keep.
TEST(DocumentDate, AnArabicDesktopsDateIsWrittenInTheReportsDigits) {
    const std::string arabic = "ar_EG.UTF-8";
    if (!OnTheDesktopOf(arabic)) {
        EXPECT_TRUE(PassesOnTheDesktopOf(arabic));
        return;
    }
    // The desktop is the one an Arabic user has: its own numbers are written in Arabic-Indic digits.
    ASSERT_EQ(QLocale::system().language(), QLocale::Arabic);
    ASSERT_EQ(QLocale::system().toString(17), QString::fromUtf8("\u0661\u0667"));

    const fs::path folder = FreshTestFolder("date-arabic");
    CalcState s;
    s.AppPath = folder.string();
    s.TailNumber = "XQ-BTD";
    RecordedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    FailingPrintTarget printer;
    OutputWindows windows(s, messages, {}, &dialogs, &printer);
    const QDate before = QDate::currentDate();
    FormFileSave* editor = windows.OpenEditor("WB", nullptr);
    const QDate after = QDate::currentDate();
    ASSERT_NE(editor, nullptr);

    // Day, month and year, as the Arabic desktop orders and separates them.
    const auto dateLine = [](QDate d) {
        return "Date: " + std::to_string(d.day()) + "/" + std::to_string(d.month()) + "/" + std::to_string(d.year());
    };
    const std::string shown = editor->Text().toStdString();
    const std::string line = shown.find(dateLine(before) + "\n") != std::string::npos ? dateLine(before) : dateLine(after);
    EXPECT_NE(shown.find(line + "\n"), std::string::npos) << shown;

    const fs::path saved = folder / "report.txt";
    dialogs.QueueAnswer(QString::fromStdString(saved.string()));
    EXPECT_TRUE(editor->SaveAs());
    EXPECT_TRUE(messages.Shown().empty()) << messages.Shown()[0].text.toStdString();
    EXPECT_NE(ReadFile(saved).find(line + "\r\n"), std::string::npos) << ReadFile(saved);
    EXPECT_NE(ReadFile(folder / WBReportFileName).find(line + "\r\n"), std::string::npos);
}

}  // namespace
