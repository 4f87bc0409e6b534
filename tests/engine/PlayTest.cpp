/*
 * Drives the round engine through whole rounds by pressing its action buttons, then checks what
 * each play leaves behind: cards and image calls, hand outcomes in settlement order, the table
 * balance, the chips on the circle, the status and wins labels, statistics events and the prompts
 * shown. Each test builds its own EngineTable, changes house settings before Start, and stacks the
 * shoe through Deal. The stacked cards go out player, dealer, player, dealer, then in order to
 * whoever draws next, so the card string decides every total below. With $10 bets the table starts
 * at 100, which is why one bet leaves 90.
 */
#include <gtest/gtest.h>

#include "engine/EngineTable.h"

namespace fw::test {
namespace {

// Presses one button per letter: H is 1, S is 2, D is 3, P is 4, and any other letter (R in these
// tests) falls through to 5, the surrender button.
void Play(EngineTable& table, const std::string& plays) {
    for (char p : plays) {
        const std::int16_t button = p == 'H' ? 1 : p == 'S' ? 2 : p == 'D' ? 3 : p == 'P' ? 4 : 5;
        // Modifier 0: a modifier of 1 would set the engine's skip-next-check flag instead.
        table.engine->ActionButtonUp(button, 0);
    }
}

// Hands appear in the order the engine settled them, not by hand number, so a hand that busts
// early comes first.
std::vector<HandOutcome> Outcomes(const EngineTable& table) {
    std::vector<HandOutcome> out;
    for (const HandResult& r : table.engine->LastRound().Hands) out.push_back(r.Outcome);
    return out;
}

// An engine built straight from the context has no game yet, so DealToPlayer neither deals nor
// draws an image. After Start and a bet, the Hit button deals the round instead of hitting,
// leaving the hand with its two dealt cards.
TEST(HitTest, DoesNothingBeforeAGameAndDealsWhenNoRoundIsInPlay) {
    EngineTable table;
    RoundEngine idle(table.Context());
    idle.DealToPlayer();
    EXPECT_FALSE(idle.State().HandInPlay);
    EXPECT_TRUE(table.images.draws.empty());

    table.Start();
    table.Stack("T 9 7 8");
    table.Bet(10);
    table.engine->ActionButtonUp(1, 0);
    EXPECT_TRUE(table.state().HandInPlay);
    EXPECT_EQ(table.Hand(1).Count(), 2);
}

// The player holds 2 and 3 against the dealer's T and 7; two hits add 4 and 5 for 14, and the
// third adds K for 24. The bust ends the round at once: 10 lost, a 0 - 1 - 0 label, and the dealer
// draws nothing, so the last image call is the hole card turning.
TEST(HitTest, DrawsBelowAndRightOfTheLastCardUntilTheHandBusts) {
    EngineTable table;
    table.Start();
    table.Deal(10, "2 T 3 7 | 4 5 K");
    Play(table, "HH");
    EXPECT_EQ(table.Hand(1).Count(), 4);
    EXPECT_EQ(table.images.draws.back().x, 56);
    EXPECT_EQ(table.images.draws.back().y, 206);
    Play(table, "H");
    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_EQ(table.view.status, "Player Busts");
    EXPECT_EQ(table.TableBalance(), 90);
    EXPECT_EQ(table.view.wins, "0 - 1 - 0");
    EXPECT_EQ(table.images.draws.back().call, "DrawCard") << "the dealer only turns the hole card";
}

// Dealer A up and 6 in the hole is soft 17; the player stands on T, 8. With the rule the dealer
// takes the 2 for 19, without it the dealer stays on 17.
TEST(DealerDrawTest, HitsSoft17OnlyWhenTheHouseDoes) {
    for (int hitSoft17 : {0, 1}) {
        EngineTable table;
        table.settings.HitSoft17 = static_cast<std::int16_t>(hitSoft17);
        table.Start();
        table.Deal(10, "T A 8 6 | 2");
        Play(table, "S");
        EXPECT_EQ(table.engine->LastRound().DealerTotal, hitSoft17 ? 19 : 17);
    }
}

TEST(DealerDrawTest, DrawsOnAHardSixteenWithAnAceAndStandsOnHard17) {
    EngineTable table;
    table.Start();
    table.Deal(10, "T A 8 5 | T 4");
    Play(table, "S");
    // Dealer A and 5 is soft 16 and draws the T; that makes A, 5, T a hard 16, so the 4 comes too,
    // for 20.
    EXPECT_EQ(table.engine->LastRound().DealerTotal, 20) << "ace, 5, 10 is hard 16: one more card";
}

// With four splits allowed, each split gives hand 1 a new card: three more 8s keep the pair alive,
// and the fourth split gets the 3. Five hands at 10 leave 50 on the table.
TEST(SplitTest, SplitsToFiveHandsWithBustsAnd21sBetween) {
    EngineTable table;
    table.settings.NumSplits = 4;
    table.Start();
    table.Deal(10, "8 T 8 7 | 8 8 8 3 K 5 K 3 Q 2 9");
    Play(table, "PPPP");
    ASSERT_EQ(table.engine->PlayerHands().Count(), 5);
    EXPECT_EQ(table.TableBalance(), 50);
    EXPECT_EQ(table.Hand(2).begin()->CurX, 120);
    EXPECT_EQ(table.Hand(3).begin()->CurX, 285);
    EXPECT_EQ(table.Hand(4).begin()->CurX, 385);
    EXPECT_EQ(table.Hand(5).begin()->CurX, 485);
    Play(table, "H");  // hand 1: 8, 3, K is hard 21: play passes on without a card
    EXPECT_EQ(table.engine->CurrentHand(), 2);
    EXPECT_EQ(table.Hand(2).Count(), 1);
    EXPECT_EQ(table.view.arrowX, 120);
    Play(table, "HH");  // hand 2: 8, 5, K busts: hand 3 gets its second card at once
    EXPECT_EQ(table.engine->CurrentHand(), 3);
    EXPECT_EQ(table.Hand(3).Count(), 2);
    EXPECT_EQ(table.Hand(2).Bet(), 0) << "the busted hand is settled at once";
    Play(table, "H");   // hand 3: 8, 3, Q is 21
    Play(table, "HS");  // hand 4: 8, 2 stands on 10
    Play(table, "S");   // hand 5: 8, 9 stands on 17 against the dealer's 17
    EXPECT_FALSE(table.state().HandInPlay);
    // The busted hand 2 is settled first. Then hands 1 and 3 at 21 beat the dealer's T, 7; hand 4
    // at 10 loses; hand 5 at 17 pushes.
    EXPECT_EQ(Outcomes(table), (std::vector<HandOutcome>{HandOutcome::Busted, HandOutcome::Won, HandOutcome::Won,
                                                         HandOutcome::Lost, HandOutcome::Pushed}));
    // 50 left, plus 20 and 20 for the wins and 10 back for the push, comes to 100.
    EXPECT_EQ(table.TableBalance(), 100) << "two wins of 20, one push of 10";
    EXPECT_EQ(table.view.wins, "2 - 2 - 1");
    EXPECT_EQ(table.stats.HandsAdded(), 5);
    EXPECT_EQ(table.stats.Count(kStatsLoss), 2);
    EXPECT_EQ(table.OnCircle(), 0) << "a push among several hands goes back with the rest";
}

// Player 8, 8 against dealer 6 up, T in the hole; three splits take 8, 8 and 2, for four hands.
// The dealer's 16 draws the K and busts, but the two busted hands stay lost.
TEST(SplitTest, BustedHandsAreNotPaidWhenTheDealerBusts) {
    EngineTable table;
    table.Start();
    table.Deal(10, "8 6 8 T | 8 8 2 K 6 K 5 9 3 9 K");
    Play(table, "PPP");
    ASSERT_EQ(table.engine->PlayerHands().Count(), 4);
    Play(table, "HS");  // 8, 2, K = 20
    Play(table, "H");   // 8, 6, K busts
    Play(table, "H");   // 8, 5, 9 busts
    Play(table, "D");   // 8, 3 doubled with a 9
    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_EQ(table.view.status, "Dealer Busts");
    // 100 less four stakes of 10 and the doubling 10 leaves 50; hand 1 wins 20 and the doubled
    // hand 40, for 110.
    EXPECT_EQ(table.TableBalance(), 110) << "stakes 50, paid 20 + 40";
    EXPECT_EQ(table.stats.Count(kStatsLoss), 2);
    EXPECT_EQ(table.stats.Count(kStatsWin), 2);
}

// Each ace takes one card and play ends: A, 5 is 16 and A, 9 is 20, against the dealer's T, 7. 80
// after the two stakes, plus 20 for the win, is 100.
TEST(SplitTest, SplitAcesTakeOneCardEachAndTheDealerPlays) {
    EngineTable table;
    table.Start();
    table.Deal(10, "A T A 7 | 5 9");
    Play(table, "P");
    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_EQ(Outcomes(table), (std::vector<HandOutcome>{HandOutcome::Lost, HandOutcome::Won}));
    EXPECT_EQ(table.TableBalance(), 100);
    EXPECT_TRUE(table.errors.reports.empty());
}

// K and Q are not a pair by rank, but the house splits by value; hand 1 is then K with the 9.
TEST(SplitTest, KingAndQueenSplitByValue) {
    EngineTable table;
    table.Start();
    table.Deal(10, "K 9 Q 8 | 9 8");
    Play(table, "P");
    EXPECT_EQ(table.engine->PlayerHands().Count(), 2);
    EXPECT_EQ(table.Hand(1).HardTotal(), 19);
}

// Bet 60 leaves 40 on the table, too little for the split's 60, so the player is asked to top up
// and says yes.
TEST(SplitTest, TopsUpFromTheBankWhenThePlayerAgrees) {
    EngineTable table;
    table.UsePlayerFile("Ann", 1000, 100);
    table.Start();
    table.prompts.answers = {true};
    table.Deal(60, "8 T 8 7 | 3");
    Play(table, "P");
    EXPECT_EQ(table.prompts.said.back().text,
              "You don't have enough money to split this hand.\r\nDo you want to take another 100 from your Bank "
              "Account?");
    EXPECT_EQ(table.engine->PlayerHands().Count(), 2);
    EXPECT_EQ(table.TableBalance(), 40) << "the table balance is set to the stake, then the split takes 60";
    // The bank counts what lies on the table too: 1000 less the bet of 60 and the split's 60 is
    // 880.
    EXPECT_EQ(table.money.CurrentBalance, 880);
}

// Ann's bank of 35 is all on the table, so after a bet of 25 only 10 is left to double with. 6, 5
// and the 9 make 20 against 17: the 35 staked comes back twice, 70.
TEST(DoubleTest, DoublesForWhatIsLeftWithoutATopUp) {
    EngineTable table;
    table.UsePlayerFile("Ann", 35, 35);
    table.Start();
    table.Deal(25, "6 T 5 7 | 9");
    ASSERT_EQ(table.TableBalance(), 10);
    Play(table, "D");
    EXPECT_EQ(table.engine->LastRound().Hands.at(0).Staked, 35);
    EXPECT_EQ(table.view.status, "Player Wins");
    EXPECT_EQ(table.TableBalance(), 70);
}

// Bet 90 leaves 10; the player accepts 100 more, so the double is the full 90 and the hand stakes
// 180. 6, 5, 2 is 13 against 17 and loses: 1000 - 180 = 820.
TEST(DoubleTest, TopsUpToTheStake) {
    EngineTable table;
    table.UsePlayerFile("Ann", 1000, 100);
    table.Start();
    table.prompts.answers = {true};
    table.Deal(90, "6 T 5 7 | 2");
    Play(table, "D");
    EXPECT_EQ(table.prompts.said.back().text,
              "You don't have enough money to Double Down the full amount on this hand.\r\nDo you want to take "
              "another 100 from your Bank Account?");
    EXPECT_EQ(table.engine->LastRound().Hands.at(0).Staked, 180);
    EXPECT_EQ(table.money.CurrentBalance, 820);
}

// Hand 1 is 8, 5 doubled with the K for 23 and busts. Hand 2 then gets the 9 at once and stands on
// 17, a push with the dealer's 17. 100 - 10 - 10 - 10 + 10 = 80.
TEST(DoubleTest, ABustOnAnEarlierHandIsSettledAndPlayMovesOn) {
    EngineTable table;
    table.Start();
    table.Deal(10, "8 T 8 7 | 5 K 9");
    Play(table, "PD");
    EXPECT_TRUE(table.state().HandInPlay);
    EXPECT_EQ(table.engine->CurrentHand(), 2);
    EXPECT_EQ(table.Hand(2).Count(), 2);
    Play(table, "S");
    EXPECT_EQ(Outcomes(table), (std::vector<HandOutcome>{HandOutcome::Busted, HandOutcome::Pushed}));
    EXPECT_EQ(table.TableBalance(), 80);
}

// 8, 5 doubled with the K is 23: both the bet and the doubling 10 are lost.
TEST(DoubleTest, ABustOnTheOnlyHandIsCountedAsALossOnTheTable) {
    EngineTable table;
    table.Start();
    table.Deal(10, "8 T 5 7 | K");
    Play(table, "D");
    EXPECT_EQ(table.view.status, "Player Busts");
    EXPECT_EQ(table.view.wins, TableLabels::WinsText(0, 1, 0));
    EXPECT_EQ(table.TableBalance(), 80);
}

// 5, 6 doubled with the 7 is 18, a push with the dealer's T, 8. Without let-it-ride the 20 goes
// back to the table; with it, the 20 stays on the circle as the next bet.
TEST(DoubleTest, ADoubledPushGoesBackUnlessTheBetRides) {
    for (int letItRide : {0, 1}) {
        EngineTable table;
        table.settings.LetItRide = static_cast<std::int16_t>(letItRide);
        table.Start();
        table.Deal(10, "5 T 6 8 | 7");
        Play(table, "D");
        EXPECT_EQ(table.view.status, "Push");
        EXPECT_EQ(table.OnCircle(), letItRide ? 20 : 0);
        EXPECT_EQ(table.TableBalance(), letItRide ? 80 : 100);
        EXPECT_EQ(table.state().CurrentBet, letItRide ? 20 : 10);
    }
}

// With no peek the dealer's T up and A hole show only when the player's turn ends. The hand loses
// to the blackjack, but only its first 10: the table ends at 90, not 80.
TEST(DoubleTest, AnUnpeekedBlackjackTakesOnlyTheStakeBeforeDoubling) {
    EngineTable table;
    table.settings.DealerPeeks = 0;
    table.Start();
    table.Deal(10, "6 T 5 A | 2");
    Play(table, "D");
    EXPECT_EQ(Outcomes(table), std::vector<HandOutcome>{HandOutcome::LostToDealerBlackjack});
    EXPECT_EQ(table.TableBalance(), 90);
}

// Hands of 17 and 18 stand; the dealer's unpeeked T, A blackjack then takes hand 1's stake and
// returns hand 2's.
TEST(DoubleTest, UnpeekedBlackjackReturnsTheSplitHandsStakes) {
    EngineTable table;
    table.settings.DealerPeeks = 0;
    table.Start();
    table.Deal(10, "8 T 8 A | 9 T");
    Play(table, "PSS");
    EXPECT_EQ(table.TableBalance(), 90) << "hand 1 loses its 10, hand 2 gets its 10 back";
}

// Half of 15 is 7.5, which rounds to the even 8; 85 left after the bet plus 8 back is 93. The
// round counts as both a surrender and a loss.
TEST(SurrenderTest, GivesUpHalfTheBetRoundedToEven) {
    EngineTable table;
    table.Start();
    table.Deal(15, "T T 6 7");
    Play(table, "R");
    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_EQ(table.view.status, "Surrendered");
    EXPECT_EQ(table.TableBalance(), 93);
    EXPECT_EQ(table.state().CurrentBet, 15) << "the bet goes back to the last bet";
    EXPECT_EQ(table.view.bet, "Bet: $15");
    EXPECT_EQ(table.stats.Count(kStatsSurrender), 1);
    EXPECT_EQ(table.stats.Count(kStatsLoss), 1);
    EXPECT_EQ(table.images.draws.back().faceUp, 1) << "the hole card is turned";
}

// With let-it-ride the 8 returned stays on the circle instead of going to the table, and the next
// NewHand deals on that 8.
TEST(SurrenderTest, WithLetItRideTheHalfIsTheNextBet) {
    EngineTable table;
    table.settings.LetItRide = 1;
    table.Start();
    table.Deal(15, "T T 6 7");
    Play(table, "R");
    EXPECT_EQ(table.OnCircle(), 8);
    EXPECT_EQ(table.state().CurrentBet, 8);
    EXPECT_EQ(table.view.bet, "Bet: $8") << "the label shows what lies on the circle";
    EXPECT_EQ(table.TableBalance(), 85);
    table.Stack("T 9 7 8");
    table.engine->NewHand();
    EXPECT_TRUE(table.state().HandInPlay);
    EXPECT_EQ(table.Hand(1).Bet(), 8);
}

// A win on 20 leaves 40 riding, then a surrender on 40 leaves 20 on the circle, and the bet label
// follows it.
TEST(SurrenderTest, WithLetItRideAfterAWinTheLabelFollowsTheHalf) {
    EngineTable table;
    table.settings.LetItRide = 1;
    table.Start();
    table.Deal(20, "T T 9 8");
    Play(table, "S");
    ASSERT_EQ(table.view.bet, "Bet: $40");
    table.Stack("T T 6 7");
    table.engine->DealToPlayer();
    Play(table, "R");
    EXPECT_EQ(table.OnCircle(), 20);
    EXPECT_EQ(table.view.bet, "Bet: $20");
}

// 2, 2 and four hits of 2, 3, 2, 3 make six cards at 14; the hand wins even money at once, 90 + 20
// = 110.
TEST(SixCardTest, SixCardsWinAtOnceAndTheDealerOnlyTurnsTheHoleCard) {
    EngineTable table;
    table.settings.SixCardPlayerWin = 1;
    table.Start();
    table.Deal(10, "2 T 2 5 | 2 3 2 3");
    Play(table, "HHHH");
    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_EQ(table.view.status, "Player Wins");
    EXPECT_EQ(table.TableBalance(), 110);
    EXPECT_EQ(Outcomes(table), std::vector<HandOutcome>{HandOutcome::SixCardWin});
    EXPECT_EQ(table.images.draws.size(), 9u) << "four dealt, four drawn, the hole card turned";
}

// Five cards make 15 and the K makes 25; the six-card rule does not save a bust.
TEST(SixCardTest, ASixthCardOver21IsABust) {
    EngineTable table;
    table.settings.SixCardPlayerWin = 1;
    table.Start();
    table.Deal(10, "3 T 3 5 | 3 3 3 K");
    Play(table, "HHHH");
    EXPECT_EQ(table.view.status, "Player Busts");
    EXPECT_EQ(table.TableBalance(), 90);
}

// With one split the second pair of 2s cannot be split again; hand 1 is 2, 2 plus 3, 2, 2, 3, six
// cards at 14. Play moves to hand 2 without dealing it a card; it takes the 9 for 11 and loses to
// 17.
TEST(SixCardTest, ASplitHandOfSixCardsIsPaidAndPlayMovesOn) {
    EngineTable table;
    table.settings.SixCardPlayerWin = 1;
    table.settings.NumSplits = 1;
    table.Start();
    table.Deal(10, "2 T 2 7 | 2 3 2 2 3 | 9");
    Play(table, "PHHHH");
    EXPECT_TRUE(table.state().HandInPlay);
    EXPECT_EQ(table.engine->CurrentHand(), 2);
    EXPECT_EQ(table.Hand(2).Count(), 1) << "no card is dealt to the next hand";
    Play(table, "HS");
    EXPECT_EQ(Outcomes(table), (std::vector<HandOutcome>{HandOutcome::SixCardWin, HandOutcome::Lost}));
    EXPECT_EQ(table.TableBalance(), 100);
    EXPECT_EQ(table.view.wins, "1 - 1 - 0");
}

// The win on 10 leaves 20 riding while the table stays at 90. A second win rides 40.
// RemoveBetPlayed moves that 40 to the table, 130, and the bet returns to the 20 this round was
// played with.
TEST(LetItRideTest, TheWinningsRideAsTheNextBet) {
    EngineTable table;
    table.settings.LetItRide = 1;
    table.Start();
    table.Deal(10, "T T 9 8");
    Play(table, "S");
    EXPECT_EQ(table.OnCircle(), 20);
    EXPECT_EQ(table.state().CurrentBet, 20);
    EXPECT_EQ(table.view.bet, "Bet: $20");
    EXPECT_EQ(table.TableBalance(), 90);
    table.Stack("T T 9 8");
    table.engine->DealToPlayer();
    EXPECT_EQ(table.Hand(1).Bet(), 20);
    Play(table, "S");
    EXPECT_EQ(table.OnCircle(), 40);
    EXPECT_EQ(table.TableBalance(), 90);
    table.engine->RemoveBetPlayed();
    EXPECT_EQ(table.TableBalance(), 130);
    EXPECT_EQ(table.state().CurrentBet, 20) << "the last round's bet";
}

// The bank drops by the 20 bet to 999970, so the 40 returned would reach 1000010. It stops at
// 1000000, so only 30 reaches the table, and the player is told about the $10 once.
TEST(MoneyLimitTest, AWinNearTheLimitPaysUpToItAndSaysSoOnce) {
    EngineTable table;
    table.UsePlayerFile("Ann", 999990, 100);
    table.Start();
    table.Deal(20, "T T 9 8");
    ASSERT_EQ(table.money.CurrentBalance, 999970);
    Play(table, "S");  // 19 against 18: the bet and its winnings come back off the circle
    EXPECT_EQ(table.money.CurrentBalance, 1000000);
    EXPECT_EQ(table.TableBalance(), 110);
    EXPECT_EQ(table.PlayerKey("CurrentBalance"), "1000000");
    EXPECT_EQ(table.PlayerKey("BalanceHigh"), "1000000");
    int told = 0;
    for (const auto& said : table.prompts.said)
        told += said.text ==
                "Your balance has reached the bank's limit of $1,000,000, so $10 of this payout could "
                "not be paid.";
    EXPECT_EQ(told, 1);

    // At the limit, the next win is not told of again.
    table.Deal(20, "T T 9 8");
    Play(table, "S");
    EXPECT_EQ(table.money.CurrentBalance, 1000000);
    EXPECT_EQ(table.TableBalance(), 110);
    int informs = 0;
    for (const auto& said : table.prompts.said) informs += said.kind == "inform";
    EXPECT_EQ(informs, 1);
    EXPECT_TRUE(table.errors.reports.empty());
}

// Raising the side bet takes 5, so the table shows 85; ReturnBetsBetweenRounds brings back both
// the bet and the side bet, and the player file is written.
TEST(RemoveBetTest, BetweenRoundsTheBetAndTheSideBetGoBackToThePlayersFile) {
    EngineTable table;
    table.settings.Sidebet = 3;
    table.UsePlayerFile("Ann", 1000, 100);
    table.Start();
    table.Bet(10);
    table.engine->SideBets().RaiseSideBet();
    ASSERT_EQ(table.TableBalance(), 85);
    table.engine->ReturnBetsBetweenRounds();
    EXPECT_EQ(table.TableBalance(), 100);
    EXPECT_EQ(table.OnCircle(), 0);
    EXPECT_EQ(table.state().SideBetAmount, 0);
    EXPECT_EQ(table.PlayerKey("CurrentBalance"), "1000");
}

// With a hand in play the call returns nothing and shows no prompt.
TEST(RemoveBetTest, InMidHandNothingGoesBack) {
    EngineTable table;
    table.Start();
    table.Deal(10, "T T 9 8");
    const std::size_t said = table.prompts.said.size();
    table.engine->ReturnBetsBetweenRounds();
    EXPECT_EQ(table.TableBalance(), 90);
    EXPECT_EQ(table.prompts.said.size(), said) << "no word from the pit boss";
}

// The refusal message carries two texts separated by "|", and its extra field asks for attention;
// the bet stays in play.
TEST(RemoveBetTest, IsRefusedDuringARound) {
    EngineTable table;
    table.Start();
    table.Deal(10, "T T 9 8");
    table.engine->RemoveBetPlayed();
    EXPECT_EQ(table.prompts.said.back().text,
              "The Pit Boss doesn't like it if you try to remove your bet while a hand is in play.|"
              "You can't remove your bet while you're playing a hand.");
    EXPECT_EQ(table.prompts.said.back().extra, "GetAttention");
    EXPECT_EQ(table.TableBalance(), 90);
}

}  // namespace
}  // namespace fw::test
