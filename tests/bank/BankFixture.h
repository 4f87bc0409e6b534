#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Locale.h"
#include "core/StoredPath.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/TempFolder.h"
#include "players/BankContext.h"
#include "core/PlayerMoney.h"
#include "settings/CIniManager.h"
#include "settings/TableSettings.h"

namespace fw::test {

// An app folder with a main settings file and players, and the bank's context over it.
class BankFixture : public ::testing::Test {
protected:
    TempFolder app;
    StoredPath paths{app.Path()};
    CIniManager mainSettings;
    std::optional<CIniManager> gamblerFile;
    PlayerMoney money{1000, 100, 100};
    TableSettings settings;
    ScriptedPrompts prompts;
    ErrorRecorder errors;
    bool handInPlay = false;
    std::vector<bool> newGames;  // the skip flag of every new game started
    Locale locale;               // dollars, as in a US locale
    BankContext context{paths, mainSettings, gamblerFile, money, settings, prompts, locale};

    void SetUp() override {
        mainSettings.Init((app.Path() / "Data" / "MRV.DAT").string());
        context.handInPlay = [this] { return handInPlay; };
        context.newGame = [this](bool skip) { newGames.push_back(skip); };
    }

    void WritePlayers(const std::string& gamblers, const std::string& current) {
        app.Write("Data/MRV.DAT", "[Gamblers]\r\n" + gamblers + "[CurrentGambler]\r\nCurrentGambler=" + current + "\r\n");
    }
    void WritePlayer(const std::string& name, const std::string& keys) {
        app.Write("Data/" + name + ".GAM", "[Gambler]\r\nName=" + name + "\r\n" + keys);
    }
    // The current player as the settings load binds it at start-up.
    void BindCurrent(const std::string& name) {
        gamblerFile.emplace();
        gamblerFile->Init((app.Path() / "Data" / (name + ".GAM")).string());
    }
};

}  // namespace fw::test
