/*
 * Tests how a game and a round begin. NewGame is checked for the stake it brings from the player's
 * bank, for its greetings and notices, and for abandoning a round in play, which asks first unless
 * the bank window or a tour skips the question. The deal is checked for its refusals over bets,
 * table limits and money, then for how naturals, insurance and the dealer's peek settle, with the
 * status, statistics and money each leaves. EngineTable holds the settings, stacked shoe, recorded
 * prompts and views that each test reads back, and prompts.answers queues the replies to questions
 * asked during a call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/cDeck.h"
#include "doubles/RecordingCharacter.h"
#include "engine/EngineTable.h"

namespace fw::test {
namespace {

TEST(NewGameTest, BringsTheStakeAndGreetsThePlayerByName) {
    EngineTable table;
    // UsePlayerFile takes a name, a bank balance and a stake; here the bank holds 60 against a
    // stake of 100.
    table.UsePlayerFile("Ann", 60, 100);
    table.Start();
    EXPECT_TRUE(table.state().GameStarted);
    EXPECT_EQ(table.money.CurrentStake, 60) << "a balance below the stake brings only the balance";
    EXPECT_EQ(table.TableBalance(), 60);
    EXPECT_EQ(table.money.CurrentBalance, 60);
    EXPECT_EQ(table.view.gambler, "Ann");
    EXPECT_EQ(table.view.bet, "Bet: $5");
    EXPECT_EQ(table.view.decks, "6 Decks");
    EXPECT_EQ(table.view.wins, "0 - 0 - 0");
    EXPECT_EQ(table.view.status, "Bets Please...");
    // The chip view shows the same 60 the table holds.
    EXPECT_EQ(table.chipView.playersTotal, 60);
    ASSERT_FALSE(table.prompts.said.empty());
    // The greeting with the player's name is the last prompt, compared whole with all its
    // pipe-joined parts, and uses the "Greet" animation.
    EXPECT_EQ(table.prompts.said.back().text, "Good Luck Ann.|Welcome, Ann!");
    EXPECT_EQ(table.prompts.said.back().extra, "Greet");
}

TEST(NewGameTest, ABrokenBankStartsNoGame) {
    EngineTable table;
    // A bank of 0 cannot supply any stake.
    table.UsePlayerFile("Ann", 0, 100);
    table.Start();
    EXPECT_TRUE(table.Said("Sorry, You have broken your bank.  You must deposit more money before you can continue."));
    EXPECT_FALSE(table.state().GameStarted);
    // With no game started, a deal request does nothing and reports no error.
    table.engine->DealToPlayer();
    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_TRUE(table.errors.reports.empty());
}

TEST(NewGameTest, WithoutAPlayerTheTableGetsOneHundredAndTheNotice) {
    EngineTable table;
    // With no player the table gets 100 and the gambler shows "None"; one deck makes the label
    // singular, against "6 Decks" by default.
    table.settings.NoCurrentPlayer = true;
    table.settings.NumDecks = 1;
    table.Start();
    EXPECT_EQ(table.TableBalance(), 100);
    EXPECT_EQ(table.view.gambler, "None");
    EXPECT_EQ(table.view.decks, "1 Deck");
    ASSERT_GE(table.prompts.said.size(), 2u);
    // The no-player notice comes first, the greeting last.
    EXPECT_EQ(table.prompts.said[0].kind, "notice");
    EXPECT_EQ(table.prompts.said[0].messageId, 5);
    EXPECT_EQ(table.prompts.said[0].text,
              "You don't have a current Player selected. \r\n"
              "Selecting a Player will allow you to keep track of your playing statistics. \r\n"
              "If you'd like to create or select a Player you can do so from the File \\ Bank && Players menu. ");
    EXPECT_EQ(table.prompts.said.back().text, "Good Luck Playing Feltwise.|Welcome to Feltwise.|Good Luck!|Have Fun!");
}

TEST(NewGameTest, ADamagedPlayerFileIsToldOnceAndTheTablePlaysWithoutThePlayer) {
    EngineTable table;
    table.settings.NoCurrentPlayer = true;
    // A damaged file replaces the no-player notice with an "inform" prompt carrying the problem
    // text.
    table.stats.fileDamaged = true;
    table.stats.fileProblem = "The file of the player Ann is damaged";
    table.Start();
    EXPECT_TRUE(table.state().GameStarted);
    EXPECT_EQ(table.TableBalance(), 100);
    EXPECT_EQ(table.view.gambler, "None");
    ASSERT_GE(table.prompts.said.size(), 2u);
    EXPECT_EQ(table.prompts.said[0].kind, "inform");
    EXPECT_EQ(table.prompts.said[0].text, "The file of the player Ann is damaged");
    EXPECT_EQ(table.prompts.said[0].extra, "Attention");
    for (const auto& said : table.prompts.said)
        EXPECT_NE(said.kind, "notice") << "not also told there is no player";

    // A second NewGame must not repeat the damage message, so the player is told only once.
    table.prompts.said.clear();
    table.engine->NewGame();
    EXPECT_TRUE(table.state().GameStarted);
    for (const auto& said : table.prompts.said) EXPECT_NE(said.kind, "inform");
    EXPECT_TRUE(table.errors.reports.empty());
}

TEST(NewGameTest, AbandoningARoundAsksFirstAndLosesItsBets) {
    EngineTable table;
    table.UsePlayerFile("Ann", 1000, 100);
    table.Start();
    table.Deal(10, "T 9 7 8");
    ASSERT_TRUE(table.state().HandInPlay);
    // Answering yes to finishing keeps the round and its bet.
    table.prompts.answers = {true};  // finish the hand
    table.engine->NewGame();
    EXPECT_TRUE(table.state().HandInPlay);
    EXPECT_EQ(table.prompts.said.back().text,
              "If you don't finish playing this hand you will lose all bets on the table.\r\n"
              "Do you want to finish this hand?");
    // Answering no abandons the round: the 10 bet is lost, leaving 990 in the bank, and NewGame
    // brings a fresh stake of 100.
    table.prompts.answers = {false};
    table.engine->NewGame();
    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_EQ(table.money.CurrentBalance, 990) << "the bet on the table is lost";
    EXPECT_EQ(table.TableBalance(), 100);
}

TEST(NewGameTest, AnAbandonedRoundLeavesNoHandTotalsBehind) {
    EngineTable table;
    table.Start();
    // The player holds 4 and 3, which is 7; the dealer's only face-up card is the ace, shown as 1.
    table.Deal(10, "4 A 3 8");
    ASSERT_EQ(table.view.handTotal, "Player: 7 vs Dealer: 1");
    ASSERT_TRUE(table.view.handTotalVisible);
    table.engine->NewGame();
    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_FALSE(table.view.handTotalVisible);
    EXPECT_EQ(table.view.handTotal, "");
    EXPECT_EQ(table.view.status, "Bets Please...");

    table.Deal(10, "T 9 7 8");
    EXPECT_TRUE(table.view.handTotalVisible) << "the next deal shows them again";
    EXPECT_EQ(table.view.handTotal, "Player: 17 vs Dealer: 9");
}

TEST(NewGameTest, TheBankWindowAndToursAbandonWithoutAsking) {
    EngineTable table;
    table.UsePlayerFile("Ann", 1000, 100);
    table.Start();
    table.Deal(10, "T 9 7 8");
    // The skip flag makes NewGame abandon without the finish question, so the first prompt after
    // the call is the greeting.
    table.engine->SetSkipFinishPrompt();
    const auto asked = table.prompts.said.size();
    table.engine->NewGame();
    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_FALSE(table.state().SkipFinishPrompt) << "cleared on every path";
    EXPECT_EQ(table.prompts.said.at(asked).kind, "message") << "only the greeting";

    table.Deal(10, "T 9 7 8");
    // A running tour also abandons without asking; the loop then checks every prompt of the test,
    // so neither path asked a question.
    table.guide.tour = true;
    table.engine->NewGame();
    EXPECT_FALSE(table.state().HandInPlay);
    for (const auto& said : table.prompts.said) EXPECT_NE(said.kind, "question");
}

TEST(NewGameTest, ABetOnTheCircleAndASideBetGoBackBeforeTheNewGame) {
    EngineTable table;
    // Worked numbers: 1000 in the bank, less the 25 bet and 1 on the side bet, leaves 974.
    table.settings.Sidebet = 2;
    table.UsePlayerFile("Ann", 1000, 100);
    table.Start();
    table.engine->SideBets().RaiseSideBet();
    table.Bet(25);
    EXPECT_EQ(table.money.CurrentBalance, 974);
    // NewGame returns both bets before starting, and the player file's CurrentBalance key is
    // written as "1000".
    table.engine->NewGame();
    EXPECT_EQ(table.money.CurrentBalance, 1000);
    EXPECT_EQ(table.PlayerKey("CurrentBalance"), "1000");
}

// Refusals of the deal; the round does not start.
TEST(ValidateHandTest, RefusesABetNotPlaced) {
    EngineTable table;
    table.Start();
    // With no bet at all the deal is refused with a prompt that carries no gesture.
    table.engine->DealToPlayer();
    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_EQ(table.view.status, "Bets Please...");
    ASSERT_EQ(table.prompts.said.back().text, "Please place your bet by clicking the Red $ sign.");
    EXPECT_FALSE(table.prompts.said.back().gesture);

    // Chips picked up but not placed on the circle still refuse the deal, this time with a
    // gesture.
    table.engine->Bet().EnsureBetChips();
    table.engine->Bet().AdjustPlayersBet(1, 5);
    table.engine->DealToPlayer();
    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_TRUE(table.prompts.said.back().gesture) << "chips picked up but not on the circle";
}

struct LimitRow {
    const char* name;
    int bet, tableMin, tableMax;
    const char* message;  // nullptr: the round starts
};

class BetLimitTest : public ::testing::TestWithParam<LimitRow> {};

TEST_P(BetLimitTest, ChecksTheTableLimits) {
    const LimitRow& row = GetParam();
    EngineTable table;
    table.Start();
    // The limits are set after the bet and before NewHand, so they are checked when the round is
    // dealt, not when the bet is made.
    table.Bet(row.bet);
    table.settings.TableMin = row.tableMin;
    table.settings.TableMax = row.tableMax;
    table.Stack("T 9 7 8");
    table.engine->NewHand();
    if (row.message) {
        EXPECT_FALSE(table.state().HandInPlay);
        EXPECT_EQ(table.prompts.said.back().text, row.message);
        EXPECT_TRUE(table.prompts.said.back().gesture);
        EXPECT_EQ(table.view.status, "Bets Please...") << "no round is being played";
    } else {
        EXPECT_TRUE(table.state().HandInPlay);
    }
}

// Both limits are inclusive: a bet equal to the maximum or to the minimum starts the round.
INSTANTIATE_TEST_SUITE_P(
    Rows, BetLimitTest,
    ::testing::Values(LimitRow{"AtTheMaximum", 50, 5, 50, nullptr}, LimitRow{"AtTheMinimum", 10, 10, 500, nullptr},
                      LimitRow{"AboveTheMaximum", 50, 5, 25,
                               "The maximum bet at this table is $25.00. Please decrease your bet."},
                      LimitRow{"BelowTheMinimum", 5, 10, 1500,
                               "The minimum bet at this table is $10.00. Please increase your bet."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValidateHandTest, ThousandsInTheLimitAreGrouped) {
    EngineTable table;
    table.Start();
    table.Bet(5);
    // A 1000 minimum is written "$1,000.00", grouped by thousands with cents.
    table.settings.TableMin = 1000;
    table.engine->NewHand();
    EXPECT_EQ(table.prompts.said.back().text, "The minimum bet at this table is $1,000.00. Please increase your bet.");
}

TEST(ValidateHandTest, AnOverUnderSideBetMayNotExceedTheBet) {
    EngineTable table;
    table.settings.Sidebet = 3;
    table.Start();
    table.Bet(10);
    // The regular bet is removed and the side bet raised twice before betting 5, so the side bet
    // exceeds the bet when the deal is checked.
    table.engine->RemoveBetPlayed();
    table.engine->SideBets().RaiseSideBet();
    table.engine->SideBets().RaiseSideBet();
    table.Bet(5);
    table.engine->NewHand();
    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_EQ(table.prompts.said.back().text, "Your side bet can't be greater than your regular bet.");
}

TEST(ValidateHandTest, ABrokePlayerIsToldToStartANewGame) {
    EngineTable table;
    table.Start();
    // All 100 is bet; the player stands on T and 6, 16, against the dealer's T and 9, 19, so the
    // bet is lost and the table is empty.
    table.Deal(100, "T T 6 9");
    table.engine->Stand();
    ASSERT_EQ(table.TableBalance(), 0);
    table.engine->DealToPlayer();
    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_EQ(table.prompts.said.back().text,
              "Looks like you're out of money.  Please start a new game.|Sorry, you're broke.  Please start a new game.|"
              "Sorry Buddy, you need to start a new game.");
}

// The naturals, the insurance offer and the dealer's peek at the deal: a bet of 10
// from 100.
struct DealRow {
    const char* name;
    // peekRule goes to DealerPeeks and autoWin to PlayerBlackJackAutoWin before Start.
    int peekRule, autoWin;
    std::vector<bool> answers;  // the insurance questions
    const char* shoe;
    const char* action;  // "S" to stand once the deal leaves the round open
    const char* status;
    // Money on the table after the deal and, when action is "S", after the stand.
    int tableBalance;
    bool roundOpen;    // the round still waits for the player
    int keptOnCircle;  // the bet of a round still open, or the pushed stake kept as the next bet
    int blackjacks, wins, losses, pushes;
    const char* message;  // a message that must have been shown, or nullptr
};

class DealTest : public ::testing::TestWithParam<DealRow> {};

TEST_P(DealTest, SettlesNaturalsPeeksAndInsurance) {
    const DealRow& row = GetParam();
    EngineTable table;
    table.settings.DealerPeeks = static_cast<std::int16_t>(row.peekRule);
    table.settings.PlayerBlackJackAutoWin = static_cast<std::int16_t>(row.autoWin);
    // With AgentChar 1 and a character loaded, announcements go through the character, so rows can
    // look for their message texts.
    table.settings.AgentChar = 1;
    RecordingCharacter character;
    table.guide.character = &character;
    table.Start();
    table.prompts.answers.assign(row.answers.begin(), row.answers.end());
    table.Deal(10, row.shoe);
    if (*row.action) table.engine->Stand();
    EXPECT_EQ(table.state().HandInPlay, row.roundOpen);
    EXPECT_EQ(table.view.status, row.status);
    EXPECT_EQ(table.TableBalance(), row.tableBalance);
    // With no player file the bank moves with the table, offset by the 100 the table starts with:
    // 115 on the table means 15 won.
    EXPECT_EQ(table.money.CurrentBalance, row.tableBalance - 100);
    EXPECT_EQ(table.OnCircle(), row.keptOnCircle);
    EXPECT_EQ(table.stats.Count(kStatsBlackJack), row.blackjacks);
    EXPECT_EQ(table.stats.Count(kStatsWin), row.wins);
    EXPECT_EQ(table.stats.Count(kStatsLoss), row.losses);
    EXPECT_EQ(table.stats.Count(kStatsPush), row.pushes);
    if (row.message) {
        EXPECT_TRUE(table.Said(row.message)) << row.message;
    }
    EXPECT_TRUE(table.errors.reports.empty());
}

// NaturalPaysThreeToTwo gives the player A and K against 9 and 7, and the 10 bet is paid 15,
// leaving 115. InsuranceLostAndTheRoundGoesOn pays 10 and 5 insurance from 100, leaving 85.
// InsuranceBesideAPaidNaturalIsSettled loses the 5 but gets 25 back for the natural, ending at
// 110. Pushed rows keep the 10 on the circle, leaving 90. A natural pushed against a peeked
// blackjack counts no blackjack; an unpeeked one counts one.
INSTANTIATE_TEST_SUITE_P(
    Rows, DealTest,
    ::testing::Values(
        DealRow{"NaturalPaysThreeToTwo", 2, 0, {}, "A 9 K 7", "", "Player Wins", 115, false, 0, 1, 1, 0, 0,
                "Player has BlackJack!"},
        DealRow{"PeekedBlackjackTakesTheBet", 1, 0, {}, "T A 9 K", "", "Dealer Wins", 90, false, 0, 0, 0, 1, 0,
                "Dealer has BlackJack."},
        DealRow{"NaturalAgainstPeekedBlackjackPushesOnce", 1, 0, {}, "A A K K", "", "Push", 90, false, 10, 0, 0, 0, 1,
                "Dealer has BlackJack."},
        DealRow{"NaturalAgainstUnpeekedBlackjackPushes", 0, 0, {}, "A T K A", "", "Push", 90, false, 10, 1, 0, 0, 1,
                nullptr},
        DealRow{"NaturalAgainstUnpeekedBlackjackWinsUnderAutoWin", 0, 1, {}, "A T K A", "", "Player Wins", 115, false,
                0, 1, 1, 0, 0, nullptr},
        DealRow{"InsuredBlackjackPaysTheInsurance", 1, 0, {true, true}, "9 A 9 K", "", "Dealer Wins", 95, false, 0, 0, 0,
                1, 0, "Dealer has BlackJack."},
        DealRow{"InsuranceLostAndTheRoundGoesOn", 1, 0, {true, true}, "9 A 9 8", "", "Lost Insurance.", 85, true, 10, 0,
                0, 0, 0, "Dealer does not have BlackJack."},
        DealRow{"SuckerBetDeclined", 1, 0, {true, false}, "9 A 9 8", "", "Playing...", 90, true, 10, 0, 0, 0, 0, nullptr},
        DealRow{"UnpeekedInsuranceSettledByThePlayOut", 0, 0, {true, true}, "9 A 9 8", "S", "Dealer Wins", 85, false, 0,
                0, 0, 1, 0, "Dealer does not have BlackJack."},
        DealRow{"UnpeekedInsuranceWonByThePlayOut", 0, 0, {true, true}, "9 A 9 K", "S", "Dealer Wins", 95, false, 0, 0,
                0, 1, 0, "Dealer has BlackJack."},
        DealRow{"InsuranceBesideAPaidNaturalIsSettled", 0, 0, {true, true}, "A A K 8", "", "Lost Insurance.", 110,
                false, 0, 1, 1, 0, 0, "Dealer does not have BlackJack."}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a character announces the player's natural; the status tells it in every case.
struct NaturalAnnouncementRow {
    const char* name;
    std::int16_t agentChar;
    bool characterLoaded;
    const char* animation;  // nullptr: nothing is said
};

class NaturalAnnouncementTest : public ::testing::TestWithParam<NaturalAnnouncementRow> {};

TEST_P(NaturalAnnouncementTest, OnlyACharacterSaysIt) {
    const NaturalAnnouncementRow& row = GetParam();
    EngineTable table;
    table.settings.AgentChar = row.agentChar;
    RecordingCharacter character;
    // The character is only handed to the table when the row says it is loaded; with AgentChar 1
    // and none loaded nothing is said.
    if (row.characterLoaded) table.guide.character = &character;
    table.Start();
    table.Deal(10, "A 9 K 7");
    EXPECT_EQ(table.view.status, "Player Wins");
    EXPECT_EQ(table.stats.Count(kStatsBlackJack), 1);
    // Finds the first prompt with the announcement text, if there is one.
    const auto said = std::find_if(table.prompts.said.begin(), table.prompts.said.end(),
                                   [](const auto& s) { return s.text == "Player has BlackJack!"; });
    if (!row.animation) {
        EXPECT_EQ(said, table.prompts.said.end());
        return;
    }
    ASSERT_NE(said, table.prompts.said.end());
    EXPECT_EQ(said->extra, row.animation);
}

// AgentChar 0 is the text box and says nothing; characters 1 to 4 each give the animation in their
// row.
INSTANTIATE_TEST_SUITE_P(
    Rows, NaturalAnnouncementTest,
    ::testing::Values(NaturalAnnouncementRow{"TextBoxChosen", 0, true, nullptr},
                      NaturalAnnouncementRow{"ChosenCharacterNotLoaded", 1, false, nullptr},
                      NaturalAnnouncementRow{"FirstCharacterAnnounces", 1, true, "Announce"},
                      NaturalAnnouncementRow{"SecondCharacterCongratulates", 2, true, "Congratulate"},
                      NaturalAnnouncementRow{"ThirdCharacterCongratulates", 3, true, "Congratulate"},
                      NaturalAnnouncementRow{"FourthCharacterHasItsOwn", 4, true, "Congratulate_2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DealTest, ALostInsuranceStatusGivesWayWhenThePlayerHits) {
    EngineTable table;
    table.Start();
    table.prompts.answers = {true, true};
    // The player's 9 and 9 make 18 against the dealer's ace; yes to both questions leaves "Lost
    // Insurance." with the round still open.
    table.Deal(10, "9 A 9 8");
    ASSERT_EQ(table.view.status, "Lost Insurance.");
    ASSERT_TRUE(table.state().HandInPlay);
    // A 2 makes 20, so the hit keeps the round open and the status goes back to "Playing...".
    table.Stack("2");
    table.engine->DealToPlayer();
    EXPECT_TRUE(table.state().HandInPlay);
    EXPECT_EQ(table.view.status, "Playing...");
}

TEST(DealTest, AHitThatBustsAfterLostInsuranceShowsTheBust) {
    EngineTable table;
    table.Start();
    table.prompts.answers = {true, true};
    table.Deal(10, "9 A 9 8");
    ASSERT_EQ(table.view.status, "Lost Insurance.");
    // A K takes 18 to 28, and the bust status replaces the insurance one.
    table.Stack("K");
    table.engine->DealToPlayer();
    EXPECT_EQ(table.view.status, "Player Busts");
}

TEST(DealTest, APushedNaturalIsTheNextRoundsBetWithoutAskingAgain) {
    EngineTable table;
    table.settings.DealerPeeks = 0;
    table.Start();
    // With no peek, the player's A and K push against the dealer's T and A, and the 10 stays on
    // the circle.
    table.Deal(10, "A T K A");
    ASSERT_EQ(table.OnCircle(), 10);
    table.Stack("T 9 7 8");
    // Dealing again uses the 10 already on the circle, with no new bet.
    table.engine->DealToPlayer();
    EXPECT_TRUE(table.state().HandInPlay);
    EXPECT_EQ(table.Hand(1).Bet(), 10);
    EXPECT_EQ(table.TableBalance(), 90) << "the pushed stake is not taken twice";
}

TEST(DealTest, InsuranceOnTenWithExactlyFiveLeftIsTaken) {
    EngineTable table;
    // A stake of 15 leaves exactly 5 after the 10 bet, which is half the bet and just enough for
    // insurance.
    table.UsePlayerFile("Ann", 1000, 15);
    table.Start();
    table.prompts.answers = {true, true};
    table.Deal(10, "9 A 9 8");
    // Either the insurance is still marked taken or its loss is already shown; the table is empty
    // either way.
    EXPECT_TRUE(table.state().InsuranceTaken || table.view.status == "Lost Insurance.");
    EXPECT_EQ(table.TableBalance(), 0);
    EXPECT_EQ(table.chipView.insuranceTotal, 0) << "lost and cleared";
}

TEST(DealTest, InsuranceNeedsHalfTheBetOnTheTable) {
    EngineTable table;
    table.Start();
    table.prompts.answers = {true, true};
    // Betting the whole 100 leaves nothing toward the 50 that insurance would need.
    table.Deal(100, "9 A 9 8");
    EXPECT_TRUE(table.Said("Sorry, you don't have enough money for Insurance.  You need at least half of your initial bet. "));
    EXPECT_FALSE(table.state().InsuranceTaken);
    EXPECT_EQ(table.TableBalance(), 0);
}

TEST(DealTest, AtTheShufflePointTheCutCardShowsAndTheRoundDealsFromAFreshShoe) {
    EngineTable table;
    table.settings.NumDecks = 1;
    table.settings.ShufflePointText = "1/3 Cards Remaining";
    // Once started, single cards are dealt off until 17 remain, at or below a third of the one
    // 52-card deck.
    table.Start();
    while (table.engine->TableShoe()->Count() > 17) table.engine->TableShoe()->Deal(0, 0, 1);
    table.Bet(10);
    table.view.calls.clear();
    // The deal past the shuffle point shows the cut card and deals from a fresh shoe: 52 less the
    // 4 dealt leaves 48.
    table.engine->NewHand();
    ASSERT_TRUE(table.state().HandInPlay);
    EXPECT_NE(std::find(table.view.calls.begin(), table.view.calls.end(), "SetCutCardVisible(1)"),
              table.view.calls.end());
    EXPECT_EQ(table.engine->TableShoe()->Count(), 48);
}

TEST(DealTest, DealsFourCardsWhereTheTableShowsThem) {
    EngineTable table;
    table.Start();
    table.Deal(10, "T 9 7 8");
    const auto& draws = table.images.draws;
    ASSERT_EQ(draws.size(), 4u);
    // The player's second card lies 12 right and 12 down from the first; the dealer's two lie 30
    // apart at y 60, the second face down.
    EXPECT_EQ(std::make_tuple(draws[0].x, draws[0].y, draws[0].faceUp), std::make_tuple(20, 170, 1));
    EXPECT_EQ(std::make_tuple(draws[1].x, draws[1].y, draws[1].faceUp), std::make_tuple(95, 60, 1));
    EXPECT_EQ(std::make_tuple(draws[2].x, draws[2].y, draws[2].faceUp), std::make_tuple(32, 182, 1));
    EXPECT_EQ(std::make_tuple(draws[3].x, draws[3].y, draws[3].faceUp), std::make_tuple(125, 60, 0));
    EXPECT_EQ(table.Hand(1).Bet(), 10);
    EXPECT_EQ(table.view.handTotal, "Player: 17 vs Dealer: 9");
    EXPECT_TRUE(table.view.handTotalVisible);
    // The dealt round is counted once in the statistics.
    EXPECT_EQ(table.stats.HandsAdded(), 1);
}

}  // namespace
}  // namespace fw::test
