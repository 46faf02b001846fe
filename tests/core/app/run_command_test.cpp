#include "core/app/run_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

TEST(RunCommand, WordsThatNeedNoQuotesStayAsTheyAre) {
    const struct {
        std::string text, quoted;
    } cases[] = {
        {"/home/anna/Q763", "/home/anna/Q763"},
        {"/srv/q763-2.0_test/a+b,c:d@e%f", "/srv/q763-2.0_test/a+b,c:d@e%f"},
        {"/home/anna/My Q763", "'/home/anna/My Q763'"},
        {"/home/anna/Anna's Q763", "'/home/anna/Anna'\\''s Q763'"},
        {"$PWD/`date`/*", "'$PWD/`date`/*'"},
        {"", "''"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShellQuoted(c.text), c.quoted) << c.text;
}

// The default folder needs no Q763_HOME; any other is named, absolute, whatever way it was given.
// The home is a folder of the test's own, handed in, so that nothing of the user's home is looked at.
TEST(RunCommand, NamesTheProgramFolderUnlessItIsTheDefaultOne) {
    const fs::path home = FreshTestFolder("run_command_home");
    EXPECT_EQ(RunCommandFor(home / "Q763", home), "sh scripts/run.sh");
    EXPECT_EQ(RunCommandFor(home / "Q763" / "", home), "sh scripts/run.sh");
    EXPECT_EQ(RunCommandFor(home / "elsewhere" / ".." / "Q763", home), "sh scripts/run.sh");
    EXPECT_EQ(RunCommandFor(home / "Q763-test", home),
              "Q763_HOME=" + (home / "Q763-test").string() + " sh scripts/run.sh");
    EXPECT_EQ(RunCommandFor("relative/Q763", home),
              "Q763_HOME=" + (fs::current_path() / "relative" / "Q763").string() + " sh scripts/run.sh");
    // No home known: even that folder is named.
    EXPECT_EQ(RunCommandFor(home / "Q763", fs::path()), "Q763_HOME=" + (home / "Q763").string() + " sh scripts/run.sh");
}

// What the shell makes of the command pasted as it is: Q763_HOME holds the folder, byte for byte,
// for a name with blanks, quotes, a line break or characters a shell expands.
TEST(RunCommand, ThePastedCommandGivesTheScriptThatFolder) {
    const fs::path root = FreshTestFolder("run_command");
    for (const std::string name : {"plain", "with blanks", "Anna's \"Q763\"", "$PWD `date` *", "two\nlines", "back\\slash"}) {
        const fs::path folder = root / name;
        std::string command = RunCommandFor(folder, root);
        const std::string script = "sh scripts/run.sh";
        ASSERT_EQ(command.substr(command.size() - script.size()), script) << name;
        command.replace(command.size() - script.size(), script.size(), "sh -c 'printf %s \"$Q763_HOME\"'");
        FILE* shell = ::popen(command.c_str(), "r");
        ASSERT_NE(shell, nullptr);
        std::string got;
        char buffer[256];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, shell)) > 0;) got.append(buffer, n);
        EXPECT_EQ(::pclose(shell), 0) << name;
        EXPECT_EQ(got, folder.string()) << command;
    }
}

}  // namespace
