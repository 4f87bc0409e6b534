#pragma once
#include <functional>
#include <optional>

#include "core/Character.h"
#include "core/Locale.h"
#include "core/Prompts.h"
#include "core/StoredPath.h"
#include "core/PlayerMoney.h"
#include "settings/CIniManager.h"
#include "settings/TableSettings.h"

namespace fw {

// Everything the bank works with, owned by the composition root for the whole run.
struct BankContext {
    const StoredPath& paths;                   // the app folder; players live in its data folder
    CIniManager& mainSettings;                 // the main settings file: player list, current player
    std::optional<CIniManager>& gamblerFile;   // the current player's file; empty without one
    PlayerMoney& money;                        // balances shared with the round engine
    const TableSettings& settings;             // Debug
    Prompts& prompts;                          // "Attention" boxes and questions
    const Locale& locale;                      // percentages and currency in the user's locale

    // The round engine: whether a hand is in play, and a new game, told whether to
    // skip its question about finishing the hand.
    std::function<bool()> handInPlay = [] { return false; };
    std::function<void(bool skipFinishPrompt)> newGame = [](bool) {};
    // Takes the bets lying on the table between rounds back to the current player,
    // before the bank binds another player's file or rewrites this one's.
    std::function<void()> returnBets = [] {};

    // The animated character that explains the dialog.
    std::function<bool()> characterBusy = [] { return false; };
    std::function<Character*()> character = [] { return nullptr; };
    std::function<void()> waitForWizard = [] {};
};

}  // namespace fw
