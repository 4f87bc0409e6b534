#include "analysis/EngineAutoPlayer.h"

#include <algorithm>

#include "analysis/StrategyAdvice.h"
#include "engine/ActionButton.h"
#include "engine/RoundEngine.h"
#include "settings/HouseRuleValues.h"

namespace fw {

namespace {

// An even bet, so that half of it (a surrender) and three halves (a blackjack) are whole.
constexpr std::int32_t kBet = 10;
constexpr std::int32_t kTableMax = 500;
constexpr std::int16_t kBetIncrement = 5;
// Enough for the worst round (four split hands, each doubled) with room to spare.
constexpr std::int32_t kLowWater = 200;
constexpr std::int32_t kTopUp = 1000;
// No round of four hands needs this many plays; past it the engine is taken as stuck.
constexpr int kMostPlaysPerRound = 60;
constexpr const char* kReshuffleEveryRound = "After Every Round";
constexpr std::int16_t kFewestDecks = 1;
constexpr std::int16_t kMostDecks = 8;

// The house rules and decks of the table, with the options a headless player needs.
TableSettings CheckSettings(const TableSettings& houseRules) {
    TableSettings s;
    // The analyser's range of decks, so both deal from the same shoe.
    s.NumDecks = std::clamp<std::int16_t>(houseRules.NumDecks, kFewestDecks, kMostDecks);
    s.SplitBase = houseRules.SplitBase;
    s.NumSplits = houseRules.NumSplits;
    s.DoubleDown = houseRules.DoubleDown;
    s.DealerPeeks = houseRules.DealerPeeks;
    s.Surrender = houseRules.Surrender;
    s.DoubleDownAfterSplit = houseRules.DoubleDownAfterSplit;
    s.DoubleDownSoft = houseRules.DoubleDownSoft;
    s.DoubleDownAnyNumber = houseRules.DoubleDownAnyNumber;
    s.HitSoft17 = houseRules.HitSoft17;
    s.ResplitAces = houseRules.ResplitAces;
    s.DrawToSplitAce = houseRules.DrawToSplitAce;
    s.SixCardPlayerWin = houseRules.SixCardPlayerWin;
    s.PlayerLosesTie = houseRules.PlayerLosesTie;
    s.PlayerBlackJackAutoWin = houseRules.PlayerBlackJackAutoWin;
    s.Insurance = houseRules.Insurance;
    s.Sidebet = kNoSideBet;
    s.TableMin = kBet;
    s.TableMax = kTableMax;
    s.BetIncrement = kBetIncrement;
    s.ShufflePointText = kReshuffleEveryRound;
    return s;
}

std::int16_t ButtonOf(Play play) {
    switch (play) {
        case Play::Stand: return kButtonStand;
        case Play::Hit: return kButtonHit;
        case Play::Double: return kButtonDoubleDown;
        case Play::Split: return kButtonSplit;
        case Play::Surrender: return kButtonSurrender;
    }
    return kButtonStand;
}

}  // namespace

EngineAutoPlayer::EngineAutoPlayer(const TableSettings& houseRules, StrategyCells strategy, std::uint64_t seed)
    : settings_(CheckSettings(houseRules)),
      strategy_(std::move(strategy)),
      rules_(AnalysisRules::FromTableSettings(settings_)),
      random_(seed),
      shoeOptions_(settings_),
      cards_(shoeOptions_, counting_, ports_, ports_, ports_, random_) {
    engine_ = std::make_unique<RoundEngine>(RoundContext(settings_, cards_, money_, ports_, ports_, ports_, ports_,
                                                         ports_, ports_, ports_, ports_, locale_));
    engine_->NewGame();
}

EngineAutoPlayer::~EngineAutoPlayer() = default;

double EngineAutoPlayer::PlayRound() {
    TopUpTable();
    const std::int32_t before = MoneyAtTable();
    // Refused while a pushed bet still lies on the circle: that bet is this round's.
    engine_->Bet().PlaceBet();
    const std::int32_t stake = engine_->State().CurrentBet;
    const std::int64_t cardsBefore = ports_.CardsDealt();
    engine_->NewHand();
    if (ports_.CardsDealt() == cardsBefore) ++stuckRounds_;
    PlayHands();
    return static_cast<double>(MoneyAtTable() - before) / stake;
}

void EngineAutoPlayer::TopUpTable() {
    // As a player brings more money to a dry table; the round's result is read after.
    if (money_.TableBalance >= kLowWater) return;
    money_.TableBalance += kTopUp;
    money_.CurrentBalance += kTopUp;
}

std::int32_t EngineAutoPlayer::MoneyAtTable() const {
    // Between rounds the player's money is the balance and whatever chips the last
    // round left on the circle.
    const std::int32_t onCircle = engine_->State().ChipsOnCircle ? engine_->Bet().BetChips().TotalValue() : 0;
    return money_.TableBalance + onCircle;
}

void EngineAutoPlayer::PlayHands() {
    for (int plays = 0; engine_->State().HandInPlay; ++plays) {
        const cHand* hand = engine_->CurrentPlayerHand();
        if (plays == kMostPlaysPerRound || !hand) {
            ++stuckRounds_;
            engine_->AbandonRound();
            return;
        }
        // A split hand still waiting for its second card is given it as at the table: by a hit.
        const std::int16_t button = hand->Count() < 2 ? std::int16_t{kButtonHit} : ButtonFor(*hand);
        const TablePosition before = Position();
        engine_->ActionButtonUp(button, 0);
        // The refusal flag speaks for the engine's own deals too (a split ace's second
        // card, say); what tells a refused play is a round that did not move.
        engine_->ClearFirstChoiceBlocked();
        if (engine_->State().HandInPlay && Position() == before) {
            ++refusedPlays_;
            engine_->ActionButtonUp(kButtonStand, 0);
        }
    }
}

EngineAutoPlayer::TablePosition EngineAutoPlayer::Position() const {
    const cHand* hand = engine_->CurrentPlayerHand();
    return {engine_->PlayerHands().Count(), engine_->CurrentHand(), hand ? hand->Count() : 0};
}

std::int16_t EngineAutoPlayer::ButtonFor(const cHand& hand) {
    values_.clear();
    for (const cCard& card : hand) values_.push_back(card.Value);
    const bool sameRank = hand.Count() == 2 && hand.begin()->FaceValue == (hand.begin() + 1)->FaceValue;
    const int handsHeld = engine_->PlayerHands().Count();
    const bool splitAce = handsHeld > 1 && hand.begin()->Value == 1;
    const int upValue = engine_->DealerUpCard()->Value;
    return ButtonOf(StrategyAdvice::ForCards(strategy_, rules_, values_, sameRank, handsHeld, splitAce, upValue));
}

}  // namespace fw
