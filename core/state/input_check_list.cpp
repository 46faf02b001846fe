#include "core/state/input_check_list.h"

namespace {

constexpr std::string_view CrLf = "\r\n";

bool EndsWithLineBreak(const std::string& text) {
    return text.size() >= CrLf.size() && text.compare(text.size() - CrLf.size(), CrLf.size(), CrLf) == 0;
}

// An item always starts on a line of its own, also after one that ends without a line break.
void StartItemLine(std::string& list) {
    if (!list.empty() && !EndsWithLineBreak(list)) list += CrLf;
}

}  // namespace

void AddBasicItem(std::string& list, std::string_view item) {
    if (list.empty()) {
        list = "Please check the following:";
        list += CrLf;
    }
    StartItemLine(list);
    list += item;
    list += CrLf;
}

void AddPlainItem(std::string& list, std::string_view item) {
    StartItemLine(list);
    list += item;
    list += CrLf;
}
