/*
 * A test fixture with a temporary app folder whose Data folder holds MRV.DAT as the main settings
 * and Mine.OPT as the game options. It also holds the recorders and collaborators the training
 * editors use, bundled into one TrainingContext.
 */
#pragma once
#include <gtest/gtest.h>

#include "TrainingFixtures.h"
#include "core/StoredPath.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/RecordingTableView.h"
#include "doubles/ScriptedGuide.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/TempFolder.h"
#include "settings/CIniManager.h"
#include "cards/CardCount.h"
#include "training/StrategyTable.h"
#include "training/TrainingContext.h"

namespace fw::test {

// An app folder with its data folder, main settings and game options files, and the
// collaborators the training editors work with.
class EditorFixture : public ::testing::Test {
protected:
    TempFolder app;
    StoredPath paths{app.Path()};
    TableSettings settings = DefaultRules();
    CIniManager mainSettings;
    CIniManager optionsFile;
    RecordingTableView view;
    ScriptedPrompts prompts;
    ErrorRecorder errors;
    StrategyTable table;
    CardCount counting;
    ScriptedGuide guide;
    // Declared last, so every member it refers to is constructed before it.
    TrainingContext context{settings, mainSettings, optionsFile, view, prompts, paths, guide};

    void SetUp() override {
        // The files are written first, so each CIniManager is initialised on a file that already
        // has an [Options] section.
        mainSettings.Init(app.Write("Data/MRV.DAT", "[Options]\r\n").string());
        optionsFile.Init(app.Write("Data/Mine.OPT", "[Options]\r\nLoggingMode=TRUE\r\n").string());
        // Clears the default basic strategy and training mode so each test starts with neither.
        settings.BasicStrategy.clear();
        settings.TrainingMode = false;
    }

    std::string Data(const std::string& name) const { return (app.Path() / "Data" / name).string(); }
    std::filesystem::path DataFolder() const { return app.Path() / "Data"; }
};

}  // namespace fw::test
