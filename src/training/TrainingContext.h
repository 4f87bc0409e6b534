#pragma once
#include <filesystem>

#include "core/Guide.h"

namespace fw {

class CIniManager;
class Prompts;
class StoredPath;
class TableView;
struct TableSettings;

// What the strategy and counting editors work with, owned by the composition root for
// the whole run.
struct TrainingContext {
    TableSettings& settings;     // TrainingMode, LoggingMode, CountingMode, BasicStrategy, CountingSystem
    CIniManager& mainSettings;   // the main settings file ([Options])
    CIniManager& optionsFile;    // the current game-options file (LoggingMode)
    TableView& view;             // the training label and the count display
    Prompts& prompts;            // the refusals of "&Use"
    const StoredPath& paths;     // the app folder; strategies and systems live in its data folder

    // The animated character that explains the editors; while it is busy their buttons
    // ignore clicks.
    Guide& guide;

    // The folder the file dialogs open in: the app folder's data folder.
    std::filesystem::path DataFolder() const;
};

}  // namespace fw
