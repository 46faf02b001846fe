#include "entry/forms/airport_file.h"

#include "core/app/item_file.h"
#include "core/app/program_folder.h"
#include "core/app/text_encoding.h"

std::string AirportFileBytes(const AirportFileTexts& texts) {
    std::vector<ItemValue> items;
    for (const std::string& text : texts) items.emplace_back(text);
    return WriteItems(items);
}

WriteResult WriteAirportFile(const std::filesystem::path& file, const AirportFileTexts& texts) {
    return WriteFileAtomically(file, AirportFileBytes(texts));
}

namespace {

std::optional<std::vector<std::string>> AirportItems(std::string_view bytes, std::size_t needed) {
    InputItems in(bytes);
    std::vector<std::string> items;
    for (std::size_t i = 0; i < needed; ++i) {
        std::optional<std::string> item = in.Text();
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

// Whether the box can hold the text as the program puts it there: each character one its key
// filter takes from the keyboard (no control character: the keyboard's Backspace is not one the
// box holds), and in the elevation box a "-" only in front and followed by digits alone, as the
// look-up hands over the elevation of an airport below sea level. Every byte of a character beyond
// ASCII is above the codes any box takes.
bool BoxCanHold(InputWindowKind window, int box, std::string_view text) {
    if (box == 1 && !text.empty() && text.front() == '-') {
        const std::string_view digits = text.substr(1);
        return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    }
    for (unsigned char byte : text) {
        if (byte < 0x20 || (byte == '-' && box == 1) || FilterTypedChar(window, box, byte) != KeyVerdict::Accept) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> ReadAirportFile(const std::filesystem::path& file, std::size_t needed) {
    const std::optional<std::string> bytes = ReadWholeFile(file, AirportFileMaxBytes);
    if (!bytes) return std::nullopt;
    return AirportItems(*bytes, needed);
}

std::optional<std::vector<std::string>> AirportFileItemsFor(std::string_view bytes, InputWindowKind window) {
    const bool takeoff = window == InputWindowKind::Takeoff;
    std::optional<std::vector<std::string>> items =
        AirportItems(bytes, takeoff ? AirportFileItems : LandingAirportFileItems);
    if (!items || !IsReadableName(items->front())) return std::nullopt;
    for (std::size_t box = 1; box < items->size(); ++box) {
        if (takeoff && (box == 11 || box == 12)) continue;
        if (!BoxCanHold(window, static_cast<int>(box), (*items)[box])) return std::nullopt;
    }
    return items;
}

std::optional<std::vector<std::string>> ReadAirportFileFor(const std::filesystem::path& file, InputWindowKind window) {
    const std::optional<std::string> bytes = ReadWholeFile(file, AirportFileMaxBytes);
    if (!bytes) return std::nullopt;
    return AirportFileItemsFor(*bytes, window);
}

std::string AirportFileSaveName(const std::string& typed) {
    constexpr std::string_view extension = ".a3c";
    if (typed.size() >= extension.size()) {
        const std::string_view end = std::string_view(typed).substr(typed.size() - extension.size());
        bool same = true;
        for (std::size_t i = 0; i < extension.size(); ++i) {
            const char c = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
            same = same && c == extension[i];
        }
        if (same) return typed;
    }
    return typed + std::string(extension);
}

std::string AirportFileNotValidMessage(const std::filesystem::path& file) {
    return "The file is not a valid airport file:\n" + file.string();
}
