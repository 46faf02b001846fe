// The terms of use the program shows at start-up and from the Help menus, and the two notices below
// them. Installation texts, in English.
#pragma once

#include <string>

// The thirteen paragraphs, separated by an empty line (a single line break after the ninth and the
// eleventh).
std::string TermsOfUseText();

inline constexpr const char* TermsCopyingWarning =
    "Warning: this program is protected by copyright. Copying or distributing it, or any part of it, "
    "without the written permission of its owner is prohibited and will be prosecuted.";

inline constexpr const char* TermsAgreeNotice =
    "By pressing \"Yes, I Agree\" you accept to be bound by all of the terms above.";
