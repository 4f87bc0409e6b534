/*
 * Tests FeltPainter::Repaint against a TableCardsContext wired to recording doubles. RecordingFelt
 * logs the felt operations and RecordingCardImages logs each card draw with its surface, position,
 * face value and face. The fixture points the context at its own empty player hands and dealer
 * hand with hand 1 current. Each test adds cards, repaints and compares both logs, covering
 * clearing, copies under the chip area, the hand arrow and the cut card driven by the shuffle
 * point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardCount.h"
#include "cards/TableCardsContext.h"
#include "cards/cDeck.h"
#include "cards/cHands.h"
#include "doubles/RecordingCardImages.h"
#include "doubles/RecordingTableView.h"
#include "doubles/SimpleDoubles.h"
#include "table/FeltPainter.h"
#include "table/FeltSurface.h"
#include "doubles/RoundDoubles.h"
#include "engine/SettingsShoeOptions.h"

using namespace fw;

namespace {

// Logs each felt call as a short string so a test can compare the whole sequence with one vector.
class RecordingFelt : public FeltSurface {
public:
    std::vector<std::string> calls;
    void ClearFelt() override { calls.push_back("Clear"); }
    void SetCutCardVisible(bool v) override { calls.push_back(v ? "CutCard(1)" : "CutCard(0)"); }
    void DrawArrow(int x, int y) override { calls.push_back("Arrow(" + std::to_string(x) + "," + std::to_string(y) + ")"); }
};

// Makes a card with the given face value at a felt position; FACEUP holds -1 for face up and 0 for
// face down.
cCard CardAt(std::int16_t faceValue, int x, int y, bool faceUp) {
    cCard card = cCard::Make(faceValue, 1, 1);
    card.CurX = x;
    card.CurY = y;
    card.FACEUP = faceUp ? -1 : 0;
    return card;
}

class Repaint : public ::testing::Test {
protected:
    TableSettings settings;
    SettingsShoeOptions options{settings};
    CardCount counting;
    test::RecordingCardImages images;
    test::RecordingSounds sounds;
    test::RecordingEffects effects;
    test::RecordingTableView view;
    test::ScriptedRandomness random;
    // The context takes the doubles by reference, so they are declared above it; members
    // initialise in declaration order.
    TableCardsContext table{options, counting, images, effects, view, random};
    cHands hands;
    cHand dealer;
    RecordingFelt felt;
    FeltPainter painter{images, felt};

    // Hands are added per test, so each starts with no player hands and an empty dealer hand.
    void SetUp() override {
        table.PlayerHands = &hands;
        table.DealerHand = &dealer;
        table.CurrentHand = 1;
    }
};

TEST_F(Repaint, WithoutAnOpeningCardOnlyClearsTheFelt) {
    // The first repaint has no hand at all, the second an opening hand with no cards; both only
    // clear.
    painter.Repaint(table, true);
    hands.Add();
    painter.Repaint(table, true);
    EXPECT_EQ(felt.calls, (std::vector<std::string>{"Clear", "Clear"}));
    EXPECT_TRUE(images.draws.empty());
}

TEST_F(Repaint, DrawsEveryCardWithItsFaceAndCopiesCardsReachingUnderTheChipArea) {
    cHand* opening = hands.Add();
    opening->Add(CardAt(5, 20, 170, true));
    cHand* split = hands.Add();
    split->Add(CardAt(9, 300, 200, true));
    dealer.Add(CardAt(10, 95, 60, true));
    dealer.Add(CardAt(12, 125, 60, false));

    painter.Repaint(table, false);

    // Four cards give five draws: both player cards on the felt, then a chip-area copy of the
    // opening card, then the two dealer cards.
    ASSERT_EQ(images.draws.size(), 5u);
    EXPECT_EQ(images.draws[0].surface, CardSurface::Felt);
    EXPECT_EQ(images.draws[0].card, 5);
    EXPECT_EQ(images.draws[1].surface, CardSurface::Felt);
    EXPECT_EQ(images.draws[1].x, 300);
    EXPECT_EQ(images.draws[2].surface, CardSurface::ChipArea);
    // The copy is the same card moved by (-76, -249): 20 - 76 = -56 and 170 - 249 = -79.
    EXPECT_EQ(images.draws[2].x, -56);
    EXPECT_EQ(images.draws[2].y, -79);
    // The painter logs face up as 1, although the card stores -1.
    EXPECT_EQ(images.draws[3].faceUp, 1);
    EXPECT_EQ(images.draws[4].card, 12);
    EXPECT_EQ(images.draws[4].faceUp, 0);
    EXPECT_TRUE(table.ChipAreaHasCards);
    EXPECT_EQ(felt.calls, (std::vector<std::string>{"Clear"}));  // no shoe, no arrow
}

TEST_F(Repaint, ACardClearOfTheChipAreaIsDrawnOnlyOnTheFelt) {
    // Each card misses the chip area along one axis, so neither gets a copy and ChipAreaHasCards
    // stays false.
    hands.Add()->Add(CardAt(5, 285, 182, true));  // 285 + 71 = 356: not under it
    hands.Add()->Add(CardAt(6, 385, 182, true));  // 182 + 96 = 278: not under it
    painter.Repaint(table, false);
    EXPECT_EQ(images.draws.size(), 2u);
    EXPECT_FALSE(table.ChipAreaHasCards);
}

TEST_F(Repaint, PaintsTheArrowAboveTheCurrentHandsFirstCard) {
    hands.Add()->Add(CardAt(5, 20, 170, true));
    cHand* second = hands.Add();
    second->Add(CardAt(6, 120, 170, true));
    second->Add(CardAt(7, 132, 182, true));
    table.CurrentHand = 2;
    painter.Repaint(table, true);
    // The y is the first card's top 170 less 32; the second card at (132, 182) plays no part.
    EXPECT_EQ(felt.calls.back(), "Arrow(140,138)");  // 120 + 19.5 rounds to even
}

TEST_F(Repaint, CutCardFollowsTheShufflePoint) {
    hands.Add()->Add(CardAt(5, 20, 170, true));
    test::RecordingShoeDisplay display;
    cDeck shoe(table, display);
    // With a shuffle after every round the cut card stays hidden.
    settings.ShufflePointText = "After Every Round";
    shoe.Init(1);
    table.TableShoe = &shoe;
    painter.Repaint(table, false);

    settings.ShufflePointText = "1/4 Cards Remaining";  // 13 of 52
    shoe.Init(1);
    // After 38 deals 14 cards remain, one more than the shuffle point, so the cut card stays
    // hidden; the 39th deal leaves 13 and shows it.
    for (int i = 0; i < 38; ++i) shoe.Deal(0, 0, 1, true);
    painter.Repaint(table, false);
    shoe.Deal(0, 0, 1, true);
    painter.Repaint(table, false);
    // Every repaint clears first, then sets the cut card once a shoe is attached.
    EXPECT_EQ(felt.calls, (std::vector<std::string>{"Clear", "CutCard(0)", "Clear", "CutCard(0)", "Clear", "CutCard(1)"}));
}

}  // namespace
