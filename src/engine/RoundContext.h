#pragma once
#include <functional>
#include <string>

#include "cards/TableCardsContext.h"
#include "core/Locale.h"
#include "core/Pauses.h"
#include "core/Prompts.h"
#include "engine/EngineHooks.h"
#include "players/PlayerMoney.h"
#include "players/StatsRecorder.h"
#include "core/ChipView.h"

namespace fw {

class CIniManager;

// Everything the round engine reaches the world through, built by the composition
// root (or a test). The cards context also carries the settings, the counting state,
// the card images, the sounds, the table view and the randomness.
struct RoundContext {
    RoundContext(TableCardsContext& cards, PlayerMoney& money, Prompts& messages, Pauses& waits,
                 StatsRecorder& stats, ChipView& chipPictures, const Locale& texts)
        : Cards(cards), Money(money), Messages(messages), Waits(waits), Stats(stats),
          ChipPictures(chipPictures), Texts(texts) {}

    TableCardsContext& Cards;
    PlayerMoney& Money;       // shared with the player file, which saves it
    Prompts& Messages;
    Pauses& Waits;
    StatsRecorder& Stats;     // the current player's file (or none recording nothing)
    ChipView& ChipPictures;
    const Locale& Texts;
    EngineHooks Hooks;
    // The program's title, named in the greeting.
    std::string AppTitle = "Feltwise";
    // Looks up the current player's file; none (or one bound to no file) without a
    // current player. Asked at every use, so a player chosen in the bank counts at once.
    std::function<const CIniManager*()> GamblerFile;

    TableSettings& Settings() const { return Cards.Settings; }
    TableView& View() const { return Cards.View; }
    Sounds& Audio() const { return Cards.Audio; }
    bool HasGamblerFile() const;
    // The current player's file; call only when HasGamblerFile().
    const CIniManager& CurrentGamblerFile() const { return *GamblerFile(); }
};

}  // namespace fw
