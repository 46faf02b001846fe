// One program state with the output editor's services answered by the test, and the files the
// editor tests write and read.
#pragma once

#include "core/state/calc_state.h"
#include "output/form_file_save.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "support/test_paths.h"

#include <QString>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace editor_test {

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

struct EditorFixture {
    explicit EditorFixture(const std::string& name) : folder(FreshTestFolder(name)) {
        s.AppPath = folder.string();
        s.TailNumber = "XQ-BTD";
        s.EditionNote = "Ed. 3";
        s.PageNum = 1;
        s.MaxRampWtLb = 91400;
        s.MTOWLb = 91000;
        s.MLWLb = 75300;
        s.MZFWLb = 53500;
        services.messages = &messages;
        services.dialogs = &dialogs;
        services.printer = &printer;
        services.today = [] { return std::string("12/16/2026"); };
    }
    QString Path(const std::string& name) const { return QString::fromStdString((folder / name).string()); }
    // The texts of the messages shown so far, each followed by "|".
    std::string Shown() const {
        std::string all;
        for (const MessageRequest& m : messages.Shown()) all += m.text.toStdString() + "|";
        return all;
    }

    std::filesystem::path folder;
    CalcState s;
    RecordedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    FailingPrintTarget printer;
    EditorServices services;
};

}  // namespace editor_test
