#include "engine/SideBetDesk.h"

#include "core/Guarded.h"
#include "engine/EngineLabels.h"
#include "engine/RoundEngine.h"
#include "engine/SideBetRules.h"

namespace fw {

namespace {
constexpr std::int16_t kSuperSevens = 2;
constexpr std::int16_t kOverUnder = 3;
}  // namespace

void SideBetDesk::NewRound() {
    pairSettled_ = tripletSettled_ = overUnderSettled_ = false;
    superSevensShown_ = overUnderShown_ = SideBetOutcome::Open;
    openingTotal_ = 0;
}

void SideBetDesk::Handle() {
    Guarded(labels::kSideBetHandle, [&] {
        ChipView& pictures = engine_.context_.ChipPictures;
        pictures.ShowSideBetOutcome(SideBetArea::SuperSevens, SideBetOutcome::Open);
        pictures.ShowSideBetOutcome(SideBetArea::OverUnder, SideBetOutcome::Open);
        // Results settled earlier in the round stay shown.
        if (superSevensShown_ != SideBetOutcome::Open) pictures.ShowSideBetOutcome(SideBetArea::SuperSevens, superSevensShown_);
        if (overUnderShown_ != SideBetOutcome::Open) pictures.ShowSideBetOutcome(SideBetArea::OverUnder, overUnderShown_);
        const std::int16_t rule = engine_.context_.Settings().Sidebet;
        if (rule == kSuperSevens) HandleSuperSevens();
        if (rule == kOverUnder) HandleOverUnder();
        engine_.chips_.CreatePlayersChips();
        engine_.chips_.DrawPlayersChips();
        engine_.UpdateCurrentBalance(engine_.context_.Money.TableBalance);
    });
}

void SideBetDesk::HandleSuperSevens() {
    RoundState& state = engine_.state_;
    const cHand* hand = engine_.playerHands_->Item(1);
    if (state.SideBetAmount == 0 || !hand) return;
    if (hand->Count() == 2 && !pairSettled_) {
        const std::int32_t prize = SideBetRules::SuperSevensPairPrize(*hand);
        if (prize > 0) {
            pairSettled_ = true;
            PaySuperSevens(prize);
        }
    } else if (hand->Count() == 3 && !tripletSettled_) {
        tripletSettled_ = true;
        const std::int32_t prize = SideBetRules::SuperSevensTripletPrize(*hand);
        if (prize > 0) {
            engine_.context_.Messages.ShowMessage("$" + std::to_string(prize) + " Super Sevens Winner!", "Announce");
            PlayEffect("win.wav");
            PaySuperSevens(prize);
        }
        state.SideBetAmount = 0;
    }
}

void SideBetDesk::PaySuperSevens(std::int32_t prize) {
    engine_.money_.CreditBalances(prize);
    engine_.record_.SideBetPaid += prize;
    engine_.context_.ChipPictures.ShowSideBetAmount(SideBetArea::SuperSevens, "$" + std::to_string(prize));
    ShowOutcome(SideBetArea::SuperSevens, SideBetOutcome::Won);
    PlayEffect("chips.wav");
    engine_.context_.Stats.SetSideBetStatAmount(prize);
    engine_.context_.Stats.UpdatePlayerStats(kStatsSuperSevensWin, false);
}

void SideBetDesk::HandleOverUnder() {
    RoundState& state = engine_.state_;
    if (state.SideBetAmount == 0 || overUnderSettled_) return;
    overUnderSettled_ = true;
    const std::int32_t amount = state.SideBetAmount;
    StatsRecorder& stats = engine_.context_.Stats;
    if (SideBetRules::OverUnderWins(openingTotal_, state.OverUnderChoice)) {
        ShowOutcome(SideBetArea::OverUnder, SideBetOutcome::Won);
        engine_.money_.CreditBalances(2 * amount);
        engine_.record_.SideBetPaid += 2 * amount;
        PlayEffect("chips.wav");
        stats.SetSideBetStatAmount(amount);
        stats.UpdatePlayerStats(kStatsOverUnderWin, false);
    } else {
        ShowOutcome(SideBetArea::OverUnder, SideBetOutcome::Lost);
        stats.SetSideBetStatAmount(amount);
        stats.UpdatePlayerStats(kStatsOverUnderLoss, false);
    }
    engine_.MediumPause();
}

void SideBetDesk::LoseSuperSevensAtDeal() {
    pairSettled_ = tripletSettled_ = true;
    ShowOutcome(SideBetArea::SuperSevens, SideBetOutcome::Lost);
    StatsRecorder& stats = engine_.context_.Stats;
    stats.SetSideBetStatAmount(engine_.state_.SideBetAmount);
    stats.UpdatePlayerStats(kStatsSuperSevensLoss, false);
}

void SideBetDesk::ShowSuperSevensLost() {
    tripletSettled_ = true;
    ShowOutcome(SideBetArea::SuperSevens, SideBetOutcome::Lost);
}

void SideBetDesk::ShowOutcome(SideBetArea area, SideBetOutcome outcome) {
    (area == SideBetArea::SuperSevens ? superSevensShown_ : overUnderShown_) = outcome;
    engine_.context_.ChipPictures.ShowSideBetOutcome(area, outcome);
}

void SideBetDesk::PlayEffect(const char* effect) {
    if (engine_.context_.Settings().Sounds == 1) engine_.context_.Audio().PlayEffect(effect);
}

}  // namespace fw
