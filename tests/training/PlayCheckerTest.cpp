/*
 * Pins the blackjack play checker's verdicts through four tables of cases. Each case names a hand
 * in "cards vs up card" form, a play letter and an optional Setup that edits the house rules, the
 * strategy chart or the situation before the checker is built; the test then compares the verdict
 * or the PlayPossible result. Without LoggingMode a wrong play yields an explaining message and no
 * log line or sound; with LoggingMode it yields a log line, an error label for the flash and the
 * error sound, with no message. In Drills mode wrong plays are refused, and money limits also bind
 * doubling and hitting.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "TrainingFixtures.h"
#include "training/PlayChecker.h"

using namespace fw;
using test::ChartNamed;
using test::DefaultRules;
using test::SituationOf;

namespace {

using Setup = std::function<void(TableSettings&, StrategyTable&, PlaySituation&)>;

// One message case: the chart file, the hand, the play letter, whether it is allowed and the exact
// message text, including its "\r\n" breaks and any double spaces.
struct MessageCase {
    const char* name;
    const char* chart;
    const char* hand;
    const char* play;
    bool allowed;
    std::string message;
    // Runs after the defaults are loaded, so it overrides rules, chart cells or the situation for
    // this case only.
    Setup setup = {};
    // Table mode unless a case asks for the drills.
    CheckMode mode = CheckMode::Table;
};

// Found by argument-dependent lookup, so a failing parameter prints as its case name instead of a
// byte dump.
void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

// Chart names handed to ChartNamed.
const char* const kSingle = "Single Deck.SBS";
const char* const kMultiS17 = "Multi Deck S17.SBS";

// Allows doubling on more than two cards.
const Setup kThreeCardDoubles = [](TableSettings& r, StrategyTable&, PlaySituation&) { r.DoubleDownAnyNumber = 1; };
// Leaves 5 at the table, too little for the extra bet that splitting and surrender need in these
// cases.
const Setup kShortOfMoney = [](TableSettings&, StrategyTable&, PlaySituation& s) { s.TableBalance = 5; };
// Makes K,Q take the pair messages in the value-pair cases; without it the same hand gets the hard
// 20 messages.
const Setup kValuePairs = [](TableSettings& r, StrategyTable&, PlaySituation&) { r.SplitBase = 1; };
// Offers surrender with value 2, which the chart's Rh and Rs cells need before they take effect.
const Setup kLateSurrender = [](TableSettings& r, StrategyTable&, PlaySituation&) { r.Surrender = 2; };

// Grouped by hand class. Texts are matched byte for byte, so any change of wording, spacing or
// line break in the trainer must be mirrored here. Columns are the dealer's value minus one with
// the Ace as 10, so "vs 5" is column 4.
const MessageCase kMessageCases[] = {
    // Hard hands.
    {"Hard17HitAgainst7", kSingle, "10,7 vs 7", "H", false,
     "You must stand on a Hard 17 with a 7 showing. Always Stand on a Hard 17 to 21."},
    {"Hard17StandPasses", kSingle, "10,7 vs 7", "S", true, ""},
    {"Hard16StandAgainst7", kSingle, "10,6 vs 7", "S", false,
     "You must hit on a Hard 16 with a 7 showing. The Dealer has a Strong card so hitting will increase your "
     "chance of winning the hand."},
    {"Hard11HitWhereDoubleIsRight", kSingle, "6,5 vs 5", "H", false,
     "You must Double Down on a Hard 11 with a 5 showing. The Dealer has a good chance of busting and you could "
     "double your winnings by Doubling Down. You usually Double Down on a Hard 11 unless the Dealer is showing an "
     "Ace."},
    {"Hard10StandAgainst3", kSingle, "6,4 vs 3", "S", false,
     "You must Double Down on a Hard 10 with a 3 showing. The Dealer has a fair chance of busting and you could "
     "double your winnings by Doubling Down. You usually Double Down on a Hard 10 unless the Dealer is showing a "
     "10 or Ace."},
    {"Hard9HitAgainst2", kSingle, "5,4 vs 2", "H", false,
     "You must Double Down on a Hard 9 with a 2 showing. The Dealer has a fair chance of busting and you could "
     "double your winnings by Doubling Down."},
    {"Hard11ThreeCardsHitPasses", kSingle, "2,3,6 vs 7", "H", true, ""},
    {"Hard11ThreeCardsStandGetsHitAdvice", kSingle, "2,3,6 vs 7", "S", false,
     "You must hit on a Hard 11 with a 7 showing. The Dealer has a Strong card so hitting will increase your "
     "chance of winning the hand."},
    {"Hard10DoubledAgainst10", kSingle, "6,4 vs 10", "D", false,
     "You must hit on a Hard 10 with a 10 showing. You usually Double Down on a Hard 10 unless the Dealer is "
     "showing a 10 or Ace."},
    {"Hard11DoubledWhereHitIsRight", kMultiS17, "6,5 vs A", "D", false,
     "You must hit on a Hard 11 with a Ace showing. You usually Double Down on a Hard 11 unless the Dealer is "
     "showing an Ace."},
    {"Hard12DoubledAgainst2HasNoExplanation", kSingle, "10,2 vs 2", "D", false,
     "You must hit on a Hard 12 with a 2 showing. "},
    {"Hard13HitAgainst2", kSingle, "10,3 vs 2", "H", false,
     "You must stand on a Hard 13 with a 2 showing.  The Dealer has a fair chance of busting and you might bust if "
     "you take another card."},
    {"Hard14HitAgainst5", kSingle, "9,5 vs 5", "H", false,
     "You must stand on a Hard 14 with a 5 showing.  The Dealer has a good chance of busting and you might bust if "
     "you take another card."},
    {"Hard5StandAgainst4", kSingle, "2,3 vs 4", "S", false,
     "You must hit on a Hard 5 with a 4 showing. You should never stand on a Hard 11 or Less."},
    {"Hard5StandAgainstAce", kSingle, "2,3 vs A", "S", false,
     "You must hit on a Hard 5 with a Ace showing. The Dealer has a Strong card so hitting will increase your "
     "chance of winning the hand."},
    {"Hard20PicturesHitAgainst5", kSingle, "K,Q vs 5", "H", false,
     "You must stand on a Hard 20 with a 5 showing. You should always stand on a Hard 18 to 21. The Dealer has a "
     "good chance of busting and you might bust if you take another card."},
    {"Hard20PicturesSplitAgainst9", kSingle, "K,Q vs 9", "P", false,
     "You must stand on a Hard 20 with a 9 showing. You should always stand on a Hard 18 to 21."},
    {"Hard20PicturesStandPasses", kSingle, "K,Q vs 9", "S", true, ""},
    {"Hard18ThreeCardsHit", kSingle, "10,5,3 vs 10", "H", false,
     "You must stand on a Hard 18 with a 10 showing. You should always stand on a Hard 18 to 21."},
    {"Hard16SurrenderAdvisedHit", kMultiS17, "10,6 vs 10", "H", false,
     "You must Surrender on a Hard 16 with a 10 showing. You have little chance of winning the hand so you might "
     "as well take advantage of this House Rule.",
     kLateSurrender},
    {"Hard16SurrenderNotOfferedHitPasses", kMultiS17, "10,6 vs 10", "H", true, ""},
    {"Hard16SurrenderNotOfferedStand", kMultiS17, "10,6 vs 10", "S", false,
     "You must hit on a Hard 16 with a 10 showing. The Dealer has a Strong card so hitting will increase your "
     "chance of winning the hand."},
    {"Hard14DoubleCellThreeCardsStandPasses", kSingle, "4,5,5 vs 5", "S", true, "",
     [](TableSettings& r, StrategyTable& t, PlaySituation&) {
         // Doubling on three cards is turned on so the first letter of the Dh cell could apply to
         // this three-card 14.
         r.DoubleDownAnyNumber = 1;
         // CellNumber is 1-based, hence the -1 when indexing the array.
         t.Hard[static_cast<std::size_t>(StrategyTable::CellNumber(StrategyTable::HardRow(14), 4) - 1)] = "Dh";
     }},
    {"Hard14DoubleCellThreeCardsHitPasses", kSingle, "4,5,5 vs 5", "H", true, "",
     [](TableSettings& r, StrategyTable& t, PlaySituation&) {
         r.DoubleDownAnyNumber = 1;
         t.Hard[static_cast<std::size_t>(StrategyTable::CellNumber(StrategyTable::HardRow(14), 4) - 1)] = "Dh";
     }},
    {"HardEmptyCellPasses", kSingle, "10,6 vs 7", "S", true, "",
     [](TableSettings&, StrategyTable& t, PlaySituation&) { t.Hard.fill(""); }},
    {"HardSplitCodePasses", kSingle, "10,6 vs 7", "S", true, "",
     [](TableSettings&, StrategyTable& t, PlaySituation&) { t.Hard.fill("Ph"); }},

    // Soft hands.
    {"Soft18HitAgainst3", kSingle, "A,7 vs 3", "H", false,
     "You must Double Down on a Soft 18 with a 3 showing.\r\nThe Dealer has a fair chance of busting and your hand "
     "can't be hurt by taking another card."},
    {"Soft18StandAgainst9", kSingle, "A,7 vs 9", "S", false, "You must Hit on a Soft 18 with a 9 showing.\r\n"},
    {"Soft19DoubledAgainst5", kSingle, "A,8 vs 5", "D", false,
     "You must Stand on a Soft 19 with a 5 showing.\r\nEven though the dealer has a Bust card, you have a good hand "
     "and taking another card could mess it up."},
    {"Soft19HitAgainst5", kSingle, "A,8 vs 5", "H", false, "You must Stand on a Soft 19 with a 5 showing.\r\n"},
    {"Soft17ThreeCardsStandAgainst5", kSingle, "A,2,4 vs 5", "S", false,
     "You must Hit on a Soft 17 with a 5 showing.\r\nThe Dealer has a good chance of busting and your hand can't "
     "be hurt by taking another card."},
    {"Soft13StandAgainst5", kSingle, "A,2 vs 5", "S", false,
     "You must Double Down on a Soft 13 with a 5 showing.\r\nThe Dealer has a good chance of busting and your hand "
     "can't be hurt by taking another card."},
    {"SoftBustCountsHard", kSingle, "A,6,9 vs 7", "S", false,
     "You must hit on a Hard 16 with a 7 showing. The Dealer has a Strong card so hitting will increase your "
     "chance of winning the hand."},
    {"SoftSplitCodePassesSilently", kSingle, "A,6 vs 4", "H", true, "",
     [](TableSettings&, StrategyTable& t, PlaySituation&) { t.Soft.fill("Ph"); }},
    {"SoftSurrenderCodePassesSilently", kSingle, "A,6 vs 4", "S", true, "",
     [](TableSettings&, StrategyTable& t, PlaySituation&) { t.Soft.fill("Rs"); }},
    {"SoftEmptyCellPassesSilently", kSingle, "A,6 vs 4", "S", true, "",
     [](TableSettings&, StrategyTable& t, PlaySituation&) { t.Soft.fill(""); }},

    // Pairs.
    {"EightsHitAgainst10", kSingle, "8,8 vs 10", "H", false,
     "You must Split a Pair of 8's with a 10 showing.\r\nYou should Always split a pair of 8's regardless of what "
     "the dealer is showing."},
    {"EightsShortOfMoneyHitPasses", kSingle, "8,8 vs 10", "H", true, "", kShortOfMoney},
    {"EightsShortOfMoneyStand", kSingle, "8,8 vs 10", "S", false,
     "You must Hit a Pair of 8's with a 10 showing.\r\nYou'd normally split this pair of 8's regardless of what "
     "the dealer is showing.",
     kShortOfMoney},
    {"AcesStandAgainst6", kSingle, "A,A vs 6", "S", false,
     "You must Split a Pair of Ace's with a 6 showing.\r\nYou should Always split a pair of Aces regardless of what "
     "the dealer is showing."},
    {"AcesNoResplitOnSecondHand", kSingle, "A,A vs 6", "S", false,
     "You must Hit a Pair of Ace's with a 6 showing.\r\nYou'd normally split this pair of Aces regardless of what "
     "the dealer is showing.",
     [](TableSettings& r, StrategyTable&, PlaySituation& s) {
         // Aces may not be resplit and this is the second of two hands, so the split is out and
         // the pair falls back to a hit.
         r.ResplitAces = 0;
         s.NumberOfHands = 2;
         s.CurrentHand = 2;
     }},
    {"AcesBlockedSplitGivesNoAlwaysText", kSingle, "A,A vs 6", "P", false,
     "You must Hit a Pair of Ace's with a 6 showing.\r\n", kShortOfMoney},
    {"FivesSplitAgainst6", kSingle, "5,5 vs 6", "P", false,
     "You must Double Down on a Pair of 5's with a 6 showing.\r\nYou should never split a pair of 5's because a "
     "Hard Total of 10 is a better bet.\r\n"},
    {"FivesDoubledAgainst10", kSingle, "5,5 vs 10", "D", false,
     "You must Hit a Pair of 5's with a 10 showing.\r\nYou should Double Down a pair of fives on everything but a "
     "10 or Ace."},
    {"FivesHitAgainst6", kSingle, "5,5 vs 6", "H", false, "You must Double Down on a Pair of 5's with a 6 showing.\r\n"},
    {"TensSplitAgainst5", kSingle, "10,10 vs 5", "P", false,
     "You must Stand on a Pair of 10's with a 5 showing.\r\nYou should never split a pair of 10's or Face Cards "
     "because a Hard Total of 20 is better."},
    {"ValuePairSplitAgainst5", kSingle, "K,Q vs 5", "P", false,
     "You must Stand on a hard 20 with a 5 showing.\r\nYou should never split a pair of 10's or Face Cards because "
     "a Hard Total of 20 is better.",
     kValuePairs},
    {"ValuePairHitAgainst5", kSingle, "K,Q vs 5", "H", false, "You must Stand on a hard 20 with a 5 showing.\r\n",
     kValuePairs},
    {"ThreesStandAgainst8", kSingle, "3,3 vs 8", "S", false,
     "You must Split a Pair of 3's with a 8 showing.\r\nThe Dealer has a Strong Card so Splitting this pair could "
     "help minimize your losses.  This is known as Defensive Splitting."},
    {"TwosHitAgainst3", kSingle, "2,2 vs 3", "H", false,
     "You must Split a Pair of 2's with a 3 showing.\r\nThe Dealer has a fair chance of busting so splitting this "
     "pair could double your winnings. This is known as Offensive Splitting."},
    {"SixesHitAgainst5", kSingle, "6,6 vs 5", "H", false,
     "You must Split a Pair of 6's with a 5 showing.\r\nThe Dealer has a good chance of busting so splitting this "
     "pair could double your winnings. This is known as Offensive Splitting."},
    {"NinesSplitAgainst7", kSingle, "9,9 vs 7", "P", false, "You must Stand on a Pair of 9's with a 7 showing.\r\n"},
    {"FoursDoubledAgainst4", kSingle, "4,4 vs 4", "D", false,
     "You must Split a Pair of 4's with a 4 showing.\r\nThe Dealer has a good chance of busting so splitting this "
     "pair could double your winnings. This is known as Offensive Splitting."},
    {"PairSurrenderIsOneMessage", kSingle, "8,8 vs A", "H", false,
     "You must Surrender on a Hard 16 with a Ace showing.\r\nYou have little chance of winning the hand so you "
     "might as well take advantage of this House Rule.",
     [](TableSettings& r, StrategyTable& t, PlaySituation&) {
         // Surrender is offered and the 8,8 vs A pair cell is set to Rh; the message then speaks
         // of a Hard 16 in one text.
         r.Surrender = 2;
         t.Pairs[static_cast<std::size_t>(StrategyTable::CellNumber(StrategyTable::PairRow(8), 10) - 1)] = "Rh";
     }},
    {"PairEmptyCellPassesSilently", kSingle, "7,7 vs 7", "S", true, "",
     [](TableSettings&, StrategyTable& t, PlaySituation&) { t.Pairs.fill(""); }},
    {"NoStrategyPassesEverything", kSingle, "10,7 vs 7", "H", true, "",
     [](TableSettings& r, StrategyTable&, PlaySituation&) { r.BasicStrategy.clear(); }},

    // The drills.
    {"DrillsDoubleNeedsMoney", kSingle, "6,5 vs 5", "H", true, "",
     [](TableSettings&, StrategyTable&, PlaySituation& s) {
         // A zero bet and a negative balance make the double unaffordable in drills, so the Dh
         // cell falls back to h and H passes.
         s.Bet = 0;
         s.TableBalance = -1;
     },
     CheckMode::Drills},
    {"DrillsBlockedAcesSplitGetsNormallyText", kSingle, "A,A vs 6", "P", false,
     "You must Hit a Pair of Ace's with a 6 showing.\r\nYou'd normally split this pair of Aces regardless of what "
     "the dealer is showing.",
     [](TableSettings&, StrategyTable&, PlaySituation& s) {
         // The same money shortage blocks the split; in drills the message says the pair would
         // normally be split.
         s.Bet = 0;
         s.TableBalance = -1;
     },
     CheckMode::Drills},
    {"DrillsWrongAnswerIsExplained", kSingle, "10,6 vs 7", "S", false,
     "You must hit on a Hard 16 with a 7 showing. The Dealer has a Strong card so hitting will increase your "
     "chance of winning the hand.",
     {}, CheckMode::Drills},
};

class PlayCheckerMessages : public ::testing::TestWithParam<MessageCase> {};

}  // namespace

// Builds the default rules, the named chart and the parsed hand, lets the case adjust them, then
// checks one play.
TEST_P(PlayCheckerMessages, ReadExactlyAsTheTrainerSaysThem) {
    const MessageCase& c = GetParam();
    TableSettings rules = DefaultRules();
    StrategyTable table = ChartNamed(c.chart);
    PlaySituation situation = SituationOf(c.hand);
    if (c.setup) c.setup(rules, table, situation);

    const PlayVerdict verdict = PlayChecker(table, rules).CheckPlay(situation, c.play, c.mode);

    EXPECT_EQ(verdict.Allowed, c.allowed);
    EXPECT_EQ(verdict.Message, c.message);
    // Logging is off in these rules, so no case may produce a log line or the error sound.
    EXPECT_EQ(verdict.LogLine, "");
    EXPECT_FALSE(verdict.PlayErrorSound);
}

// The case name becomes the test name, so names must stay unique, valid identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, PlayCheckerMessages, ::testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// One logging case: hand, play, whether it is allowed, the exact log line and the label the error
// flash should show.
struct LogCase {
    const char* name;
    const char* hand;
    const char* play;
    bool allowed;
    std::string logLine;
    // Empty where the label must be left as it is, as in drills.
    std::string errorLabel;
    Setup setup = {};
    CheckMode mode = CheckMode::Table;
};

void PrintTo(const LogCase& c, std::ostream* out) { *out << c.name; }

// All run against the single-deck chart. Each log line lists the player's cards, naming pictures
// and aces in full, then the dealer's card, five spaces, the play made in the past tense and the
// one advised.
const LogCase kLogCases[] = {
    {"StoodWhereHitIsRight", "10,6 vs 7", "S", true,
     "Player 10 6  vs Dealer's 7     You Stood when you should have Hit.\r\n", "Hit"},
    {"HitWhereSplitIsRight", "8,8 vs 10", "H", true,
     "Player 8 8  vs Dealer's 10     You Hit when you should have Split.\r\n", "Split"},
    {"FallbackInForceRefusesWithoutMessage", "A,2,5 vs 3", "H", false,
     "Player Ace 2 5  vs Dealer's 3     You Hit when you should have Stood.\r\n", "Stand"},
    {"PicturesNamedInFull", "K,Q vs 5", "H", true,
     "Player King Queen  vs Dealer's 5     You Hit when you should have Stood.\r\n", "Stand"},
    {"HitWhereDoubleIsRight", "6,5 vs A", "H", true,
     "Player 6 5  vs Dealer's Ace     You Hit when you should have Doubled.\r\n", "Double Down"},
    {"SurrenderLogged", "10,6 vs 10", "S", true,
     "Player 10 6  vs Dealer's 10     You Stood when you should have Surrendered.\r\n", "Surrender",
     [](TableSettings& r, StrategyTable& t, PlaySituation&) {
         // Surrender is offered and the multi-deck chart replaces the single-deck one the test
         // loads, for its 16 vs 10 surrender cell.
         r.Surrender = 2;
         t = ChartNamed(kMultiS17);
     }},
    {"DrillsAlwaysCountWrongAndLeaveTheLabel", "10,6 vs 7", "S", false,
     "Player 10 6  vs Dealer's 7     You Stood when you should have Hit.\r\n", "", {}, CheckMode::Drills},
};

class PlayCheckerLogLines : public ::testing::TestWithParam<LogCase> {};

}  // namespace

// Same build as the message test, but with LoggingMode on.
TEST_P(PlayCheckerLogLines, WriteTheLineAndFlashTheRightPlay) {
    const LogCase& c = GetParam();
    TableSettings rules = DefaultRules();
    rules.LoggingMode = true;
    StrategyTable table = ChartNamed(kSingle);
    PlaySituation situation = SituationOf(c.hand);
    if (c.setup) c.setup(rules, table, situation);

    const PlayVerdict verdict = PlayChecker(table, rules).CheckPlay(situation, c.play, c.mode);

    // Of the table cases only the one where a blocked first choice leaves its fallback in force is
    // refused; the others are logged and let through.
    EXPECT_EQ(verdict.Allowed, c.allowed);
    EXPECT_EQ(verdict.LogLine, c.logLine);
    EXPECT_EQ(verdict.ErrorLabel, c.errorLabel);
    EXPECT_EQ(verdict.Message, "");
    EXPECT_TRUE(verdict.PlayErrorSound);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayCheckerLogLines, ::testing::ValuesIn(kLogCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A play matching the chart, Hit on 16 vs 7, produces no log line, label or sound even with
// logging on.
TEST(PlayCheckerLogging, ARightPlayLogsNothing) {
    TableSettings rules = DefaultRules();
    rules.LoggingMode = true;
    const StrategyTable table = ChartNamed(kSingle);
    // Without a mode argument the check runs in its default mode.
    const PlayVerdict verdict = PlayChecker(table, rules).CheckPlay(SituationOf("10,6 vs 7"), "H");
    EXPECT_TRUE(verdict.Allowed);
    EXPECT_EQ(verdict.LogLine, "");
    EXPECT_EQ(verdict.ErrorLabel, "");
    EXPECT_FALSE(verdict.PlayErrorSound);
}

TEST(PlayCheckerLogging, AnEmptyCellLogsNothing) {
    TableSettings rules = DefaultRules();
    rules.LoggingMode = true;
    StrategyTable table = ChartNamed(kSingle);
    // An empty hard chart gives no advice, so a hard play logs nothing.
    table.Hard.fill("");
    const PlayVerdict verdict = PlayChecker(table, rules).CheckPlay(SituationOf("10,6 vs 7"), "S");
    EXPECT_TRUE(verdict.Allowed);
    EXPECT_EQ(verdict.LogLine, "");
}

// Checks where in the chart the checker looked and what it concluded.
TEST(PlayCheckerAdvice, NamesTheClassRowAdviceAndFallback) {
    TableSettings rules = DefaultRules();
    const StrategyTable table = ChartNamed(kSingle);
    const PlayChecker checker(table, rules);

    PlayVerdict verdict = checker.CheckPlay(SituationOf("6,5 vs 5"), "D");
    EXPECT_EQ(verdict.Class, HandClass::Hard);
    // Hard 11 sits in row 7 and dealer 5 in column 4; the cell holds "Dh" and, with two cards, the
    // double stands.
    EXPECT_EQ(verdict.Row, 7);
    EXPECT_EQ(verdict.Column, 4);
    EXPECT_EQ(verdict.Advice, "Dh");
    EXPECT_EQ(verdict.CorrectPlay, "D");
    EXPECT_FALSE(verdict.FirstChoiceBlocked);

    // Three cards make soft 18; doubling on three cards is refused by default, so "Ds" falls back
    // to Stand and the block is flagged.
    verdict = checker.CheckPlay(SituationOf("A,2,5 vs 3"), "S");
    EXPECT_EQ(verdict.Class, HandClass::Soft);
    EXPECT_EQ(verdict.Row, 5);
    EXPECT_EQ(verdict.Column, 2);
    EXPECT_EQ(verdict.Advice, "Ds");
    EXPECT_EQ(verdict.CorrectPlay, "S");
    EXPECT_TRUE(verdict.FirstChoiceBlocked);

    verdict = checker.CheckPlay(SituationOf("A,A vs A"), "P");
    EXPECT_EQ(verdict.Class, HandClass::Pair);
    EXPECT_EQ(verdict.Row, 1);
    // An Ace up card is column 10.
    EXPECT_EQ(verdict.Column, 10);
    EXPECT_EQ(verdict.CorrectPlay, "P");

    // A lone card is outside every row, so the row is 0 and the advice defaults to H.
    verdict = checker.CheckPlay(SituationOf("A vs 7"), "H");
    EXPECT_EQ(verdict.Class, HandClass::Soft);
    EXPECT_EQ(verdict.Row, 0);
    EXPECT_EQ(verdict.Advice, "H");
    EXPECT_TRUE(verdict.Allowed);

    // A busted 24 is also row 0, advised S.
    verdict = checker.CheckPlay(SituationOf("10,6,8 vs 7"), "S");
    EXPECT_EQ(verdict.Row, 0);
    EXPECT_EQ(verdict.Advice, "S");
}

namespace {

// One legality case: the chart code under test, whether PlayPossible accepts it, and optional rule
// or situation edits.
struct PossibleCase {
    const char* name;
    const char* hand;
    const char* code;
    bool possible;
    Setup setup = {};
    CheckMode mode = CheckMode::Table;
};

void PrintTo(const PossibleCase& c, std::ostream* out) { *out << c.name; }

// Money is checked only where these cases say so: at the table doubling and hitting ignore it
// while splitting and surrender need it; in drills doubling and hitting need it too.
const PossibleCase kPossibleCases[] = {
    {"DoubleAnyValue", "6,2 vs 5", "Dh", true},
    {"DoubleOn9To11Refuses8", "6,2 vs 5", "Dh", false,
     [](TableSettings& r, StrategyTable&, PlaySituation&) { r.DoubleDown = 2; }},
    {"DoubleOn9To11Allows9", "6,3 vs 5", "Ds", true,
     [](TableSettings& r, StrategyTable&, PlaySituation&) { r.DoubleDown = 2; }},
    {"DoubleOn10Or11Refuses9", "6,3 vs 5", "Dh", false,
     [](TableSettings& r, StrategyTable&, PlaySituation&) { r.DoubleDown = 3; }},
    {"DoubleThreeCardsRefused", "2,3,6 vs 5", "Dh", false},
    {"DoubleThreeCardsAnyNumber", "2,3,6 vs 5", "Dh", true, kThreeCardDoubles},
    {"DoubleAfterSplitOff", "6,5 vs 5", "Dh", false,
     [](TableSettings& r, StrategyTable&, PlaySituation& s) {
         // After a split, shown by two hands, doubling is off.
         r.DoubleDownAfterSplit = 0;
         s.NumberOfHands = 2;
     }},
    {"DoubleSoftOff", "A,6 vs 5", "Dh", false,
     [](TableSettings& r, StrategyTable&, PlaySituation&) { r.DoubleDownSoft = 0; }},
    {"DoubleIgnoresMoneyAtTheTable", "6,5 vs 5", "Dh", true, kShortOfMoney},
    {"DoubleNeedsMoneyInDrills", "6,5 vs 5", "Dh", false, kShortOfMoney, CheckMode::Drills},
    {"SplitAllowed", "8,8 vs 5", "Ph", true},
    {"SplitDifferentValues", "8,7 vs 5", "Ps", false},
    {"SplitPicturesByValue", "K,Q vs 5", "Ps", true},
    {"SplitsExhausted", "8,8 vs 5", "Ph", false,
     [](TableSettings& r, StrategyTable&, PlaySituation& s) {
         // NumSplits of 2 allows up to 2 hands: three hands refuse another split, two allow it.
         r.NumSplits = 2;
         s.NumberOfHands = 3;
     }},
    {"SplitsUpToTheLimit", "8,8 vs 5", "Ph", true,
     [](TableSettings& r, StrategyTable&, PlaySituation& s) {
         r.NumSplits = 2;
         s.NumberOfHands = 2;
     }},
    {"NoResplitOfAces", "A,A vs 5", "Ph", false,
     [](TableSettings& r, StrategyTable&, PlaySituation& s) {
         // Resplitting aces is off and this is the second hand, so splitting again is refused; a
         // single first hand may still split.
         r.ResplitAces = 0;
         s.NumberOfHands = 2;
         s.CurrentHand = 2;
     }},
    {"FirstHandAcesSplitWithoutResplit", "A,A vs 5", "Ph", true,
     [](TableSettings& r, StrategyTable&, PlaySituation&) { r.ResplitAces = 0; }},
    {"SplitNeedsMoney", "8,8 vs 5", "Ph", false, kShortOfMoney},
    {"SurrenderNever", "10,6 vs 10", "Rh", false},
    {"SurrenderLate", "10,6 vs 10", "Rs", true, kLateSurrender},
    {"SurrenderAfterSplit", "10,6 vs 10", "Rh", false,
     [](TableSettings& r, StrategyTable&, PlaySituation& s) {
         // Surrender is refused once the hand has been split into two.
         r.Surrender = 2;
         s.NumberOfHands = 2;
     }},
    {"SurrenderThreeCards", "10,4,2 vs 10", "Rh", false, kLateSurrender},
    {"SurrenderNeedsMoney", "10,6 vs 10", "Rh", false,
     [](TableSettings& r, StrategyTable&, PlaySituation& s) {
         // Surrender is offered, but 5 left at the table is too little.
         r.Surrender = 2;
         s.TableBalance = 5;
     }},
    {"HitAlwaysAtTheTable", "10,6 vs 10", "H", true, kShortOfMoney},
    {"HitNeedsMoneyInDrills", "10,6 vs 10", "H", false, kShortOfMoney, CheckMode::Drills},
};

class PlayPossibleCases : public ::testing::TestWithParam<PossibleCase> {};

}  // namespace

// Uses a default chart, since these cases test only the code given against the rules and the
// situation.
TEST_P(PlayPossibleCases, FollowTheHouseRules) {
    const PossibleCase& c = GetParam();
    TableSettings rules = DefaultRules();
    StrategyTable table;
    PlaySituation situation = SituationOf(c.hand);
    if (c.setup) c.setup(rules, table, situation);
    EXPECT_EQ(PlayChecker(table, rules).PlayPossible(situation, c.code, c.mode), c.possible);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayPossibleCases, ::testing::ValuesIn(kPossibleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the five single play letters have a past tense; a longer code or the empty string gives an
// empty string.
TEST(PlayPastTense, NamesEachPlayAndNothingElse) {
    EXPECT_EQ(PlayChecker::PlayPastTense("S"), "Stood");
    EXPECT_EQ(PlayChecker::PlayPastTense("H"), "Hit");
    EXPECT_EQ(PlayChecker::PlayPastTense("D"), "Doubled");
    EXPECT_EQ(PlayChecker::PlayPastTense("P"), "Split");
    EXPECT_EQ(PlayChecker::PlayPastTense("R"), "Surrendered");
    EXPECT_EQ(PlayChecker::PlayPastTense("Dh"), "");
    EXPECT_EQ(PlayChecker::PlayPastTense(""), "");
}
