#include "core/app/system_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app/atomic_file.h"
#include "core/app/program_install.h"
#include "support/test_paths.h"
#include "support/users_locale.h"

namespace fs = std::filesystem;

namespace {

// The reasons in the program's messages are English whatever locale the user's desktop gives the
// program, though the C library then translates its own error texts ("Datei oder Verzeichnis nicht
// gefunden").
TEST(SystemErrorText, EnglishWhateverTheUsersLocale) {
    std::vector<std::string> notTried;
    for (const char* name : {"C", "de_DE.UTF-8", "nb_NO.UTF-8"}) {
        UsersLocale locale(name);
        if (!locale.ok()) {
            notTried.push_back(locale.why());
            continue;
        }
        SCOPED_TRACE(name);
        EXPECT_EQ(SystemErrorText(ENOENT), "No such file or directory");
        EXPECT_EQ(SystemErrorText(std::make_error_code(std::errc::is_a_directory)), "Is a directory");
        EXPECT_EQ(SystemErrorText(std::error_code(ENOSPC, std::system_category())), "No space left on device");

        const fs::path dir = FreshTestFolder("error_text_locale");
        EXPECT_EQ(WriteFileAtomically(dir / "missing" / "Kel93p.ini", "x").message,
                  "The file Kel93p.ini could not be written: No such file or directory.");
        // The install's reasons too: a folder where the executable goes.
        fs::create_directories(dir / "staged");
        fs::create_directories(dir / "Q763" / ProgramFileName);
        std::FILE* program = std::fopen((dir / "staged" / ProgramFileName).c_str(), "w");
        ASSERT_NE(program, nullptr);
        std::fputs("#!/bin/sh\n", program);
        std::fclose(program);
        InstallFileOps ops;
        const ProgramInstallResult r = InstallProgram(dir / "staged", dir / "Q763", ops);
        ASSERT_FALSE(r.lines.empty());
        EXPECT_EQ(r.lines.front(), std::string(ProgramFileName) + " could not be written: Is a directory");
    }
    if (notTried.size() == 2) GTEST_SKIP() << notTried[0] << "; " << notTried[1];
    for (const std::string& why : notTried) std::printf("not tried: %s\n", why.c_str());
}

}  // namespace
