#pragma once
#include <string>

#include "cards/TableCardsContext.h"
#include "core/ChipView.h"
#include "core/CountView.h"
#include "core/Guide.h"
#include "core/Locale.h"
#include "core/Music.h"
#include "core/Pauses.h"
#include "core/PlayCheck.h"
#include "core/PlayerAccount.h"
#include "core/PlayerMoney.h"
#include "core/Prompts.h"
#include "settings/TableSettings.h"

namespace fw {

// Everything the round engine reaches the world through, built by the composition
// root (or a test). The cards context carries the count, the card images, the sound
// effects, the table view and the randomness.
struct RoundContext {
    RoundContext(TableSettings& settings, TableCardsContext& cards, PlayerMoney& money, PlayerAccount& account,
                 Prompts& messages, Pauses& waits, ChipView& chipPictures, Guide& guide, PlayCheck& checker,
                 Music& music, CountView& countDisplay, const Locale& texts)
        : Rules(settings), Cards(cards), Money(money), Account(account), Messages(messages), Waits(waits),
          ChipPictures(chipPictures), Character(guide), Checker(checker), Tunes(music), Count(countDisplay),
          Texts(texts) {}

    TableSettings& Rules;
    TableCardsContext& Cards;
    PlayerMoney& Money;        // shared with the player file, which saves it
    PlayerAccount& Account;    // the current player: saved stake and balance, statistics
    Prompts& Messages;
    Pauses& Waits;
    ChipView& ChipPictures;
    Guide& Character;
    PlayCheck& Checker;        // asked before each play in training mode
    Music& Tunes;
    CountView& Count;       // the table's count display
    const Locale& Texts;
    // The program's title, named in the greeting.
    std::string AppTitle = "Feltwise";

    TableSettings& Settings() const { return Rules; }
    TableView& View() const { return Cards.View; }
    SoundEffects& Effects() const { return Cards.Effects; }
};

}  // namespace fw
