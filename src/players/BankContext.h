#pragma once
#include <optional>

#include "core/Guide.h"
#include "core/Locale.h"
#include "core/Prompts.h"
#include "core/StoredPath.h"
#include "core/PlayerMoney.h"
#include "core/TableGame.h"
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

    TableGame& table;                          // the game at the table: hand in play, new game, bets back
    Guide& guide;                              // the character that explains the dialog
};

}  // namespace fw
