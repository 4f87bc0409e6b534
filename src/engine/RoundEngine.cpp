#include "engine/RoundEngine.h"

#include "cards/ToughHands.h"
#include "core/AppError.h"
#include "core/Convert.h"
#include "core/Guarded.h"
#include "engine/DealerRules.h"
#include "engine/EngineLabels.h"
#include "engine/HouseRuleChecks.h"
#include "engine/SideBetRules.h"
#include "players/PlayerFile.h"
#include "settings/CIniManager.h"

namespace fw {

namespace {

constexpr std::int16_t kSuperSevens = 2;
constexpr std::int16_t kOverUnder = 3;
constexpr std::int32_t kCardStep = 12;
constexpr std::int32_t kDefaultStake = 100;
constexpr std::int32_t kDefaultBalance = 1000;
constexpr int kNoCurrentPlayerNotice = 5;

const std::string kFinishQuestion =
    "If you don't finish playing this hand you will lose all bets on the table.\r\n"
    "Do you want to finish this hand?";
const std::string kBrokenBank =
    "Sorry, You have broken your bank.  You must deposit more money before you can continue.";
const std::string kNoCurrentPlayer =
    "You don't have a current Player selected. \r\n"
    "Selecting a Player will allow you to keep track of your playing statistics. \r\n"
    "If you'd like to create or select a Player you can do so from the File \\ Bank && Players menu. ";
const std::string kPitBoss =
    "The Pit Boss doesn't like it if you try to remove your bet while a hand is in play.|"
    "You can't remove your bet while you're playing a hand.";
const std::string kBroke =
    "Looks like you're out of money.  Please start a new game.|Sorry, you're broke.  Please start a new game.|"
    "Sorry Buddy, you need to start a new game.";
const std::string kPlaceBet = "Please place your bet by clicking the Red $ sign.";
const std::string kSideBetTooLarge = "Your side bet can't be greater than your regular bet.";

// The animation that suits the character for the player's blackjack; none without one.
const char* NaturalAnimation(std::int16_t agentChar) {
    switch (agentChar) {
        case 1: return "Announce";
        case 2:
        case 3: return "Congratulate";
        case 4: return "Congratulate_2";
        default: return nullptr;
    }
}

bool IsAce(const cCard& card) { return card.Name == "Ace"; }

}  // namespace

RoundEngine::RoundEngine(const RoundContext& context)
    : context_(context),
      labels_(context_.View(), context_.Texts),
      money_(context_.Money, context_.Stats, labels_),
      chips_(context_, state_, labels_, money_),
      handEvents_(context_, state_, chips_, labels_),
      insurance_(*this),
      sideBets_(*this),
      stakes_(*this),
      dealer_(*this),
      playerHands_(std::make_unique<cHands>(&handEvents_)),
      dealerHand_(std::make_unique<cHand>(&handEvents_)) {
    BindHands();
}

RoundEngine::~RoundEngine() {
    context_.Cards.PlayerHands = nullptr;
    context_.Cards.DealerHand = nullptr;
    context_.Cards.TableShoe = nullptr;
}

void RoundEngine::BindHands() {
    context_.Cards.PlayerHands = playerHands_.get();
    context_.Cards.DealerHand = dealerHand_.get();
    context_.Cards.TableShoe = tableShoe_.get();
}

// ---- Game start ----

void RoundEngine::NewGame() {
    Guarded(labels::kNewGame, [&] {
        const bool skipPrompt = state_.SkipFinishPrompt;
        state_.SkipFinishPrompt = false;
        if (!AbandonRoundOrReturnBet(skipPrompt)) return;

        tableShoe_ = std::make_unique<cDeck>(context_.Cards);
        BindHands();
        state_.GameStarted = true;
        state_.HandInPlay = false;
        state_.BetCommitted = false;
        state_.WinsCount = state_.LossesCount = state_.PushesCount = 0;
        state_.InsuranceTaken = false;
        state_.InsuranceBet = 0;
        insurance_.NewRound();
        chips_.DrawInsuranceChips(0);

        ClearBettedChips();
        ResetFelt();
        context_.View().SetShufflePointMarkerVisible(true);
        ResetSideBetDisplay();
        state_.RoundDealt = false;
        if (context_.Hooks.PlaceCharacter) context_.Hooks.PlaceCharacter();

        if (!BringMoneyToTable()) return;
        const TableSettings& settings = context_.Settings();
        state_.LastBet = state_.CurrentBet = settings.TableMin;
        UpdateBetLabel(state_.CurrentBet);

        tableShoe_->Init(settings.NumDecks);
        tableShoe_->PictureBox(CardSurface::Felt);
        labels_.UpdateDecks(settings.NumDecks);

        chips_.CreatePlayersChips();
        chips_.DrawPlayersChips();
        UpdateStatus("Bets Please...");
        ResetFelt();
        UpdateWins();
        if (context_.Cards.UpdateCurrentCount) context_.Cards.UpdateCurrentCount();
        Greet();
        if (settings.Music == 1 && context_.Hooks.StartMusic) context_.Hooks.StartMusic();
    });
}

bool RoundEngine::AbandonRoundOrReturnBet(bool skipPrompt) {
    if (state_.HandInPlay) {
        const bool touring = context_.Hooks.TourActive && context_.Hooks.TourActive();
        if (context_.HasGamblerFile() && !touring && !skipPrompt &&
            context_.Messages.AskYesNo(kFinishQuestion, "Attention")) {
            context_.View().Repaint();
            return false;
        }
        // The round is abandoned: the bets on the table are lost with it.
        return true;
    }
    ReturnBetsBetweenRounds();
    return true;
}

void RoundEngine::ReturnBetsBetweenRounds() {
    if (state_.HandInPlay) return;
    if (state_.ChipsOnCircle) {
        RemoveBetPlayed();
        context_.Stats.UpdatePlayerStats(kStatsNothing, false);
    }
    if (state_.SideBetAmount != 0) {
        chips_.ReturnSideBet();
        context_.Stats.UpdatePlayerStats(kStatsBalances, false);
    }
}

bool RoundEngine::BringMoneyToTable() {
    PlayerMoney& money = context_.Money;
    if (context_.HasGamblerFile()) {
        const PlayerFile file(context_.CurrentGamblerFile());
        std::int32_t stake = file.CurrentStake(kDefaultStake);
        const std::int32_t balance = file.CurrentBalance(kDefaultBalance);
        if (balance < stake) stake = balance;
        money.CurrentStake = stake;
        money.CurrentBalance = balance;
        if (stake <= 0) {
            // Nothing to play with: the game does not start.
            context_.Messages.ShowMessage(kBrokenBank);
            state_.GameStarted = false;
            money.TableBalance = 0;
            chips_.CreatePlayersChips();
            chips_.DrawPlayersChips();
            return false;
        }
        money.TableBalance = stake;
        gamblerName_ = file.Name("None");
    } else {
        const bool touring = context_.Hooks.TourActive && context_.Hooks.TourActive();
        if (!touring && context_.Settings().NoCurrentPlayer) {
            context_.Messages.ShowNotice(kNoCurrentPlayer, kNoCurrentPlayerNotice);
            context_.View().Repaint();
        }
        money.CurrentStake = money.TableBalance = kDefaultStake;
        gamblerName_ = "None";
    }
    UpdateGambler(gamblerName_);
    return true;
}

void RoundEngine::Greet() {
    std::string text;
    if (context_.HasGamblerFile() && gamblerName_ != "None")
        text = "Good Luck " + gamblerName_ + "." + "|Welcome, " + gamblerName_ + "!";
    else
        text = "Good Luck Playing " + context_.AppTitle + ".|Welcome to " + context_.AppTitle +
               ".|Good Luck!|Have Fun!";
    context_.Messages.ShowMessage(text, "Greet");
}

// ---- Felt, bet and end of round ----

void RoundEngine::ResetFelt() {
    Guarded(labels::kResetFelt, [&] {
        // Hands that never held a card are as good as new ones.
        if (playerHands_->Count() > 0) {
            retiredHands_.push_back(std::move(playerHands_));
            playerHands_ = std::make_unique<cHands>(&handEvents_);
        }
        if (dealerHand_->Count() > 0) {
            retiredDealerHands_.push_back(std::move(dealerHand_));
            dealerHand_ = std::make_unique<cHand>(&handEvents_);
        }
        BindHands();
        settled_.clear();
        state_.ChipsOnCircle = chips_.CircleShowsChips();
        state_.ArrowShown = false;
        context_.View().ClearFelt();
        if (context_.Cards.ChipAreaHasCards) {
            context_.View().ClearChipArea();
            chips_.DrawPlayersChips();
            context_.Cards.ChipAreaHasCards = false;
        }
    });
}

void RoundEngine::RemoveBetPlayed() {
    Guarded(labels::kRemoveBetPlayed, [&] {
        if (!state_.ChipsOnCircle) return;
        if (context_.Hooks.CharacterBusy && context_.Hooks.CharacterBusy()) return;
        if (state_.HandInPlay) {
            context_.Messages.ShowMessage(kPitBoss, "GetAttention");
            return;
        }
        if (chips_.BetChipsExist()) {
            money_.ReturnToBalances(chips_.BetChips().TotalValue());
            state_.CurrentBet = state_.LastBet;
            UpdateBetLabel(state_.CurrentBet);
            ClearBettedChips();
            chips_.CreatePlayersChips();
            chips_.DrawPlayersChips();
        }
        for (cHand& hand : *playerHands_) hand.Bet(0);
        context_.Stats.UpdatePlayerStats(kStatsBalances, false);
    });
}

void RoundEngine::EndRound(bool keepBet) {
    context_.View().SetCutCardVisible(false);
    ResetSideBetDisplay();
    if (state_.HandInPlay) return;
    if (context_.Settings().LetItRide != 1 && !keepBet) {
        RemoveBetPlayed();
        return;
    }
    // The chips left on the circle, winnings included, are the next round's bet.
    const std::int32_t onCircle = chips_.BetChips().TotalValue();
    if (state_.ChipsOnCircle && onCircle > 0 && onCircle != state_.CurrentBet) {
        state_.CurrentBet = onCircle;
        UpdateBetLabel(onCircle);
    }
}

void RoundEngine::ClearBettedChips() {
    chips_.DiscardBetChips();
    state_.ChipsOnCircle = false;
    state_.BetCommitted = false;
}

void RoundEngine::ResetSideBetDisplay() {
    state_.SideBetAmount = 0;
    state_.OverUnderMarkShown = false;
    ChipView& pictures = context_.ChipPictures;
    pictures.ShowOverUnderMark(state_.OverUnderChoice, false);
    pictures.ShowSideBetAmount(SideBetArea::OverUnder, "$0");
    pictures.ShowSideBetAmount(SideBetArea::SuperSevens, "$0");
    pictures.ShowSideBetOutcome(SideBetArea::OverUnder, SideBetOutcome::Open);
    pictures.ShowSideBetOutcome(SideBetArea::SuperSevens, SideBetOutcome::Open);
}

// ---- Labels ----

void RoundEngine::UpdateStatus(const std::string& text) { labels_.UpdateStatus(text); }
void RoundEngine::UpdateWins() { labels_.UpdateWins(state_.WinsCount, state_.LossesCount, state_.PushesCount); }
void RoundEngine::UpdateCurrentBalance(std::int32_t amount) { labels_.UpdateCurrentBalance(amount); }
void RoundEngine::UpdateBetLabel(std::int32_t amount) { labels_.UpdateBetLabel(amount); }
void RoundEngine::UpdateGambler(const std::string& name) { labels_.UpdateGambler(name); }

// ---- Round start ----

void RoundEngine::NewHand() {
    Guarded(labels::kNewHand, [&] {
        if (!state_.GameStarted || !tableShoe_) return;
        retiredHands_.clear();
        retiredDealerHands_.clear();
        state_.InsuranceBet = 0;
        state_.LastBet = state_.CurrentBet;
        state_.NextHandSlot = 2;
        state_.ArrowShown = false;
        state_.HandInPlay = true;
        UpdateStatus("Playing...");
        ResetFelt();
        context_.Cards.CurrentHand = 1;
        state_.RoundDealt = true;
        state_.RoundDoubled = false;
        state_.InsuranceTaken = false;
        insurance_.NewRound();
        sideBets_.NewRound();

        CheckShuffle();
        if (!ValidateHand()) {
            state_.HandInPlay = false;
            state_.BetCommitted = false;
            // Nothing is being played: the table still waits for a bet it can take.
            UpdateStatus("Bets Please...");
            UpdateWins();
            return;
        }
        ++round_;
        record_ = RoundRecord{};
        if (!playerHands_->Add()) throw AppError(kObjectNotSet);
        settled_.assign(1, false);
        const bool showTotals = context_.Settings().ShowHandTotals == 1;
        context_.View().SetHandTotalVisible(showTotals);
        handEvents_.SetHandTotalsShown(showTotals);
        DealOpeningCards();
        sideBets_.RememberOpeningCards(SideBetRules::TwoCardTotal(OpeningHand()));

        state_.DealerBlackjack = dealerHand_->SoftTotal() == 21;
        SettleSuperSevensAtDeal();
        const cCard& upCard = *dealerHand_->begin();
        if (context_.Settings().Insurance == 1 && IsAce(upCard)) insurance_.Offer();

        const bool peeked = DealerRules::DealerPeeks(context_.Settings().DealerPeeks, upCard);
        if (peeked) {
            if (state_.DealerBlackjack) {
                context_.Messages.ShowMessage("Dealer has BlackJack.");
                if (!state_.InsuranceTaken) {
                    PlayOutDealerHand();
                    return;
                }
                HandleInsurance(false);
            } else if (state_.InsuranceTaken) {
                context_.Messages.ShowMessage("Dealer does not have BlackJack.");
                HandleInsurance(false);
            }
        }
        if (OpeningHand().SoftTotal() == 21)
            PlayerNatural(peeked);
        else if (peeked && state_.InsuranceTaken && state_.DealerBlackjack)
            InsuredDealerBlackjack();
        UpdateWins();
    });
}

void RoundEngine::CheckShuffle() {
    TableCardsContext& cards = context_.Cards;
    const std::int32_t remaining = tableShoe_->CardsRemaining();
    cards.ShufflePending = remaining < cards.ShufflePoint || cards.ShufflePoint == -1;
    if (remaining == cards.ShufflePoint) {
        cards.ShufflePending = true;
        context_.View().SetCutCardVisible(true);
    }
}

bool RoundEngine::ValidateHand() {
    return Guarded(labels::kValidateHand, [&]() -> bool {
        const TableSettings& settings = context_.Settings();
        Prompts& prompts = context_.Messages;
        const bool chipsExist = chips_.BetChipsExist();
        const std::int32_t chipCount = chips_.BetChips().Count();
        if (context_.Money.TableBalance <= 0 && chipsExist && chipCount == 0) {
            prompts.ShowMessage(kBroke);
            return false;
        }
        if (!state_.BetCommitted && (!chipsExist || chipCount == 0 || !state_.ChipsOnCircle)) {
            UpdateStatus("Bets Please...");
            prompts.ShowMessage(kPlaceBet, "", chipsExist);
            return false;
        }
        if (state_.CurrentBet > settings.TableMax) {
            prompts.ShowMessage("The maximum bet at this table is " + FormatCurrency(context_.Texts, settings.TableMax) +
                                    ". Please decrease your bet.",
                                "", true);
            return false;
        }
        if (state_.CurrentBet < settings.TableMin) {
            prompts.ShowMessage("The minimum bet at this table is " + FormatCurrency(context_.Texts, settings.TableMin) +
                                    ". Please increase your bet.",
                                "", true);
            return false;
        }
        if (state_.SideBetAmount != 0 && settings.Sidebet == kOverUnder && state_.CurrentBet < state_.SideBetAmount) {
            prompts.ShowMessage(kSideBetTooLarge);
            return false;
        }
        return true;
    });
}

void RoundEngine::DealCard(cHand& hand, std::int32_t x, std::int32_t y, std::int16_t faceUp) {
    std::optional<cCard> card = tableShoe_->Deal(x, y, faceUp);
    if (!card) throw AppError(kObjectNotSet);
    hand.Add(*card);
}

void RoundEngine::DealNamedCard(cHand& hand, const std::string& name, std::int32_t x, std::int32_t y) {
    std::optional<cCard> card = tableShoe_->DealSpecific(name, x, y, 1);
    if (!card) throw AppError(kObjectNotSet);
    hand.Add(*card);
}

void RoundEngine::DealOpeningCards() {
    cHand& player = OpeningHand();
    cHand& dealer = *dealerHand_;
    if (context_.Settings().ToughHands == 1) {
        const ToughHandCards names = ChooseToughHand(context_.Cards.Random);
        DealNamedCard(player, names.First, 20, 170);
        ShortPause();
        DealCard(dealer, 95, 60, 1);
        ShortPause();
        DealNamedCard(player, names.Second, 32, 182);
        ShortPause();
        ShortPause();
        DealCard(dealer, 125, 60, 0);
        ShortPause();
        player.Bet(state_.CurrentBet);
        return;
    }
    DealCard(player, 20, 170, 1);
    player.Bet(state_.CurrentBet);
    ShortPause();
    DealCard(dealer, 95, 60, 1);
    ShortPause();
    DealCard(player, 32, 182, 1);
    ShortPause();
    ShortPause();
    DealCard(dealer, 125, 60, 0);
    ShortPause();
}

void RoundEngine::SettleSuperSevensAtDeal() {
    if (context_.Settings().Sidebet != kSuperSevens) return;
    if (OpeningHand().begin()->Value == 7)
        SideBet_Handle();
    else if (state_.SideBetAmount != 0)
        sideBets_.LoseSuperSevensAtDeal();
}

void RoundEngine::PlayerNatural(bool peeked) {
    const TableSettings& settings = context_.Settings();
    UpdateStatus("BlackJack!");
    if (const char* animation = NaturalAnimation(settings.AgentChar))
        context_.Messages.ShowMessage("Player has BlackJack!", animation);
    context_.Stats.UpdatePlayerStats(kStatsBlackJack, false);
    if (settings.PlayerBlackJackAutoWin == 1 || !state_.DealerBlackjack) {
        UpdateStatus("Player Wins");
        PayHand(1, true, HandOutcome::WonBlackjack);
        LongPause();
        PlayOutDealerHand(true, true);
        ResetFelt();
        state_.HandInPlay = false;
        state_.BetCommitted = false;
        EndRound();
        return;
    }
    if (!peeked && state_.InsuranceTaken) HandleInsurance(false);
    UpdateStatus("Push");
    PushHand(1);
    PlayOutDealerHand(true, true);
    ResetFelt();
    state_.HandInPlay = false;
    state_.BetCommitted = false;
    // The pushed bet stays on the circle as the next round's bet.
    EndRound(true);
}

void RoundEngine::InsuredDealerBlackjack() {
    UpdateStatus("Dealer Wins");
    CollectHand(1, 1, HandOutcome::Lost);
    PlayOutDealerHand(true, true);
    ResetFelt();
    state_.HandInPlay = false;
    state_.BetCommitted = false;
    EndRound();
}

// ---- The player's turn ----

void RoundEngine::ActionButtonUp(std::int16_t button, std::int16_t modifier) {
    Guarded(labels::kActionButtonUp, [&] {
        state_.SkipNextCheck = modifier != 0;
        if (context_.Hooks.CharacterBusy && context_.Hooks.CharacterBusy()) return;
        if (button == 1) return DealToPlayer();
        if (!state_.HandInPlay) return;
        switch (button) {
            case 2: Stand(); break;
            case 3: DoubleDown(); break;
            case 4: Split(); break;
            case 5: Surrender(); break;
            default: break;
        }
    });
}

bool RoundEngine::PlayApproved(const char* play) {
    if (!context_.Settings().TrainingMode || !context_.Hooks.CheckPlay) return true;
    return context_.Hooks.CheckPlay(play);
}

cHand* RoundEngine::CurrentPlayerHand() { return playerHands_->Item(context_.Cards.CurrentHand); }

void RoundEngine::DealToPlayer() {
    Guarded(labels::kDealToPlayer, [&] {
        if (!state_.GameStarted) return;
        if (!state_.HandInPlay) return NewHand();
        HitCurrentHand();
    });
}

void RoundEngine::HitInRound(bool engineDeal) {
    Guarded(labels::kDealToPlayer, [&] {
        if (!state_.HandInPlay) return;
        const bool saved = state_.EngineDeal;
        state_.EngineDeal = engineDeal;
        HitCurrentHand();
        state_.EngineDeal = saved;
    });
}

void RoundEngine::DealNextHandSecondCard() { HitInRound(true); }

void RoundEngine::HitCurrentHand() {
    if (!PlayApproved("H")) return;
    cHand* hand = CurrentPlayerHand();
    if (!hand || hand->Count() == 0) return;
    const HouseRuleChecks checks(context_.Settings(), *playerHands_, *hand);
    if (checks.DrawToSplitAceRefused()) {
        state_.FirstChoiceBlocked = true;
        if (!state_.EngineDeal) context_.Messages.ShowMessage(checks.DrawToSplitAceMessage());
        return;
    }
    const cCard& last = *(hand->end() - 1);
    const std::int32_t x = last.CurX + kCardStep, y = last.CurY + kCardStep;
    DealCard(*hand, x, y, 1);
    if (state_.SideBetAmount != 0 && context_.Settings().Sidebet == kSuperSevens) SuperSevensThirdCard(*hand);

    if (context_.Settings().SixCardPlayerWin == 1 && hand->Count() == 6 && hand->HardTotal() <= 21) {
        SixCardWin();
    } else if (hand->SoftTotal() == 21) {
        LongPause();
        MoveOn(true);
    } else if (hand->HardTotal() > 21) {
        PlayerBusts();
    } else if (hand->HardTotal() == 21) {
        LongPause();
        MoveOn(false);
    }
    UpdateWins();
}

void RoundEngine::SuperSevensThirdCard(const cHand& hand) {
    if (playerHands_->Count() == 1 && hand.Count() == 3 && (hand.begin() + 2)->Value == 7)
        SideBet_Handle();
    else
        sideBets_.ShowSuperSevensLost();
}

void RoundEngine::MoveOn(bool dealNextHand) {
    if (playerHands_->Count() == 1 || context_.Cards.CurrentHand >= playerHands_->Count()) {
        FinishAfterLastHand();
        return;
    }
    ++context_.Cards.CurrentHand;
    ShowHandArrow();
    if (dealNextHand) DealNextHandSecondCard();
}

void RoundEngine::FinishAfterLastHand() {
    if (AnyHandAwaitsDealer())
        PlayOutDealerHand();
    else
        FinishWithoutDealerDraw();
}

void RoundEngine::FinishWithoutDealerDraw() {
    PlayOutDealerHand(true);
    state_.HandInPlay = false;
    state_.BetCommitted = false;
    LongPause();
    ResetFelt();
    EndRound();
}

bool RoundEngine::AnyHandAwaitsDealer() const {
    for (std::int32_t i = 1; i <= playerHands_->Count(); ++i)
        if (!Settled(i) && playerHands_->Item(i)->Total() <= 21) return true;
    return false;
}

std::int16_t RoundEngine::DealerBlackjackPayIn(std::int32_t index) const {
    // Only the opening stake is lost to a dealer blackjack the dealer did not peek at.
    if (index > 1) return 4;
    return playerHands_->Item(1)->DoubleDown() ? 3 : 1;
}

void RoundEngine::SettleBust(std::int32_t index) {
    CollectHand(index, state_.DealerBlackjack ? DealerBlackjackPayIn(index) : 1, HandOutcome::Busted);
}

void RoundEngine::PlayerBusts() {
    UpdateStatus("Player Busts");
    const std::int32_t index = context_.Cards.CurrentHand;
    SettleBust(index);
    if (playerHands_->Count() == 1 || index >= playerHands_->Count()) {
        FinishAfterLastHand();
        return;
    }
    const std::uint64_t round = round_;
    ++context_.Cards.CurrentHand;
    LongPause();
    HitInRound(false);
    if (StillPlaying(round)) ShowHandArrow();
}

void RoundEngine::SixCardWin() {
    const std::int32_t index = context_.Cards.CurrentHand;
    UpdateStatus("Player Wins");
    PayHand(index, false, HandOutcome::SixCardWin);
    if (playerHands_->Count() > 1 && index < playerHands_->Count()) {
        ++context_.Cards.CurrentHand;
        ShowHandArrow();
        return;
    }
    LongPause();
    FinishAfterLastHand();
    UpdateStatus("Player Wins");
}

void RoundEngine::Stand() {
    Guarded(labels::kStand, [&] {
        if (!state_.HandInPlay) return;
        if (!PlayApproved("S")) return;
        MoveOn(true);
    });
}

void RoundEngine::DoubleDown() { stakes_.DoubleDown(); }
void RoundEngine::Split() { stakes_.Split(); }
void RoundEngine::Surrender() { stakes_.Surrender(); }

void RoundEngine::ShowHandArrow() {
    IgnoringErrors([&] {
        context_.View().Repaint();
        state_.ArrowShown = true;
        const cHand* hand = CurrentPlayerHand();
        if (hand && hand->Count() > 0) context_.View().DrawHandArrow(hand->begin()->CurX, hand->begin()->CurY);
    });
}

// ---- Dealer, insurance and side bets ----

void RoundEngine::PlayOutDealerHand(bool revealOnly, bool insuranceDone) { dealer_.PlayOut(revealOnly, insuranceDone); }
void RoundEngine::HandleInsurance(bool announce) { insurance_.Handle(announce); }
void RoundEngine::InsurancePayOut() { insurance_.PayOut(); }
void RoundEngine::LoseInsurance() { insurance_.Lose(); }
void RoundEngine::SideBet_Handle() { sideBets_.Handle(); }

void RoundEngine::TurnHoleCard() {
    if (dealerHand_->Count() < 2) return;
    cCard& hole = *(dealerHand_->begin() + 1);
    PlaySound("cardflip.wav");
    context_.Cards.Images.SetCardStatus(hole.Absolute, 1);
    const bool wasFaceUp = hole.FACEUP != 0;
    hole.FACEUP = -1;
    context_.Cards.Images.DrawCard(CardSurface::Felt, hole.Absolute, hole.CurX, hole.CurY);
    handEvents_.RefreshHandTotalsIfShown();
    if (wasFaceUp) return;
    // A hole card is counted once, when it is first turned.
    context_.Cards.Counting.RunningCount += hole.Count;
    if (tableShoe_ && context_.Cards.UpdateCurrentCount) context_.Cards.UpdateCurrentCount();
}

// ---- Small helpers ----

bool RoundEngine::Settled(std::int32_t index) const {
    return index >= 1 && static_cast<std::size_t>(index) <= settled_.size() && settled_[static_cast<std::size_t>(index - 1)];
}

void RoundEngine::PayHand(std::int32_t index, bool blackjack, HandOutcome outcome) {
    cHand& hand = *playerHands_->Item(index);
    const std::int32_t staked = hand.Bet();
    hand.Payout(blackjack);
    ++state_.WinsCount;
    RecordSettlement(index, outcome, staked);
    UpdateWins();
}

void RoundEngine::CollectHand(std::int32_t index, std::int16_t payInType, HandOutcome outcome) {
    cHand& hand = *playerHands_->Item(index);
    const std::int32_t staked = hand.Bet();
    hand.PayIn(payInType);
    ++state_.LossesCount;
    RecordSettlement(index, outcome, staked);
    UpdateWins();
}

void RoundEngine::PushHand(std::int32_t index) {
    context_.Stats.UpdatePlayerStats(kStatsPush, false);
    ++state_.PushesCount;
    RecordSettlement(index, HandOutcome::Pushed, playerHands_->Item(index)->Bet());
    UpdateWins();
}

void RoundEngine::RecordSettlement(std::int32_t index, HandOutcome outcome, std::int32_t staked) {
    const cHand& hand = *playerHands_->Item(index);
    record_.Hands.push_back({index, outcome, staked, hand.Bet(), hand.Total(), hand.Count()});
    if (settled_.size() < static_cast<std::size_t>(index)) settled_.resize(static_cast<std::size_t>(index), false);
    settled_[static_cast<std::size_t>(index - 1)] = true;
}

void RoundEngine::Refuse(const std::string& message) {
    state_.FirstChoiceBlocked = true;
    context_.Messages.ShowMessage(message);
}

void RoundEngine::PlaySound(const char* effect) {
    if (context_.Settings().Sounds == 1) context_.Audio().PlayEffect(effect);
}

void RoundEngine::LongPause() { context_.Waits.Wait(context_.Settings().DealDelayLong); }
void RoundEngine::MediumPause() { context_.Waits.Wait(context_.Settings().DealDelayMedium); }
void RoundEngine::ShortPause() { context_.Waits.Wait(context_.Settings().DealDelayShort); }

}  // namespace fw
