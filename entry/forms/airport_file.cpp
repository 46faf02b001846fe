#include "entry/forms/airport_file.h"

#include "core/app/item_file.h"
#include "core/app/program_folder.h"

std::string AirportFileBytes(const AirportFileTexts& texts) {
    std::vector<ItemValue> items;
    for (const std::string& text : texts) items.emplace_back(text);
    return WriteItems(items);
}

WriteResult WriteAirportFile(const std::filesystem::path& file, const AirportFileTexts& texts) {
    return WriteFileAtomically(file, AirportFileBytes(texts));
}

std::optional<std::vector<std::string>> ReadAirportFile(const std::filesystem::path& file, std::size_t needed) {
    const std::optional<std::string> bytes = ReadWholeFile(file, AirportFileMaxBytes);
    if (!bytes) return std::nullopt;
    InputItems in(*bytes);
    std::vector<std::string> items;
    for (std::size_t i = 0; i < needed; ++i) {
        std::optional<std::string> item = in.Text();
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

std::string AirportFileNotValidMessage(const std::filesystem::path& file) {
    return "The file is not a valid airport file:\n" + file.string();
}
