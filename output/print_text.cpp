/*
 * Appends items to a line while counting its characters, which Zone needs in order to pad up to
 * the next boundary.
 */
#include "output/print_text.h"

#include "core/state/number_text.h"

namespace {

// Characters of UTF-8 text: every byte that does not continue a sequence.
std::size_t CharacterCount(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace

PrintLine& PrintLine::Text(std::string_view text) {
    line_ += text;
    columns_ += CharacterCount(text);
    return *this;
}

PrintLine& PrintLine::Number(double x) {
    std::string n = NumberText(x);
    return Text((n.front() == '-' ? "" : " ") + n + " ");
}

PrintLine& PrintLine::Zone() {
    // This always moves forward: at 0 columns next is 14, at 14 it is 28, and at 20 it is 28.
    const std::size_t next = (columns_ / PrintZoneWidth + 1) * PrintZoneWidth;
    line_.append(next - columns_, ' ');
    columns_ = next;
    return *this;
}
