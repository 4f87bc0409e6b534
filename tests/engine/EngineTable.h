#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardCount.h"
#include "cards/TableCardsContext.h"
#include "core/Locale.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/RecordingCardImages.h"
#include "doubles/RecordingChipView.h"
#include "doubles/RecordingAccount.h"
#include "doubles/RecordingTableView.h"
#include "doubles/RoundDoubles.h"
#include "doubles/ScriptedGuide.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/SimpleDoubles.h"
#include "doubles/TempFolder.h"
#include "engine/RoundEngine.h"
#include "engine/SettingsShoeOptions.h"
#include "core/PlayerMoney.h"
#include "players/PlayerFileAccount.h"
#include "players/PlayerStatsRecorder.h"
#include "settings/CIniManager.h"
#include "settings/SettingsFiles.h"
#include "settings/TableSettings.h"

namespace fw::test {

// A whole table for the engine's tests: the engine with recording ports, scripted
// answers, no pauses, a deterministic shoe that a test stacks card by card, and,
// when asked, a player file in a temporary app folder.
class EngineTable {
public:
    EngineTable();
    ~EngineTable();

    // A common house: six decks, bets 5 to 500, dealer peeks under aces and tens, late
    // surrender, insurance, three splits by value, doubles on any two cards and after a
    // split, no side bet, no let-it-ride.
    TableSettings settings;
    CardCount counting;
    RecordingCardImages images;
    // The sound device the player file plays through, and the effects the round asks for.
    RecordingSounds sounds;
    RecordingEffects effects;
    SettingsShoeOptions shoeOptions{settings};
    RecordingTableView view;
    ScriptedRandomness random;
    ScriptedPrompts prompts;
    NoPauses pauses;
    // The current player: none unless UsePlayerFile (or its fields) say otherwise.
    RecordingAccount stats;
    RecordingChipView chipView;
    ScriptedGuide guide;
    ScriptedPlayCheck checker;
    // The checker the engine asks instead of the scripted one (the coach), when set before Start.
    PlayCheck* playCheck = nullptr;
    RecordingMusic music;
    RecordingCountView countDisplay;
    Locale locale;
    PlayerMoney money;
    TableCardsContext cards;
    ErrorRecorder errors;
    std::unique_ptr<RoundEngine> engine;

    // A current player whose file holds these keys, in a temporary app folder; the
    // statistics then go to the real player file as well.
    void UsePlayerFile(const std::string& name, int balance, int stake);
    std::string PlayerKey(const std::string& key) const;

    // The ports above wired into one round context.
    RoundContext Context();
    // Builds the engine on the settings as they are now and starts a game.
    void Start();
    // Puts these cards on top of the shoe in this order ("7H K 7 Q | 5"): rank A, 2-9,
    // T or 10, J, Q, K and an optional suit C, D, H, S; "|" only separates for the reader.
    void Stack(const std::string& order);
    // Sets the bet (by chips from the stacks) and places it on the circle.
    void Bet(int amount);
    // Stacks the shoe, bets and deals a round.
    void Deal(int bet, const std::string& order);

    const RoundState& state() const { return engine->State(); }
    int TableBalance() const { return money.TableBalance; }
    int OnCircle() const { return engine->Bet().BetChips().TotalValue(); }
    // The messages shown, the questions asked.
    std::vector<std::string> Messages() const { return prompts.Messages(); }
    bool Said(const std::string& text) const;
    const cHand& Hand(int index) const { return *engine->PlayerHands().Item(index); }

private:
    std::optional<TempFolder> folder_;
    std::unique_ptr<SettingsFiles> files_;
    std::unique_ptr<PlayerStatsRecorder> recorder_;
    std::unique_ptr<PlayerFileAccount> account_;
};

}  // namespace fw::test
