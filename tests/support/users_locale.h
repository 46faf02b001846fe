// Puts the test process, for the life of the object, in the C library's locale a user's desktop
// would give it (LANG=de_DE.UTF-8, say): translated error texts and a decimal comma in printf. The
// system's locale when it has one; otherwise one made with localedef from Debian's locale sources
// (the locales package) into a test folder, found through LOCPATH, the system's own locales left as
// they are. The old locale and LOCPATH come back when the object goes.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/test_paths.h"

class UsersLocale {
public:
    explicit UsersLocale(const std::string& name) {
        const char* old = std::setlocale(LC_ALL, nullptr);
        oldLocale_ = old ? old : "C";
        if (const char* path = std::getenv("LOCPATH")) oldLocPath_ = path;
        if (std::setlocale(LC_ALL, name.c_str())) {
            ok_ = true;
            return;
        }
        // "de_DE.UTF-8": the locale source de_DE in the character set UTF-8.
        const std::size_t dot = name.find('.');
        const std::string source = name.substr(0, dot);
        const std::string charset = dot == std::string::npos ? "UTF-8" : name.substr(dot + 1);
        if (!std::filesystem::exists("/usr/share/i18n/locales/" + source)) {
            why_ = name + " is not generated on this machine and the locales package, which can make it, is not installed";
            return;
        }
        const std::filesystem::path folder = FreshTestFolder("locale-" + source);
        const std::string command = "localedef -i " + source + " -f " + charset + " " + (folder / name).string() +
                                    " >/dev/null 2>&1";
        const int made = std::system(command.c_str());  // localedef warns, and exits 1, for harmless things
        if (made == -1 || !std::filesystem::exists(folder / name)) {
            why_ = "localedef could not make " + name;
            return;
        }
        ::setenv("LOCPATH", (folder.string() + ":/usr/lib/locale").c_str(), 1);
        ok_ = std::setlocale(LC_ALL, name.c_str()) != nullptr;
        if (!ok_) why_ = "the C library does not take the " + name + " that localedef made";
    }
    ~UsersLocale() {
        if (oldLocPath_) ::setenv("LOCPATH", oldLocPath_->c_str(), 1);
        else ::unsetenv("LOCPATH");
        std::setlocale(LC_ALL, oldLocale_.c_str());
    }
    UsersLocale(const UsersLocale&) = delete;
    UsersLocale& operator=(const UsersLocale&) = delete;

    bool ok() const { return ok_; }
    // Why the locale could not be taken.
    const std::string& why() const { return why_; }

private:
    std::string oldLocale_;
    std::optional<std::string> oldLocPath_;
    bool ok_ = false;
    std::string why_;
};
