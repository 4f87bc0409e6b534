/*
 * Runs the table's games and rounds. NewGame clears the table, brings the player's money to it and
 * greets the player. NewHand validates the bet, deals, settles Super Sevens and insurance at the
 * deal, and handles naturals. The player's buttons arrive through ActionButtonUp, and hits are
 * dealt here. Double down, split, surrender, the dealer's play, insurance and side bets go to the
 * StakeActions, DealerPlay, InsuranceDesk and SideBetDesk members, which call back through the
 * RoundFlow overrides. All of them share the RoundTable and its RoundState, whose HandInPlay,
 * BetCommitted and ChipsOnCircle flags decide which procedures act.
 */
#include "engine/RoundEngine.h"

#include "cards/PayInType.h"
#include "cards/ToughHands.h"
#include "core/AppError.h"
#include "core/Convert.h"
#include "core/Guarded.h"
#include "engine/DealerRules.h"
#include "engine/EngineLabels.h"
#include "engine/HouseRuleChecks.h"
#include "engine/SideBetRules.h"
#include "settings/HouseRuleValues.h"

namespace fw {

namespace {

constexpr std::int32_t kCardStep = 12;
// Passed to SavedStake and SavedBalance. 100 is also the stake and table balance when no player is
// selected.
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

// Members are built in declaration order: context_ and state_ refer into table_, which is declared
// first, and insurance_ is built before dealer_, which takes it.
RoundEngine::RoundEngine(const RoundContext& context)
    : table_(context),
      context_(table_.Context()),
      state_(table_.State()),
      insurance_(table_),
      sideBets_(table_),
      stakes_(table_, *this),
      dealer_(table_, *this, insurance_) {}

RoundEngine::~RoundEngine() = default;

// ---- Game start ----

void RoundEngine::NewGame() {
    Guarded(labels::kNewGame, [&] {
        // The skip flag lasts one call: it is read and cleared before anything can return.
        const bool skipPrompt = state_.SkipFinishPrompt;
        state_.SkipFinishPrompt = false;
        // A false result means the player chose to finish the hand in play, so the game is not
        // restarted.
        if (!AbandonRoundOrReturnBet(skipPrompt)) return;

        cDeck& shoe = table_.NewShoe();
        state_.GameStarted = true;
        state_.HandInPlay = false;
        state_.BetCommitted = false;
        state_.WinsCount = state_.LossesCount = state_.PushesCount = 0;
        state_.InsuranceTaken = false;
        state_.InsuranceBet = 0;
        insurance_.NewRound();
        table_.Bet().DrawInsuranceChips(0);

        ClearBettedChips();
        ResetFelt();
        context_.View().SetShufflePointMarkerVisible(true);
        ResetSideBetDisplay();
        state_.RoundDealt = false;
        context_.Character.PlaceBesideTable();

        // When no money can be brought, BringMoneyToTable has already set GameStarted to false,
        // and the new shoe is not initialised.
        if (!BringMoneyToTable()) return;
        const TableSettings& settings = context_.Settings();
        // The first bet and the bet restored by RemoveBetPlayed both start at the table minimum.
        state_.LastBet = state_.CurrentBet = settings.TableMin;
        UpdateBetLabel(state_.CurrentBet);

        shoe.Init(settings.NumDecks);
        shoe.PictureBox(CardSurface::Felt);
        table_.Labels().UpdateDecks(settings.NumDecks);

        table_.Stacks().Redraw();
        UpdateStatus("Bets Please...");
        ResetFelt();
        ClearHandTotals();
        UpdateWins();
        // The count display restarts at the counting system's start count for the new shoe.
        context_.Count.UpdateCurrentCount(std::to_string(context_.Cards.Counting.StartCount));
        Greet();
        if (settings.Music == 1) context_.Tunes.StartMusic();
    });
}

// In mid-hand, the player is asked only when a player is selected, no tour is running and the skip
// flag is off. Answering yes keeps the hand and returns false. Any other path returns true and
// abandons the hand's bets. Between rounds, the bets go back first.
bool RoundEngine::AbandonRoundOrReturnBet(bool skipPrompt) {
    if (state_.HandInPlay) {
        const bool touring = context_.Character.TourActive();
        if (context_.Account.HasPlayer() && !touring && !skipPrompt &&
            context_.Messages.AskYesNo(kFinishQuestion, "Attention")) {
            context_.View().Repaint();
            return false;
        }
        // The round is abandoned: the bets on the table are lost with it.
        return true;
    }
    // ReturnBetsBetweenRounds checks HandInPlay again, which is false here.
    ReturnBetsBetweenRounds();
    return true;
}

void RoundEngine::ReturnBetsBetweenRounds() {
    if (state_.HandInPlay) return;
    // The bet on the circle and the side bet each go back to the balances, and the player file is
    // updated after each one.
    if (state_.ChipsOnCircle) {
        RemoveBetPlayed();
        context_.Account.UpdatePlayerStats(kStatsNothing, false);
    }
    if (state_.SideBetAmount != 0) {
        table_.SideBets().ReturnSideBet();
        context_.Account.UpdatePlayerStats(kStatsBalances, false);
    }
}

// With a player, the stake is capped at the saved balance: a saved stake of 100 with a balance of
// 60 brings 60 to the table. Without a player, the stake and table balance are set to 100 and
// CurrentBalance is left as it was.
bool RoundEngine::BringMoneyToTable() {
    PlayerMoney& money = context_.Money;
    PlayerAccount& account = context_.Account;
    if (account.HasPlayer()) {
        std::int32_t stake = account.SavedStake(kDefaultStake);
        const std::int32_t balance = account.SavedBalance(kDefaultBalance);
        // A balance of zero or less makes the stake zero or less, which the next check refuses.
        if (balance < stake) stake = balance;
        money.CurrentStake = stake;
        money.CurrentBalance = balance;
        if (stake <= 0) {
            // Nothing to play with: the game does not start.
            context_.Messages.ShowMessage(kBrokenBank);
            state_.GameStarted = false;
            money.TableBalance = 0;
            table_.Stacks().Redraw();
            return false;
        }
        money.TableBalance = stake;
        gamblerName_ = account.PlayerName("None");
    } else {
        // A damaged player file takes priority over the notice about having no player.
        if (account.PlayerFileDamaged()) {
            TellPlayerFileProblem();
        } else if (!context_.Character.TourActive() && context_.Settings().NoCurrentPlayer) {
            context_.Messages.ShowNotice(kNoCurrentPlayer, kNoCurrentPlayerNotice);
            context_.View().Repaint();
        }
        money.CurrentStake = money.TableBalance = kDefaultStake;
        gamblerName_ = "None";
    }
    UpdateGambler(gamblerName_);
    return true;
}

void RoundEngine::ClearHandTotals() {
    context_.View().SetHandTotalVisible(false);
    context_.View().ShowHandTotal("");
}

void RoundEngine::TellPlayerFileProblem() {
    const std::string problem = context_.Account.UntoldPlayerFileProblem();
    if (problem.empty()) return;
    context_.Messages.Inform(problem, "Attention", PromptIcon::Warning);
    context_.View().Repaint();
}

void RoundEngine::Greet() {
    // The player is named only when one is selected and the saved name isn't "None".
    std::string text;
    if (context_.Account.HasPlayer() && gamblerName_ != "None")
        text = "Good Luck " + gamblerName_ + "." + "|Welcome, " + gamblerName_ + "!";
    else
        text = "Good Luck Playing " + context_.AppTitle + ".|Welcome to " + context_.AppTitle +
               ".|Good Luck!|Have Fun!";
    context_.Messages.ShowMessage(text, "Greet");
}

// ---- Felt, bet and end of round ----

void RoundEngine::ResetFelt() {
    Guarded(labels::kResetFelt, [&] {
        table_.ReplaceHands();
        // ChipsOnCircle follows what the circle actually shows once the hands are replaced.
        state_.ChipsOnCircle = table_.Bet().CircleShowsChips();
        state_.ArrowShown = false;
        context_.View().ClearFelt();
        // The chip area is cleared and the stacks redrawn only when cards have spilled onto it,
        // and the flag is then reset.
        if (context_.Cards.ChipAreaHasCards) {
            context_.View().ClearChipArea();
            table_.Stacks().DrawPlayersChips();
            context_.Cards.ChipAreaHasCards = false;
        }
    });
}

void RoundEngine::RemoveBetPlayed() {
    Guarded(labels::kRemoveBetPlayed, [&] {
        // Nothing happens with no chips on the circle or while the character is busy. In mid-hand
        // the bet is refused with a message.
        if (!state_.ChipsOnCircle) return;
        if (context_.Character.CharacterBusy()) return;
        if (state_.HandInPlay) {
            context_.Messages.ShowMessage(kPitBoss, "GetAttention");
            return;
        }
        // The chips' total goes back to the balances, and the bet label returns to the previous
        // round's bet.
        if (table_.Bet().BetChipsExist()) {
            table_.Balances().ReturnToBalances(table_.Bet().BetChips().TotalValue());
            state_.CurrentBet = state_.LastBet;
            UpdateBetLabel(state_.CurrentBet);
            ClearBettedChips();
            table_.Stacks().Redraw();
        }
        // Every hand's bet is zeroed, even when there were no chips to return.
        for (cHand& hand : table_.PlayerHands()) hand.Bet(0);
        context_.Account.UpdatePlayerStats(kStatsBalances, false);
    });
}

void RoundEngine::EndRound(bool keepBet) {
    // The cut card and side-bet areas are cleared even in mid-hand; only the bet handling waits
    // for the hand to end.
    context_.View().SetCutCardVisible(false);
    ResetSideBetDisplay();
    if (state_.HandInPlay) return;
    // Unless Let It Ride is on or the caller keeps the bet, the bet goes back to the player.
    if (context_.Settings().LetItRide != 1 && !keepBet) {
        RemoveBetPlayed();
        return;
    }
    // The chips left on the circle, winnings included, are the next round's bet, and the
    // bet label says so even when the bet was already set to them (a surrendered half).
    const std::int32_t onCircle = table_.Bet().BetChips().TotalValue();
    // A 10 bet that won 10 leaves 20 on the circle, so the next round's bet becomes 20.
    if (state_.ChipsOnCircle && onCircle > 0) {
        state_.CurrentBet = onCircle;
        UpdateBetLabel(onCircle);
    }
}

void RoundEngine::ClearBettedChips() {
    // Discarding the chips also uncommits the bet, so ValidateHand asks for a new one.
    table_.Bet().DiscardBetChips();
    state_.ChipsOnCircle = false;
    state_.BetCommitted = false;
}

void RoundEngine::ResetSideBetDisplay() {
    // Both side-bet areas go back to $0 and an open outcome, and the over/under mark is hidden.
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

void RoundEngine::UpdateStatus(const std::string& text) { table_.UpdateStatus(text); }
void RoundEngine::UpdateWins() { table_.UpdateWins(); }
void RoundEngine::UpdateCurrentBalance(std::int32_t amount) { table_.UpdateCurrentBalance(amount); }
void RoundEngine::UpdateBetLabel(std::int32_t amount) { table_.UpdateBetLabel(amount); }
void RoundEngine::UpdateGambler(const std::string& name) { table_.Labels().UpdateGambler(name); }

// ---- Round start ----

void RoundEngine::NewHand() {
    Guarded(labels::kNewHand, [&] {
        // A round needs a started game and a shoe. Without them the deal does nothing.
        if (!state_.GameStarted || !table_.Shoe()) return;
        table_.ReleaseReplacedHands();
        state_.InsuranceBet = 0;
        state_.LastBet = state_.CurrentBet;
        // Hand 1 is the opening hand, so a split's next hand takes slot 2.
        state_.NextHandSlot = 2;
        state_.ArrowShown = false;
        state_.HandInPlay = true;
        UpdateStatus("Playing...");
        ResetFelt();
        table_.CurrentHand(1);
        state_.RoundDealt = true;
        state_.RoundDoubled = false;
        state_.InsuranceTaken = false;
        insurance_.NewRound();
        sideBets_.NewRound();

        // The shuffle check runs before validation, so a refused bet still updates the shuffle
        // state.
        CheckShuffle();
        if (!ValidateHand()) {
            state_.HandInPlay = false;
            state_.BetCommitted = false;
            // Nothing is being played: the table still waits for a bet it can take.
            UpdateStatus("Bets Please...");
            UpdateWins();
            return;
        }
        table_.StartRound();
        // Failing to add the opening hand aborts the round with an AppError, which the Guarded
        // wrapper receives.
        if (!table_.PlayerHands().Add()) throw AppError(kObjectNotSet);
        const bool showTotals = context_.Settings().ShowHandTotals == 1;
        context_.View().SetHandTotalVisible(showTotals);
        table_.HandEvents().SetHandTotalsShown(showTotals);
        DealOpeningCards();
        sideBets_.RememberOpeningCards(SideBetRules::TwoCardTotal(table_.OpeningHand()));

        // The dealer's blackjack is known from the two dealt cards before any peek, so later steps
        // can settle against it.
        state_.DealerBlackjack = table_.DealerHand().SoftTotal() == 21;
        SettleSuperSevensAtDeal();
        const cCard& upCard = *table_.DealerHand().begin();
        // Insurance is offered only when the rule is on and the dealer's first card is an ace,
        // before the dealer peeks.
        if (context_.Settings().Insurance == 1 && IsAce(upCard)) insurance_.Offer();

        // Without a peek the insurance stays open past the deal, and PlayerNatural settles it when
        // the player has a natural.
        const bool peeked = DealerRules::DealerPeeks(context_.Settings().DealerPeeks, upCard);
        if (peeked) {
            if (state_.DealerBlackjack) {
                context_.Messages.ShowMessage("Dealer has BlackJack.");
                // An uninsured dealer blackjack ends the round at once, before the player's
                // natural is checked.
                if (!state_.InsuranceTaken) {
                    PlayOutDealerHand();
                    return;
                }
                // The blackjack was just announced, so insurance is settled without a second
                // message; it pays and keeps InsuranceTaken set.
                HandleInsurance(false);
            } else if (state_.InsuranceTaken) {
                context_.Messages.ShowMessage("Dealer does not have BlackJack.");
                // A lost insurance clears InsuranceTaken, so the round plays on normally.
                HandleInsurance(false);
            }
        }
        // A player's natural comes first. Otherwise a peeked, insured dealer blackjack still takes
        // the main bet.
        if (table_.OpeningHand().SoftTotal() == 21)
            PlayerNatural(peeked);
        else if (peeked && state_.InsuranceTaken && state_.DealerBlackjack)
            InsuredDealerBlackjack();
        UpdateWins();
    });
}

void RoundEngine::CheckShuffle() {
    cDeck& shoe = *table_.Shoe();
    const std::int32_t remaining = shoe.CardsRemaining();
    // A shuffle is pending once fewer cards remain than the shuffle point, or always when the
    // point is -1.
    shoe.ShufflePending(remaining < shoe.ShufflePoint() || shoe.ShufflePoint() == -1);
    // The cut card is shown only on the round where the remaining count equals the shuffle point
    // exactly.
    if (remaining == shoe.ShufflePoint()) {
        shoe.ShufflePending(true);
        context_.View().SetCutCardVisible(true);
    }
}

bool RoundEngine::ValidateHand() {
    return Guarded(labels::kValidateHand, [&]() -> bool {
        const TableSettings& settings = context_.Settings();
        Prompts& prompts = context_.Messages;
        const bool chipsExist = table_.Bet().BetChipsExist();
        const std::int32_t chipCount = table_.Bet().BetChips().Count();
        // The checks run in order, and only the first failure's message is shown. Broke means no
        // table balance with an empty chip collection on the circle.
        if (context_.Money.TableBalance <= 0 && chipsExist && chipCount == 0) {
            prompts.ShowMessage(kBroke);
            return false;
        }
        // A committed bet passes even without chips on the circle. Otherwise chips must exist, be
        // counted and show on the circle.
        if (!state_.BetCommitted && (!chipsExist || chipCount == 0 || !state_.ChipsOnCircle)) {
            UpdateStatus("Bets Please...");
            prompts.ShowMessage(kPlaceBet, "", chipsExist);
            return false;
        }
        // The bet is checked against the table maximum first, then the minimum.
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
        // Only an over/under side bet is limited: a 15 side bet on a 10 bet is refused.
        if (state_.SideBetAmount != 0 && settings.Sidebet == kOverUnderSideBet && state_.CurrentBet < state_.SideBetAmount) {
            prompts.ShowMessage(kSideBetTooLarge);
            return false;
        }
        return true;
    });
}

void RoundEngine::DealOpeningCards() {
    cHand& player = table_.OpeningHand();
    cHand& dealer = table_.DealerHand();
    // Tough hands deal two cards chosen by ChooseToughHand to the player. The dealer still draws
    // from the shoe.
    if (context_.Settings().ToughHands == 1) {
        const ToughHandCards names = ChooseToughHand(context_.Cards.Random);
        table_.DealNamedCard(player, names.First, 20, 170);
        table_.ShortPause();
        table_.DealCard(dealer, 95, 60, 1);
        table_.ShortPause();
        table_.DealNamedCard(player, names.Second, 32, 182);
        table_.ShortPause();
        table_.ShortPause();
        // Both deal orders go player, dealer, player, dealer; only the dealer's second card passes
        // 0 as the last argument.
        table_.DealCard(dealer, 125, 60, 0);
        table_.ShortPause();
        // In tough-hand mode the bet is set after the whole deal, and in the normal deal after the
        // first card.
        player.Bet(state_.CurrentBet);
        return;
    }
    // These positions match HitCurrentHand's step: the second card sits 12 right and 12 down from
    // the first.
    table_.DealCard(player, 20, 170, 1);
    player.Bet(state_.CurrentBet);
    table_.ShortPause();
    table_.DealCard(dealer, 95, 60, 1);
    table_.ShortPause();
    table_.DealCard(player, 32, 182, 1);
    table_.ShortPause();
    table_.ShortPause();
    table_.DealCard(dealer, 125, 60, 0);
    table_.ShortPause();
}

void RoundEngine::SettleSuperSevensAtDeal() {
    if (context_.Settings().Sidebet != kSuperSevensSideBet) return;
    // The first player card decides the Super Sevens bet at the deal: a 7 goes to the side-bet
    // desk, and anything else loses a placed side bet.
    if (table_.OpeningHand().begin()->Value == 7)
        SideBet_Handle();
    else if (state_.SideBetAmount != 0)
        sideBets_.LoseSuperSevensAtDeal();
}

void RoundEngine::PlayerNatural(bool peeked) {
    const TableSettings& settings = context_.Settings();
    UpdateStatus("BlackJack!");
    AnnounceNatural();
    context_.Account.UpdatePlayerStats(kStatsBlackJack, false);
    // The natural wins outright when the auto-win rule is on or the dealer has no blackjack. Only
    // the hole card is turned.
    if (settings.PlayerBlackJackAutoWin == 1 || !state_.DealerBlackjack) {
        UpdateStatus("Player Wins");
        table_.PayHand(1, true, HandOutcome::WonBlackjack);
        table_.LongPause();
        PlayOutDealerHand(true);
        ResetFelt();
        state_.HandInPlay = false;
        state_.BetCommitted = false;
        EndRound();
        return;
    }
    // A peeked deal has already settled insurance, so it is settled here only when there was no
    // peek.
    if (!peeked && state_.InsuranceTaken) HandleInsurance(false);
    UpdateStatus("Push");
    table_.PushHand(1);
    PlayOutDealerHand(true);
    ResetFelt();
    state_.HandInPlay = false;
    state_.BetCommitted = false;
    // The pushed bet stays on the circle as the next round's bet.
    EndRound(true);
}

// Only a character announces the natural: with none chosen, or none that could be
// loaded, no box interrupts the round to say what the status already shows.
void RoundEngine::AnnounceNatural() {
    const char* animation = NaturalAnimation(context_.Settings().AgentChar);
    if (!animation || !context_.Character.CurrentCharacter()) return;
    context_.Messages.ShowMessage("Player has BlackJack!", animation);
}

void RoundEngine::InsuredDealerBlackjack() {
    UpdateStatus("Dealer Wins");
    // Any insurance was already paid at the deal; here only the main bet is lost.
    table_.CollectHand(1, kPayInLost, HandOutcome::Lost);
    PlayOutDealerHand(true);
    ResetFelt();
    state_.HandInPlay = false;
    state_.BetCommitted = false;
    EndRound();
}

// ---- The player's turn ----

void RoundEngine::ActionButtonUp(std::int16_t button, std::int16_t modifier) {
    Guarded(labels::kActionButtonUp, [&] {
        // The modifier sets SkipNextCheck on every button, even one ignored because the character
        // is busy.
        state_.SkipNextCheck = modifier != 0;
        if (context_.Character.CharacterBusy()) return;
        // Hit is accepted between rounds, where DealToPlayer starts a new hand. The other buttons
        // act only in mid-hand.
        if (button == kButtonHit) return DealToPlayer();
        if (!state_.HandInPlay) return;
        switch (button) {
            case kButtonStand: Stand(); break;
            case kButtonDoubleDown: DoubleDown(); break;
            case kButtonSplit: Split(); break;
            case kButtonSurrender: Surrender(); break;
            default: break;
        }
    });
}

bool RoundEngine::PlayApproved(const char* play) {
    // Outside training mode every play is approved without asking the checker.
    if (!context_.Settings().TrainingMode) return true;
    return context_.Checker.CheckPlay(play);
}

bool RoundEngine::ConsumeSkipNextCheck() {
    const bool skip = state_.SkipNextCheck;
    state_.SkipNextCheck = false;
    return skip;
}

const cCard* RoundEngine::DealerUpCard() const {
    const cHand& dealer = table_.DealerHand();
    // The dealer's first card is the face-up one. An empty hand gives null.
    return dealer.Count() > 0 ? &*dealer.begin() : nullptr;
}

void RoundEngine::DealToPlayer() {
    Guarded(labels::kDealToPlayer, [&] {
        if (!state_.GameStarted) return;
        // Between rounds, a hit deals a new round instead of a card.
        if (!state_.HandInPlay) return NewHand();
        HitCurrentHand();
    });
}

void RoundEngine::HitInRound(bool engineDeal) {
    Guarded(labels::kDealToPlayer, [&] {
        if (!state_.HandInPlay) return;
        // The caller's EngineDeal is restored afterwards, because this call can nest: a hit
        // reaching 21 moves on and deals the next hand's card inside the outer hit.
        const bool saved = state_.EngineDeal;
        state_.EngineDeal = engineDeal;
        HitCurrentHand();
        state_.EngineDeal = saved;
    });
}

void RoundEngine::DealNextHandSecondCard() { HitInRound(true); }

void RoundEngine::HitCurrentHand() {
    if (!PlayApproved("H")) return;
    cHand* hand = table_.CurrentPlayerHand();
    if (!hand || hand->Count() == 0) return;
    const HouseRuleChecks checks(context_.Settings(), table_.PlayerHands(), *hand);
    // Refusing a draw to a split ace sets FirstChoiceBlocked. The message is shown only when the
    // player asked for the card, not when the engine deals it.
    if (checks.DrawToSplitAceRefused()) {
        state_.FirstChoiceBlocked = true;
        if (!state_.EngineDeal) context_.Messages.ShowMessage(checks.DrawToSplitAceMessage());
        return;
    }
    ResumePlayingStatus();
    const cCard& last = *(hand->end() - 1);
    // Each new card is placed 12 right and 12 down from the last one: a card at (32, 182) puts the
    // next at (44, 194).
    const std::int32_t x = last.CurX + kCardStep, y = last.CurY + kCardStep;
    table_.DealCard(*hand, x, y, 1);
    if (state_.SideBetAmount != 0 && context_.Settings().Sidebet == kSuperSevensSideBet) SuperSevensThirdCard(*hand);

    // A six-card hand of 21 or less wins before any 21 check. This applies only when the
    // SixCardPlayerWin rule is on.
    if (context_.Settings().SixCardPlayerWin == 1 && hand->Count() == 6 && hand->HardTotal() <= 21) {
        SixCardWin();
    } else if (hand->SoftTotal() == 21) {
        table_.LongPause();
        MoveOn(true);
    } else if (hand->HardTotal() > 21) {
        PlayerBusts();
    } else if (hand->HardTotal() == 21) {
        table_.LongPause();
        MoveOn(false);
    }
    UpdateWins();
}

void RoundEngine::ResumePlayingStatus() {
    // The lost-insurance status is replaced once the player plays on. Any other status is left as
    // it is.
    if (table_.Labels().Status() == kLostInsuranceStatus) UpdateStatus("Playing...");
}

void RoundEngine::SuperSevensThirdCard(const cHand& hand) {
    // The third card counts only with a single hand. Any other hit with a Super Sevens bet shows
    // the bet lost.
    if (table_.PlayerHands().Count() == 1 && hand.Count() == 3 && (hand.begin() + 2)->Value == 7)
        SideBet_Handle();
    else
        sideBets_.ShowSuperSevensLost();
}

void RoundEngine::MoveOn(bool dealNextHand) {
    // Hands are numbered from 1. With two hands, standing on hand 1 moves to hand 2, and standing
    // on hand 2 finishes the round.
    if (table_.PlayerHands().Count() == 1 || table_.CurrentHand() >= table_.PlayerHands().Count()) {
        FinishAfterLastHand();
        return;
    }
    table_.CurrentHand(table_.CurrentHand() + 1);
    ShowHandArrow();
    // The next hand is dealt its second card only when asked; SixCardWin and PlayerBusts advance
    // without this.
    if (dealNextHand) DealNextHandSecondCard();
}

void RoundEngine::FinishAfterLastHand() {
    // The dealer draws only when some unsettled hand is still 21 or under. Otherwise the hole card
    // is only turned.
    if (AnyHandAwaitsDealer())
        PlayOutDealerHand();
    else
        FinishWithoutDealerDraw();
}

void RoundEngine::FinishWithoutDealerDraw() {
    PlayOutDealerHand(true);
    state_.HandInPlay = false;
    state_.BetCommitted = false;
    table_.LongPause();
    ResetFelt();
    EndRound();
}

bool RoundEngine::AnyHandAwaitsDealer() const {
    const cHands& hands = table_.PlayerHands();
    for (std::int32_t i = 1; i <= hands.Count(); ++i)
        if (!table_.Settled(i) && hands.Item(i)->Total() <= 21) return true;
    return false;
}

void RoundEngine::SettleBust(std::int32_t index) {
    // A bust against a dealer blackjack uses the table's blackjack pay-in for that hand; otherwise
    // the bet is simply lost.
    table_.CollectHand(index, state_.DealerBlackjack ? table_.DealerBlackjackPayIn(index) : kPayInLost, HandOutcome::Busted);
}

void RoundEngine::PlayerBusts() {
    UpdateStatus("Player Busts");
    const std::int32_t index = table_.CurrentHand();
    SettleBust(index);
    if (table_.PlayerHands().Count() == 1 || index >= table_.PlayerHands().Count()) {
        FinishAfterLastHand();
        return;
    }
    // The nested hit can end the round, so the arrow is drawn only if StillPlaying reports the
    // round captured before it.
    const std::uint64_t round = table_.RoundNumber();
    table_.CurrentHand(index + 1);
    table_.LongPause();
    HitInRound(false);
    if (table_.StillPlaying(round)) ShowHandArrow();
}

void RoundEngine::SixCardWin() {
    const std::int32_t index = table_.CurrentHand();
    UpdateStatus("Player Wins");
    table_.PayHand(index, false, HandOutcome::SixCardWin);
    // A six-card win that isn't the last hand advances without dealing the next hand's second
    // card.
    if (table_.PlayerHands().Count() > 1 && index < table_.PlayerHands().Count()) {
        table_.CurrentHand(index + 1);
        ShowHandArrow();
        return;
    }
    table_.LongPause();
    FinishAfterLastHand();
    // The win status is set again, after the finishing steps have run.
    UpdateStatus("Player Wins");
}

void RoundEngine::Stand() {
    Guarded(labels::kStand, [&] {
        if (!state_.HandInPlay) return;
        if (!PlayApproved("S")) return;
        // Standing moves on and deals the next split hand's second card.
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
        const cHand* hand = table_.CurrentPlayerHand();
        // The arrow points at the first card of the current hand, and any error while drawing it
        // is ignored.
        if (hand && hand->Count() > 0) context_.View().DrawHandArrow(hand->begin()->CurX, hand->begin()->CurY);
    });
}

// ---- Dealer, insurance and side bets ----

void RoundEngine::PlayOutDealerHand(bool revealOnly) { dealer_.PlayOut(revealOnly); }
void RoundEngine::HandleInsurance(bool announce) { insurance_.Handle(announce); }
void RoundEngine::InsurancePayOut() { insurance_.PayOut(); }
void RoundEngine::LoseInsurance() { insurance_.Lose(); }
void RoundEngine::SideBet_Handle() { sideBets_.Handle(); }

void RoundEngine::AbandonRound() {
    Guarded(labels::kResetFelt, [&] {
        // The round is dropped without settling. The bet and insurance chips are discarded rather
        // than returned.
        state_.HandInPlay = false;
        state_.BetCommitted = false;
        state_.InsuranceTaken = false;
        state_.InsuranceBet = 0;
        insurance_.NewRound();
        table_.Bet().DrawInsuranceChips(0);
        ClearBettedChips();
        ResetSideBetDisplay();
        context_.View().SetCutCardVisible(false);
        ResetFelt();
        // The status is reset only in a started game.
        if (state_.GameStarted) UpdateStatus("Bets Please...");
    });
}

}  // namespace fw
