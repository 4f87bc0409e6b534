/*
 * Checks a hand's totals, labels, bets and payouts, the list that owns the hands, and the table's
 * hand-total label built from the current player hand and the dealer. A recording observer logs
 * each hand notice after the hand has applied its change. It can be made to throw, to show
 * failures reported under the method's label. The label tests wire the hands into a recording
 * table so the rendered text can be read back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "cards/HandEvents.h"
#include "cards/HandTotalTexts.h"
#include "cards/cHand.h"
#include "cards/cHands.h"
#include "CardsTable.h"
#include "core/AppError.h"
#include "doubles/ErrorRecorder.h"

using namespace fw;
using test::AddCards;

namespace {

// Records what the hands told it, in order.
class RecordingHandEvents : public HandEvents {
public:
    std::vector<std::string> events;
    // Each flag makes the matching notice throw.
    bool failPayIn = false;
    bool failHandAdded = false;
    void OnCardAdded(cHand& hand, const cCard& card) override {
        // Logs the hard total as the observer sees it, showing whether the new card is already
        // counted.
        events.push_back("card " + card.Name + " total " + std::to_string(hand.HardTotal()));
    }
    void OnPaidIn(cHand& hand, std::int16_t type) override {
        if (failPayIn) throw AppError(kObjectNotSet);
        events.push_back("in " + std::to_string(type) + " bet " + std::to_string(hand.Bet()));
    }
    void OnPaidOut(cHand& hand, bool blackJack) override {
        events.push_back(std::string("out ") + (blackJack ? "bj" : "even") + " bet " + std::to_string(hand.Bet()));
    }
    void OnHandAdded(cHands& hands, cHand&) override {
        if (failHandAdded) throw AppError(kOutOfMemory);
        events.push_back("hand " + std::to_string(hands.Count()));
    }
};

struct TotalsRow {
    const char* cards;
    int hard;
    int soft;
    int total;
    const char* playerText;
    const char* dealerText;  // with every card face up
};

// Hard counts each ace as 1; soft adds 10 once when any ace is held, even past 21 as in A,6,10;
// Total takes soft while it is 21 or under. A label shows both only while soft is under 21, so
// A,10 reads 21.
const TotalsRow kTotals[] = {
    {"A,A", 2, 12, 12, "2\\12", "2/12"},
    {"A,6", 7, 17, 17, "7\\17", "7/17"},
    {"A,6,10", 17, 27, 17, "17", "17"},
    {"A,10", 11, 21, 21, "21", "21"},
    {"A,9", 10, 20, 20, "10\\20", "10/20"},
    {"5,A,A", 7, 17, 17, "7\\17", "7/17"},
    {"A,A,9", 11, 21, 21, "21", "21"},
    {"10,7", 17, 0, 17, "17", "17"},
    {"K,Q,5", 25, 0, 25, "25", "25"},
    {"J", 10, 0, 10, "10", "10"},
};

TEST(HandTotals, AddUpHardAndSoftAndGiveTheCountingTotalAndLabels) {
    for (const auto& row : kTotals) {
        cHand hand;
        AddCards(hand, row.cards);
        EXPECT_EQ(hand.HardTotal(), row.hard) << row.cards;
        EXPECT_EQ(hand.SoftTotal(), row.soft) << row.cards;
        EXPECT_EQ(hand.Total(), row.total) << row.cards;
        EXPECT_EQ(HandTotalText(hand, '\\'), row.playerText) << row.cards;
        EXPECT_EQ(HandTotalText(hand, '/'), row.dealerText) << row.cards;
    }
}

TEST(HandTotals, RemovingAnAceKeepsTheAceMark) {
    cHand hand;
    AddCards(hand, "A,6,4");
    // The remaining cards renumber from 1, and the soft total falls to the hard total instead of
    // to 0 as for a hand that never held an ace.
    hand.Remove(1);
    EXPECT_EQ(hand.HardTotal(), 10);
    EXPECT_EQ(hand.SoftTotal(), 10);  // no ace left to count 11, but the mark stays
    EXPECT_EQ(hand.Count(), 2);
    EXPECT_EQ(hand.Item(1)->Name, "6");
}

TEST(HandCards, KeepTheirOrderAndReportAPositionOutOfRange) {
    test::ErrorRecorder errors;
    cHand hand;
    AddCards(hand, "3,K,A");
    std::string names;
    for (const cCard& card : hand) names += card.Name + ";";
    EXPECT_EQ(names, "3;King;Ace;");
    EXPECT_EQ(hand.Item(2)->Name, "King");
    // Item reports a position outside 1 to the count as kSubscriptOutOfRange and gives no card;
    // Remove throws instead.
    EXPECT_EQ(hand.Item(0), nullptr);
    EXPECT_EQ(hand.Item(4), nullptr);
    EXPECT_EQ(errors.Labels(), (std::vector<std::string>{"cHand.Item", "cHand.Item"}));
    EXPECT_EQ(errors.reports[0].error.number, kSubscriptOutOfRange);
    EXPECT_THROW(hand.Remove(4), AppError);
}

TEST(HandCards, AnItemCanBeTurnedOverInPlace) {
    cHand hand;
    AddCards(hand, "9,5");
    // Item points into the hand's own storage, so the change shows through iteration.
    hand.Item(2)->FACEUP = -1;
    EXPECT_EQ((hand.begin() + 1)->FACEUP, -1);
}

TEST(HandEventsTest, AddTellsTheObserverAfterTheTotalsAreCurrent) {
    RecordingHandEvents events;
    cHand hand(&events);
    AddCards(hand, "A,7");
    // The notices read 1 and then 8, so the totals include each card before the observer is told.
    EXPECT_EQ(events.events, (std::vector<std::string>{"card Ace total 1", "card 7 total 8"}));
}

TEST(HandBet, IsStoredExactlyAndReadWithHalvesToEven) {
    cHand hand;
    hand.Bet(25);
    hand.PayIn(3);
    // StoredBet keeps the exact half, and Bet() rounds halves to even: 12.5 reads 12 and 13.5
    // reads 14.
    EXPECT_DOUBLE_EQ(hand.StoredBet(), 12.5);
    EXPECT_EQ(hand.Bet(), 12);
    hand.Bet(27);
    hand.PayIn(3);
    EXPECT_EQ(hand.Bet(), 14);  // 13.5
}

struct PayInRow {
    int type;
    int bet;
    int after;
};

TEST(HandPayIn, SetsTheBetByTypeThenTellsTheObserver) {
    // Type 1 clears the bet, 3 halves it, 2 and 4 leave it; one notice follows, carrying the bet
    // after the change.
    const PayInRow rows[] = {{1, 20, 0}, {2, 10, 10}, {3, 20, 10}, {4, 15, 15}};
    for (const auto& row : rows) {
        RecordingHandEvents events;
        cHand hand(&events);
        hand.Bet(row.bet);
        hand.PayIn(static_cast<std::int16_t>(row.type));
        EXPECT_EQ(hand.Bet(), row.after) << "type " << row.type;
        EXPECT_EQ(events.events,
                  std::vector<std::string>{"in " + std::to_string(row.type) + " bet " + std::to_string(row.after)});
    }
}

TEST(HandPayIn, ReportsAnUnknownTypeAndChangesNothing) {
    test::ErrorRecorder errors;
    RecordingHandEvents events;
    cHand hand(&events);
    hand.Bet(20);
    // Type 5 is none of these: reported as kInvalidCall, the bet untouched and no notice sent.
    hand.PayIn(5);
    EXPECT_EQ(hand.Bet(), 20);
    EXPECT_TRUE(events.events.empty());
    ASSERT_EQ(errors.Labels(), std::vector<std::string>{"cHand.Payin"});
    EXPECT_EQ(errors.reports[0].error.number, kInvalidCall);
}

TEST(HandPayIn, ReportsAFailingObserverUnderItsLabel) {
    test::ErrorRecorder errors;
    RecordingHandEvents events;
    events.failPayIn = true;
    cHand hand(&events);
    hand.Bet(20);
    hand.PayIn(1);
    EXPECT_EQ(errors.Labels(), std::vector<std::string>{"cHand.Payin"});
    // The bet was cleared before the throwing notice, and the failure does not undo it.
    EXPECT_EQ(hand.Bet(), 0);
}

struct PayoutRow {
    int bet;
    bool blackJack;
    int after;
};

TEST(HandPayout, PaysEvenOrThreeToTwoRoundingHalvesUp) {
    // A blackjack adds three halves of the bet, rounding halves up: 25 plus 37.5 is 62.5, paid as
    // 63. Even money doubles, and StoredBet keeps no half.
    const PayoutRow rows[] = {{25, true, 63}, {10, true, 25}, {5, true, 13}, {1, true, 3},  {3, true, 8},
                              {7, true, 18},  {10, false, 20}, {1, false, 2}, {0, true, 0}, {1000, true, 2500}};
    for (const auto& row : rows) {
        RecordingHandEvents events;
        cHand hand(&events);
        hand.Bet(row.bet);
        hand.Payout(row.blackJack);
        EXPECT_EQ(hand.Bet(), row.after) << row.bet << (row.blackJack ? " blackjack" : "");
        EXPECT_DOUBLE_EQ(hand.StoredBet(), row.after);
        ASSERT_EQ(events.events.size(), 1u);
        EXPECT_EQ(events.events[0], std::string("out ") + (row.blackJack ? "bj" : "even") + " bet " +
                                        std::to_string(row.after));
    }
}

TEST(HandPayout, PaysEvenMoneyWhenNotToldOfABlackjack) {
    cHand hand;
    hand.Bet(15);
    hand.Payout();
    EXPECT_EQ(hand.Bet(), 30);
}

TEST(HandFlags, KeepWhatIsWritten) {
    cHand hand;
    EXPECT_EQ(hand.DoubleDown(), 0);
    hand.DoubleDown(-1);
    hand.Played(-1);
    EXPECT_EQ(hand.DoubleDown(), -1);
    EXPECT_EQ(hand.Played(), -1);
}

TEST(HandList, AddReportsEachHandAndSharesTheObserver) {
    RecordingHandEvents events;
    cHands hands(&events);
    cHand* first = hands.Add();
    cHand* second = hands.Add();
    ASSERT_NE(first, nullptr);
    // Each added hand shares the list's observer, so card notices from any hand follow the list's
    // own notices, which carry the count after each add.
    EXPECT_EQ(second->Events(), &events);
    AddCards(*second, "8");
    EXPECT_EQ(events.events, (std::vector<std::string>{"hand 1", "hand 2", "card 8 total 8"}));
}

TEST(HandList, HandsKeepTheirAddressesAndOrder) {
    cHands hands;
    cHand* first = hands.Add();
    first->Bet(1);
    // Forty hands force the storage to grow, yet the first pointer must still name the first hand.
    for (int i = 2; i <= 40; ++i) hands.Add()->Bet(i);
    EXPECT_EQ(hands.Item(1), first);
    int expected = 1;
    for (const cHand& hand : hands) EXPECT_EQ(hand.Bet(), expected++);
    hands.Remove(1);
    EXPECT_EQ(hands.Count(), 39);
    EXPECT_EQ(hands.Item(1)->Bet(), 2);
    std::vector<cHand*> snapshot = hands.NewEnum();
    ASSERT_EQ(snapshot.size(), 39u);
    EXPECT_EQ(snapshot.back()->Bet(), 40);
    EXPECT_THROW(hands.Remove(40), AppError);
}

TEST(HandList, ItemOutOfRangeGivesNoneWithoutAReport) {
    test::ErrorRecorder errors;
    cHands hands;
    hands.Add();
    // The list's Item gives nullptr for 0, negative and past-the-end positions, and unlike a
    // hand's Item it makes no report.
    EXPECT_EQ(hands.Item(0), nullptr);
    EXPECT_EQ(hands.Item(2), nullptr);
    EXPECT_EQ(hands.Item(-1), nullptr);
    EXPECT_TRUE(errors.reports.empty());
}

TEST(HandList, AFailedAddIsReportedAndGivesNone) {
    test::ErrorRecorder errors;
    RecordingHandEvents events;
    events.failHandAdded = true;
    cHands hands(&events);
    // A throwing OnHandAdded is caught and reported under cHands.Add, and no hand is returned.
    EXPECT_EQ(hands.Add(), nullptr);
    EXPECT_EQ(errors.Labels(), std::vector<std::string>{"cHands.Add"});
}

// The hand-total label of the table.
class HandTotalLabel : public ::testing::Test {
protected:
    test::CardsTable table;
    cHands player;
    cHand dealer;

    void SetUp() override {
        table.context.PlayerHands = &player;
        table.context.DealerHand = &dealer;
    }
    // Dealer cards are numbered from 60 to keep their keys apart from the player's; the up card
    // always faces up, the hole card as asked.
    void DealDealer(const std::string& up, const std::string& hole, bool holeUp) {
        AddCards(dealer, up + "," + hole, 60);
        dealer.Item(2)->FACEUP = holeUp ? -1 : 0;
        dealer.Item(1)->FACEUP = -1;
    }
};

TEST_F(HandTotalLabel, IsEmptyBeforeTheFirstDeal) {
    RefreshHandTotals(table.context);
    // With no hands both totals are empty, leaving two spaces after "Player:".
    EXPECT_EQ(table.view.handTotal, "Player:  vs Dealer: ");
}

TEST_F(HandTotalLabel, ShowsOnlyTheDealersUpCardWhileTheHoleCardIsDown) {
    AddCards(*player.Add(), "A,6");
    table.context.CurrentHand = 1;
    DealDealer("K", "7", false);
    RefreshHandTotals(table.context);
    // While the hole card is down only the king's value of 10 shows; turning it shows 17.
    EXPECT_EQ(table.view.handTotal, "Player: 7\\17 vs Dealer: 10");
    dealer.Item(2)->FACEUP = -1;
    RefreshHandTotals(table.context);
    EXPECT_EQ(table.view.handTotal, "Player: 7\\17 vs Dealer: 17");
}

TEST_F(HandTotalLabel, ReadsAnAceUpAsOneAndASingleCardByItsValue) {
    AddCards(dealer, "A", 70);
    // A single ace reads 1, its hard value, without a soft form.
    EXPECT_EQ(DealerTotalText(table.context), "1");
    DealDealer("A", "6", true);  // now A, A, 6 with the second card up
    EXPECT_EQ(DealerTotalText(table.context), "8/18");
}

TEST_F(HandTotalLabel, FollowsTheCurrentHand) {
    AddCards(*player.Add(), "8,8");
    AddCards(*player.Add(), "8,A");
    table.context.CurrentHand = 2;
    // CurrentHand counts from 1: the second hand, 8,A, reads 9\19, and a number past the list
    // gives empty text.
    EXPECT_EQ(PlayerTotalText(table.context), "9\\19");
    table.context.CurrentHand = 1;
    EXPECT_EQ(PlayerTotalText(table.context), "16");
    table.context.CurrentHand = 3;
    EXPECT_EQ(PlayerTotalText(table.context), "");
}

TEST_F(HandTotalLabel, StaysPutWhileTheDrillsAreOpen) {
    table.context.DrillsOpen = true;
    RefreshHandTotals(table.context);
    // While the drills are open a refresh makes no call on the view.
    EXPECT_TRUE(table.view.calls.empty());
}

}  // namespace
