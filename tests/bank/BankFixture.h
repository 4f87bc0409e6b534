#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Locale.h"
#include "core/StoredPath.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/ScriptedGuide.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/TempFolder.h"
#include "players/BankContext.h"
#include "core/PlayerMoney.h"
#include "settings/CIniManager.h"
#include "settings/TableSettings.h"

namespace fw::test {

// The table as the bank sees it: whether a hand is in play, and the games it starts.
class FakeTableGame : public TableGame {
public:
    bool handInPlay = false;
    std::vector<bool> newGames;  // the skip flag of every new game started
    std::function<void()> onReturnBets = [] {};
    bool HandInPlay() const override { return handInPlay; }
    void NewGame(bool skipFinishPrompt) override { newGames.push_back(skipFinishPrompt); }
    void ReturnBetsBetweenRounds() override { onReturnBets(); }
};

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
    FakeTableGame table;
    bool& handInPlay = table.handInPlay;
    std::vector<bool>& newGames = table.newGames;
    ScriptedGuide guide;
    Locale locale;  // dollars, as in a US locale
    BankContext context{paths, mainSettings, gamblerFile, money, settings, prompts, locale, table, guide};

    void SetUp() override { mainSettings.Init((app.Path() / "Data" / "MRV.DAT").string()); }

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
