// Report lines in 14-column print zones, as the W&B report writes them. Items follow each other
// either joined (written right after the previous one) or with a zone step (blanks up to the start of
// the next zone: columns 1, 15, 29, 43, ...; a position already at a zone start moves a whole zone).
// A number item is written with a blank before it when it is not negative and a blank after it.
#pragma once

#include <string>
#include <string_view>

class PrintLine {
public:
    PrintLine& Text(std::string_view text);  // a string item, unchanged
    PrintLine& Number(double x);             // a number item: " 5 ", "-1.5 "
    PrintLine& Zone();                        // a zone step
    // The finished line with its CR LF.
    std::string End() const { return line_ + "\r\n"; }
    const std::string& Line() const { return line_; }

private:
    std::string line_;
    std::size_t columns_ = 0;  // characters on the line, counting a multi-byte character once
};

inline constexpr int PrintZoneWidth = 14;
