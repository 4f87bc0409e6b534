/*
 * Checks that each house-rule or money refusal of a play shows its own message and leaves the
 * round as it was. Each row sets rules, deals a stacked shoe, makes its earlier plays through the
 * action buttons, then presses the refused button. Every row runs twice, with and without a named
 * house-rules file, to pick between its two expected texts. The last two tests call
 * HouseRuleChecks directly on hands built card by card, for refusals that play cannot reach and
 * for how the 9-to-11 double rule counts an ace.
 */
#include <gtest/gtest.h>

#include <functional>

#include "cards/cHands.h"
#include "engine/EngineTable.h"
#include "engine/HouseRuleChecks.h"

namespace fw::test {
namespace {

// Every refusal of a play by the house rules or the money, with a house-rules file
// ("Vegas Strip") and without one. A refused play changes nothing.
struct RefusalRow {
    const char* name;
    // Applied to the table settings before Start, so the deal and every check run under the
    // changed rules; nullptr keeps the defaults.
    std::function<void(TableSettings&)> rules;
    int bet;
    // Cards in dealing order, player first: in the layout test "T 9 7 8" gives the player T and 7
    // and the dealer 9 and 8. Cards after the bar are there for the plays made first, such as the
    // hit in "2 T 3 7 | 2".
    const char* shoe;
    const char* before;  // plays made first: H hit, S stand, D double, P split, R surrender
    char play;
    // Expected when the HouseRules path is set; withoutTitle is expected otherwise.
    const char* withTitle;
    const char* withoutTitle;
};

// Maps a play letter to the button number passed to ActionButtonUp; any letter but H, S, D or P,
// including R for surrender, gives 5.
int Button(char play) {
    switch (play) {
        case 'H': return 1;
        case 'S': return 2;
        case 'D': return 3;
        case 'P': return 4;
        default: return 5;
    }
}

// Each case pairs a row with whether the house-rules file is named.
class RefusalTest : public ::testing::TestWithParam<std::tuple<RefusalRow, bool>> {};

TEST_P(RefusalTest, RefusesWithItsMessageAndChangesNothing) {
    const auto& [row, named] = GetParam();
    EngineTable table;
    if (row.rules) row.rules(table.settings);
    // Only the file's name, without directory or extension, appears in the expected texts, as in
    // "House Rules for Vegas Strip ...".
    if (named) table.settings.HouseRules = "/home/player/.local/share/feltwise/Data/Vegas Strip.HRL";
    table.Start();
    table.Deal(row.bet, row.shoe);
    // Earlier plays use the same button path as the refused one, so a split made here counts
    // toward the limit, as the two P presses in SplitTwice do.
    for (const char* p = row.before; *p; ++p) table.engine->ActionButtonUp(static_cast<std::int16_t>(Button(*p)), 0);
    // A refusal only means something on a live round; if the earlier plays ended it, the checks
    // below would prove nothing.
    ASSERT_TRUE(table.state().HandInPlay);
    // Snapshot of money, hand count, card count and bet of the current hand, each compared after
    // the refused press to show that nothing moved.
    const int balance = table.TableBalance();
    const int hands = table.engine->PlayerHands().Count();
    const int cards = table.Hand(table.engine->CurrentHand()).Count();
    const int bet = table.Hand(table.engine->CurrentHand()).Bet();

    table.engine->ActionButtonUp(static_cast<std::int16_t>(Button(row.play)), 0);

    // The refusal is the last prompt, and its text names the file only when the house-rules path
    // was set.
    EXPECT_EQ(table.prompts.said.back().text, named ? row.withTitle : row.withoutTitle);
    EXPECT_EQ(table.prompts.said.back().extra, "") << "no animation";
    // The refused play must leave FirstChoiceBlocked set while the round stays open.
    EXPECT_TRUE(table.state().FirstChoiceBlocked);
    EXPECT_TRUE(table.state().HandInPlay);
    EXPECT_EQ(table.TableBalance(), balance);
    EXPECT_EQ(table.engine->PlayerHands().Count(), hands);
    EXPECT_EQ(table.Hand(table.engine->CurrentHand()).Count(), cards);
    EXPECT_EQ(table.Hand(table.engine->CurrentHand()).Bet(), bet);
}

// DoubleOnlyOn9To11 deals the player 5 and 3, a total of 8, just under the range its setting of 2
// allows. NotEnoughToSplit bets 60 of the table's 100, leaving 40, short of the 60 a split needs.
const RefusalRow kRefusals[] = {
    {"DoubleOnlyOn9To11", [](TableSettings& s) { s.DoubleDown = 2; }, 10, "5 T 3 7", "", 'D',
     "House Rules for Vegas Strip only allow Doubling Down on 9, 10 or 11.",
     "House Rules only allow Doubling Down on 9, 10 or 11."},
    {"DoubleOnlyOn10Or11", [](TableSettings& s) { s.DoubleDown = 3; }, 10, "5 T 4 7", "", 'D',
     "House Rules for Vegas Strip only allow Doubling Down on 10 or 11.",
     "House Rules only allow Doubling Down on 10 or 11."},
    {"DoubleOnlyOnTwoCards", nullptr, 10, "2 T 3 7 | 2", "H", 'D',
     "House Rules for Vegas Strip only allow Doubling Down on the first 2 cards.",
     "House Rules only allow Doubling Down on the first 2 cards."},
    {"NoDoubleAfterSplit", [](TableSettings& s) { s.DoubleDownAfterSplit = 0; }, 10, "8 T 8 7 | 3 2", "P", 'D',
     "House Rules for Vegas Strip do not allow Doubling Down after a Split.",
     "House Rules do not allow Doubling Down after a Split."},
    {"NoSoftDouble", [](TableSettings& s) { s.DoubleDownSoft = 0; }, 10, "A T 6 7", "", 'D',
     "House Rules for Vegas Strip do not allow Doubling Down on Soft Hands.",
     "House Rules do not allow Doubling Down on Soft Hands."},
    {"SplitOnce", [](TableSettings& s) { s.NumSplits = 1; }, 10, "8 T 8 7 | 8 2", "P", 'P',
     "House Rules for Vegas Strip only allow you to split once.", "House Rules for only allow you to split once."},
    {"SplitTwice", [](TableSettings& s) { s.NumSplits = 2; }, 10, "8 T 8 7 | 8 8 2", "PP", 'P',
     "House Rules for Vegas Strip only allow you to split 2 times.", "House Rules only allow you to split 2 times."},
    {"SplitBeforeDrawing", nullptr, 10, "4 T 4 7 | 2", "H", 'P', "You can't split after you've already taken a card.",
     "You can't split after you've already taken a card."},
    {"SplitPairsByName", [](TableSettings& s) { s.SplitBase = 2; }, 10, "K T Q 7", "", 'P',
     "House Rules for Vegas Strip only allow you to split pairs.", "House Rules only allow you to split pairs."},
    {"SplitByValue", [](TableSettings& s) { s.SplitBase = 1; }, 10, "8 T 9 7", "", 'P',
     "House Rules for Vegas Strip only allow you to split cards with the same value.",
     "House Rules only allow you to split cards with the same value."},
    {"NoResplitOfAces",
     [](TableSettings& s) {
         // Letting split aces draw keeps the round open after the first split, so the second P
         // reaches the resplit check, which ResplitAces at 0 then refuses.
         s.DrawToSplitAce = 1;
         s.ResplitAces = 0;
     },
     10, "A T A 7 | A", "P", 'P', "Sorry, House Rules for Vegas Strip don't allow resplitting of Aces.",
     "Sorry, House Rules don't allow resplitting of Aces."},
    {"NotEnoughToSplit", nullptr, 60, "8 T 8 7", "", 'P', "Sorry, You don't have enough money to split this hand.",
     "Sorry, You don't have enough money to split this hand."},
    {"NoSurrender", [](TableSettings& s) { s.Surrender = 1; }, 10, "T T 6 7", "", 'R',
     "House Rules for Vegas Strip do not allow Surrendering.", "House Rules do not allow Surrendering."},
    {"SurrenderOnlyOnTwoCards", nullptr, 10, "2 T 3 7 | 2", "H", 'R',
     "Sorry, You can only Surrender on your first 2 cards.", "Sorry, You can only Surrender on your first 2 cards."},
};

// 14 rows times the two flag values give 28 cases, each named after its row with _Named or
// _Unnamed.
INSTANTIATE_TEST_SUITE_P(Rows, RefusalTest, ::testing::Combine(::testing::ValuesIn(kRefusals), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_Named" : "_Unnamed");
                         });

// The split-ace refusals cannot be reached by play (split aces get their one card and
// the dealer plays at once), so they are checked on hands laid out by hand.
TEST(SplitAceRefusalTest, NamesTheHouseRulesFile) {
    // Doubling after a split and on soft hands are both allowed, so only DrawToSplitAce at 0 can
    // refuse the double here.
    TableSettings settings;
    settings.DrawToSplitAce = 0;
    settings.DoubleDownAfterSplit = 1;
    settings.DoubleDownSoft = 1;
    // Two hands make the current one a split hand: the second holds one card, and the first, the
    // one checked, holds two.
    cHands hands;
    cHand& first = *hands.Add();
    hands.Add()->Add(cCard::Make(1, 1, 2));
    first.Add(cCard::Make(1, 2, 1));
    first.Add(cCard::Make(5, 2, 3));

    // The checks read the settings, all the player's hands and the hand in question; nothing is
    // dealt.
    const HouseRuleChecks unnamed(settings, hands, first);
    EXPECT_TRUE(unnamed.DrawToSplitAceRefused());
    EXPECT_EQ(unnamed.DrawToSplitAceMessage(), "Sorry, House Rules don't allow Drawing to a Split Ace.");
    EXPECT_EQ(unnamed.DoubleDownRefusal(),
              "Sorry, You can't Double Down because House Rules don't allow Drawing to a Split Ace.");

    // Naming the file adds its name to both messages once the checks are built again.
    settings.HouseRules = "/data/Vegas Strip.HRL";
    const HouseRuleChecks named(settings, hands, first);
    EXPECT_EQ(named.DrawToSplitAceMessage(), "Sorry, House Rules for Vegas Strip don't allow Drawing to a Split Ace.");
    EXPECT_EQ(named.DoubleDownRefusal(),
              "Sorry, You can't Double Down because House Rules forVegas Strip don't allow Drawing to a Split Ace.");

    // Allowing draws to split aces lifts the refusal on the same hands.
    settings.DrawToSplitAce = 1;
    EXPECT_FALSE(HouseRuleChecks(settings, hands, first).DrawToSplitAceRefused());
}

// DoubleDown at 2 is the 9-to-11 rule, as in the first refusal row, and soft doubles are allowed
// at first.
TEST(DoubleRuleTest, NineToElevenCountsTheHardTotal) {
    TableSettings settings;
    settings.DoubleDown = 2;
    settings.DoubleDownSoft = 1;
    cHands hands;
    cHand& hand = *hands.Add();
    hand.Add(cCard::Make(1, 1, 1));
    hand.Add(cCard::Make(8, 1, 2));
    EXPECT_EQ(HouseRuleChecks(settings, hands, hand).DoubleDownRefusal(), std::nullopt) << "ace and 8 is hard 9";
    // With soft doubles off, the same hand is refused as soft, so the range rule counts it hard
    // while the soft rule still sees it as soft.
    settings.DoubleDownSoft = 0;
    EXPECT_EQ(HouseRuleChecks(settings, hands, hand).DoubleDownRefusal(),
              "House Rules do not allow Doubling Down on Soft Hands.");
}

}  // namespace
}  // namespace fw::test
