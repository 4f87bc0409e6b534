#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/SaveFailures.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/TempFolder.h"
#include "settings/SettingsFiles.h"
#include "settings/TableSettings.h"

namespace fw::test {

// An app folder with an empty main settings file bound, the record, and recorders for
// error reports and refused saves.
struct EditorFolder {
    TempFolder app;
    TableSettings settings;
    SettingsFiles files{app.Path()};
    ErrorRecorder errors;
    std::vector<SaveFailure> refusedSaves;
    SaveFailureSink previousSink;

    explicit EditorFolder(const std::string& mainSettings = "") {
        app.Write("Data/MRV.DAT", mainSettings);
        files.BindMainSettings();
        previousSink = SetSaveFailureSink([this](const SaveFailure& f) { refusedSaves.push_back(f); });
    }
    ~EditorFolder() { SetSaveFailureSink(previousSink); }

    std::string InApp(const std::string& relative) const { return (app.Path() / relative).string(); }
    std::string Read(const std::string& relative) const { return app.Read(relative); }

    // The "key=value" lines of a file, in order, section headers included.
    std::vector<std::string> Lines(const std::string& relative) const {
        std::vector<std::string> lines;
        std::string text = app.Read(relative), line;
        for (char c : text) {
            if (c == '\r') continue;
            if (c == '\n') {
                if (!line.empty()) lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        if (!line.empty()) lines.push_back(line);
        return lines;
    }
    std::vector<std::string> Labels() const { return errors.Labels(); }
};

}  // namespace fw::test
