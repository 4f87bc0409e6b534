/*
 * Builds a round engine over in-memory parts, with fixed house rules, and offers helpers to stack
 * the shoe, bet and deal. The constructor fills the settings with a six-deck table (minimum 5,
 * maximum 500, increment 5) and sets random.fallback to 0. Start builds a RoundEngine from Context
 * and calls NewGame, and it must run before Stack, Bet or Deal, which all go through engine.
 * UsePlayerFile writes a .GAM file and sends stats through an account backed by it.
 */
#include "engine/EngineTable.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "cards/cDeck.h"

namespace fw::test {

namespace {

// Requested card: rank from 1 to 13 and suit from 1 to 4 in CDHS order, with 0 meaning any suit.
struct CardCode {
    std::int16_t rank = 0;
    std::int16_t suit = 0;  // 0: any
};

// A trailing suit letter is stripped only when something comes before it, so 10D gives rank 10,
// suit 2, and QH gives 12, 3, while a lone S is read as a rank, and std::stoi throws on it.
CardCode ParseCard(std::string token) {
    CardCode code;
    const std::string suits = "CDHS";
    if (token.size() > 1 && suits.find(token.back()) != std::string::npos) {
        code.suit = static_cast<std::int16_t>(suits.find(token.back()) + 1);
        token.pop_back();
    }
    if (token == "A") code.rank = 1;
    else if (token == "T" || token == "10") code.rank = 10;
    else if (token == "J") code.rank = 11;
    else if (token == "Q") code.rank = 12;
    else if (token == "K") code.rank = 13;
    else code.rank = static_cast<std::int16_t>(std::stoi(token));
    // Numbers outside 1..13, such as 0 or 14, are rejected.
    if (code.rank < 1 || code.rank > 13) throw std::invalid_argument("no card " + token);
    return code;
}

}  // namespace

EngineTable::EngineTable() : cards(shoeOptions, counting, images, effects, view, random) {
    settings.NumDecks = 6;
    settings.ShufflePointText = "1/4 Cards Remaining";
    settings.TableMin = 5;
    settings.TableMax = 500;
    settings.BetIncrement = 5;
    settings.SplitBase = 1;
    settings.NumSplits = 3;
    settings.DoubleDown = 1;
    settings.DealerPeeks = 2;
    settings.Surrender = 2;
    settings.Sidebet = 1;
    settings.DoubleDownAfterSplit = 1;
    settings.DoubleDownSoft = 1;
    settings.DoubleDownAnyNumber = 0;
    settings.HitSoft17 = 0;
    settings.ResplitAces = 0;
    settings.DrawToSplitAce = 0;
    settings.SixCardPlayerWin = 0;
    settings.PlayerLosesTie = 0;
    settings.PlayerBlackJackAutoWin = 0;
    settings.Insurance = 1;
    settings.LetItRide = 0;
    settings.ShowHandTotals = 1;
    settings.Sounds = 1;
    random.fallback = 0.0f;
}

// Releases the engine before the other members it was built from are destroyed.
EngineTable::~EngineTable() { engine.reset(); }

void EngineTable::UsePlayerFile(const std::string& name, int balance, int stake) {
    folder_.emplace();
    folder_->Write("Data/" + name + ".GAM", "[Gambler]\r\nName=" + name + "\r\nCurrentBalance=" +
                                                std::to_string(balance) + "\r\nCurrentStake=" + std::to_string(stake) +
                                                "\r\n");
    files_ = std::make_unique<SettingsFiles>(folder_->Path());
    // The gambler file is written first and then bound by name.
    files_->BindGambler(name);
    recorder_ = std::make_unique<PlayerStatsRecorder>(*files_, settings, money, sounds, prompts);
    account_ = std::make_unique<PlayerFileAccount>(*files_, *recorder_);
    stats.next = account_.get();
}

std::string EngineTable::PlayerKey(const std::string& key) const {
    return files_->GamblerFile->GetSetting("Gambler", key);
}

RoundContext EngineTable::Context() {
    // A check set in playCheck replaces the default checker; it is read only here, so it must be
    // set before Start.
    return RoundContext(settings, cards, money, stats, prompts, pauses, chipView, guide,
                        playCheck ? *playCheck : checker, music, countDisplay, locale);
}

void EngineTable::Start() {
    engine = std::make_unique<RoundEngine>(Context());
    engine->NewGame();
}

// Moves each named card to the next front position by swapping. The search starts at that
// position, so cards already placed stay put; '|' is skipped. For example, T T 9 8 puts tens at 1
// and 2, a nine at 3 and an eight at 4. It throws when no match remains.
void EngineTable::Stack(const std::string& order) {
    cDeck& shoe = *engine->TableShoe();
    std::istringstream tokens(order);
    std::string token;
    std::int32_t place = 1;
    while (tokens >> token) {
        if (token == "|") continue;
        const CardCode wanted = ParseCard(token);
        std::int32_t found = 0;
        for (std::int32_t i = place; i <= shoe.Count() && !found; ++i) {
            const cCard& card = *shoe.Item(i);
            if (card.FaceValue == wanted.rank && (wanted.suit == 0 || card.Suit == wanted.suit)) found = i;
        }
        if (!found) throw std::invalid_argument("the shoe has no " + token + " left");
        std::swap(*shoe.Item(place), *shoe.Item(found));
        ++place;
    }
}

void EngineTable::Bet(int amount) {
    engine->Bet().EnsureBetChips();
    // Moves from the current bet to the target: with 5 already on the circle, Bet(30) adds 25 and
    // Bet(2) removes 3; the result is then placed.
    const int change = amount - state().CurrentBet;
    if (change > 0) engine->Bet().AdjustPlayersBet(1, change);
    if (change < 0) engine->Bet().AdjustPlayersBet(2, -change);
    engine->Bet().PlaceBet();
}

void EngineTable::Deal(int bet, const std::string& order) {
    // Cards are stacked before the bet and the new hand, so the deal draws them in the given
    // order.
    Stack(order);
    Bet(bet);
    engine->NewHand();
}

bool EngineTable::Said(const std::string& text) const {
    // Only an exact match with a whole message counts.
    const auto all = Messages();
    return std::find(all.begin(), all.end(), text) != all.end();
}

}  // namespace fw::test
