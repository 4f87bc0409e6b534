#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "cards/CardCount.h"
#include "cards/TableCardsContext.h"
#include "cards/TableShoeDisplay.h"
#include "cards/cCard.h"
#include "cards/cHand.h"
#include "doubles/RecordingCardImages.h"
#include "doubles/RecordingTableView.h"
#include "doubles/RoundDoubles.h"
#include "doubles/SimpleDoubles.h"
#include "engine/SettingsShoeOptions.h"
#include "settings/TableSettings.h"

namespace fw::test {

// Settings, the count and recording ports wired into one context, with the table
// shoe's display on the recording table view and count display. The random
// numbers default to 0.999, which leaves a shoe in build order (ace to king of clubs,
// then diamonds, hearts, spades), so tests know every card's place.
struct CardsTable {
    TableSettings settings;
    SettingsShoeOptions options{settings};
    CardCount counting;
    RecordingCardImages images;
    RecordingEffects effects;
    RecordingTableView view;
    RecordingCountView countDisplay;
    TableShoeDisplay display{view, countDisplay};
    ScriptedRandomness random;
    TableCardsContext context{options, counting, images, effects, view, random};

    CardsTable() {
        random.fallback = 0.999f;
        settings.ShufflePointText = "1/4 Cards Remaining";
    }
};

inline std::vector<std::string> SplitNames(const std::string& names) {
    std::vector<std::string> out;
    std::stringstream in(names);
    for (std::string name; std::getline(in, name, ',');) out.push_back(name);
    return out;
}

// Cards from short names ("A,6,10"), clubs, numbered from `firstPosition` on.
inline std::vector<cCard> CardsOf(const std::string& names, int firstPosition = 1) {
    std::vector<cCard> cards;
    for (const std::string& name : SplitNames(names))
        cards.push_back(cCard::Make(FaceValueNamed(name), 1, firstPosition++));
    return cards;
}

inline void AddCards(cHand& hand, const std::string& names, int firstPosition = 1) {
    for (const cCard& card : CardsOf(names, firstPosition)) hand.Add(card);
}

}  // namespace fw::test
