/*
 * Drives a shoe through building, shuffling, dealing, counting and reshuffling, with every port
 * recorded so tests can check draws, sounds and display calls. The fixture's fallback random
 * number leaves a new shoe in build order, and scripted draws are served first wherever a test
 * needs a given shuffle. The player hands and dealer hand are set on the shared context before any
 * deal, since a rebuild keeps the cards they hold out of the new shoe. A second shoe on its own
 * display shows what two shoes share, the one count, and what each keeps to itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "cards/ToughHands.h"
#include "cards/cDeck.h"
#include "cards/cHands.h"
#include "CardsTable.h"
#include "core/AppError.h"
#include "doubles/ErrorRecorder.h"

using namespace fw;

namespace {

// Lists the keys of the top count cards, each followed by a space, so expected strings end in a
// space.
std::string TopNames(cDeck& shoe, int count) {
    std::string names;
    for (int i = 1; i <= count; ++i) names += shoe.Item(i)->AbsoluteIndex + " ";
    return names;
}

class Shoe : public ::testing::Test {
protected:
    test::CardsTable table;
    // Built on the table display, so its bar, marker and cut-card calls land on the recording
    // table view.
    cDeck shoe{table.context, table.display};
    cHands player;
    cHand dealer;

    void SetUp() override {
        table.context.PlayerHands = &player;
        table.context.DealerHand = &dealer;
    }
    // Keys are unique within a shoe because each build position gets its own, even across several
    // decks.
    std::set<std::string> KeysInShoe() const {
        std::set<std::string> keys;
        for (const cCard& card : shoe) keys.insert(card.AbsoluteIndex);
        return keys;
    }
};

// Position counts through the whole shoe, absolute only through one deck of 52, so the second
// deck's ace at position 53 has absolute 1 again.
struct BuiltCardRow {
    int position;  // in build order
    const char* name;
    int suit, faceValue, value, absolute;
};

TEST_F(Shoe, BuildsEveryDeckSuitByRank) {
    const BuiltCardRow rows[] = {
        {1, "Ace", 1, 1, 1, 1},       {2, "2", 1, 2, 2, 2},         {9, "9", 1, 9, 9, 9},
        {10, "10", 1, 10, 10, 10},    {11, "Jack", 1, 11, 10, 11},  {12, "Queen", 1, 12, 10, 12},
        {13, "King", 1, 13, 10, 13},  {14, "Ace", 2, 1, 1, 14},     {27, "Ace", 3, 1, 1, 27},
        {52, "King", 4, 13, 10, 52},  {53, "Ace", 1, 1, 1, 1},      {104, "King", 4, 13, 10, 52},
    };
    shoe.Init(2);  // the random numbers keep build order
    EXPECT_EQ(shoe.Count(), 104);
    EXPECT_EQ(shoe.NumDecks(), 2);
    for (const auto& row : rows) {
        const cCard* card = shoe.Item(row.position);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Name, row.name) << row.position;
        EXPECT_EQ(card->Suit, row.suit) << row.position;
        EXPECT_EQ(card->FaceValue, row.faceValue) << row.position;
        EXPECT_EQ(card->Value, row.value) << row.position;
        EXPECT_EQ(card->Absolute, row.absolute) << row.position;
        // The key is the build position plus "C", whatever the deck or suit.
        EXPECT_EQ(card->AbsoluteIndex, std::to_string(row.position) + "C");
        EXPECT_EQ(card->Count, 0);
        EXPECT_FALSE(card->Played);
    }
}

TEST_F(Shoe, StampsCountingValuesOnlyInCountingMode) {
    // The values are indexed by card value with index 0 unused, so the ace reads index 1 and every
    // ten-valued card index 10: the queen gets -1.
    table.counting.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    table.settings.CountingMode = true;
    shoe.Init(1);
    EXPECT_EQ(shoe.Item(1)->Count, -1);   // ace
    EXPECT_EQ(shoe.Item(5)->Count, 1);    // 5
    EXPECT_EQ(shoe.Item(8)->Count, 0);    // 8
    EXPECT_EQ(shoe.Item(12)->Count, -1);  // queen
    // A rebuild out of counting mode stamps 0 rather than keeping the earlier stamp.
    table.settings.CountingMode = false;
    shoe.NewDeck();
    EXPECT_EQ(shoe.Item(1)->Count, 0);
}

TEST_F(Shoe, EveryShoeStampsTheCountingValuesOfItsMoment) {
    table.settings.CountingMode = true;
    table.counting.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    shoe.Init(1);
    shoe.Item(1)->Name = "Joker";  // a change to one shoe's card stays in that shoe
    // Under this table index 1 gives the ace -2, index 5 gives the 5 a 2 and index 9 gives the 9 a
    // -1.
    table.counting.CountValues = {0, -2, 1, 1, 2, 2, 1, 1, 0, -1, -2};
    shoe.NewDeck();
    EXPECT_EQ(shoe.Item(1)->Name, "Ace");
    EXPECT_EQ(shoe.Item(1)->Count, -2);
    EXPECT_EQ(shoe.Item(5)->Count, 2);
    EXPECT_EQ(shoe.Item(9)->Count, -1);
}

TEST_F(Shoe, ShufflesWithOneDrawPerCardAfterReseeding) {
    // From the bottom up: position 52 swaps with 27, 51 with 1, 50 with itself;
    // every later draw (0.999) leaves its card in place.
    table.random.script = {0.5f, 0.0f, 0.99f};
    // Init reseeds once, then walks from the bottom up; each expected place fits a pick of
    // floor(draw × i) + 1, so 0.5 at i = 52 picks 27 and 0.99 at i = 50 picks 50.
    shoe.Init(1);
    EXPECT_EQ(table.random.reseeds, 1);
    EXPECT_EQ(TopNames(shoe, 3), "51C 2C 3C ");
    EXPECT_EQ(shoe.Item(27)->AbsoluteIndex, "52C");
    EXPECT_EQ(shoe.Item(50)->AbsoluteIndex, "50C");
    EXPECT_EQ(shoe.Item(51)->AbsoluteIndex, "1C");
    EXPECT_EQ(shoe.Item(52)->AbsoluteIndex, "27C");
}

TEST_F(Shoe, ShufflingDrawsExactlyTheCardCount) {
    // Two decks need 104 draws; one spare is scripted, and the spare left over shows that no draw
    // beyond the card count is taken.
    for (int i = 0; i < 104; ++i) table.random.script.push_back(0.0f);
    table.random.script.push_back(0.5f);
    shoe.Init(2);
    ASSERT_EQ(table.random.script.size(), 1u);
    // Every draw picked position 1: the shoe is the build order turned by one.
    EXPECT_EQ(TopNames(shoe, 2), "2C 3C ");
    EXPECT_EQ(shoe.Item(104)->AbsoluteIndex, "1C");
}

TEST_F(Shoe, BuildingResetsTheCountHidesTheCutCardAndShowsTheBar) {
    // The running count starts away from the start count so the build's reset to -4 can be seen.
    table.counting.StartCount = -4;
    table.counting.RunningCount = 9;
    shoe.Init(1);
    EXPECT_EQ(table.counting.RunningCount, -4);
    // The cut card is hidden first and the bar set to full last.
    EXPECT_EQ(table.view.calls.front(), "SetCutCardVisible(0)");
    EXPECT_EQ(table.view.calls.back(), "ShowDeckStatus(100)");
    EXPECT_EQ(table.view.deckCaption, "");
    EXPECT_EQ(table.effects.played, std::vector<SoundEffect>{SoundEffect::Shuffle});
}

TEST_F(Shoe, DealTakesTheTopCardAndDrawsItWhereAsked) {
    shoe.Init(1);
    // The third argument 1 asks for face up, which the card stores as FACEUP -1; 0 stores 0.
    std::optional<cCard> card = shoe.Deal(100, 20, 1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->AbsoluteIndex, "1C");
    EXPECT_EQ(card->FACEUP, -1);
    EXPECT_EQ(card->CurX, 100);
    EXPECT_EQ(card->CurY, 20);
    EXPECT_EQ(shoe.Count(), 51);
    EXPECT_EQ(shoe.Item(1)->AbsoluteIndex, "2C");
    ASSERT_EQ(table.images.draws.size(), 1u);
    const auto& draw = table.images.draws[0];
    EXPECT_EQ(draw.call, "DealCard");
    EXPECT_EQ(draw.surface, CardSurface::Felt);
    EXPECT_EQ(draw.card, 1);
    EXPECT_EQ(draw.x, 100);
    EXPECT_EQ(draw.y, 20);
    EXPECT_EQ(draw.faceUp, 1);
    // 51 of 52 left is 98.08 percent, shown as 98.
    EXPECT_EQ(table.view.deckPercent, 98);
}

TEST_F(Shoe, DealsFaceDownOntoItsOwnSurface) {
    shoe.Init(1);
    // Changing the surface moves where later deals are drawn.
    shoe.PictureBox(CardSurface::FlashCards);
    std::optional<cCard> card = shoe.Deal(400, 300, 0);
    EXPECT_EQ(card->FACEUP, 0);
    ASSERT_EQ(table.images.draws.size(), 1u);  // another window: nothing under the chip area
    EXPECT_EQ(table.images.draws[0].surface, CardSurface::FlashCards);
    EXPECT_EQ(table.images.draws[0].faceUp, 0);
}

TEST_F(Shoe, PlaysTheCardSoundUnlessSilenced) {
    shoe.Init(1);
    for (const bool noSound : {false, true}) {
        table.effects.played.clear();
        shoe.Deal(0, 0, 1, noSound);
        const auto expected = noSound ? std::vector<SoundEffect>{} : std::vector<SoundEffect>{SoundEffect::CardPlaced};
        EXPECT_EQ(table.effects.played, expected) << noSound;
    }
}

struct OverlapRow {
    int x, y;
    bool underChipArea;
};

TEST_F(Shoe, RedrawsACardThatReachesUnderTheChipArea) {
    // The rows straddle the chip area's edge: at y 300, x 285 stays out and 286 reaches under; at
    // x 300, y 183 stays out and 184 reaches under.
    const OverlapRow rows[] = {{285, 300, false}, {286, 300, true}, {300, 183, false},
                               {300, 184, true},  {500, 400, true}, {10, 400, false}};
    shoe.Init(1);
    for (const auto& row : rows) {
        table.images.draws.clear();
        table.context.ChipAreaHasCards = false;
        std::optional<cCard> card = shoe.Deal(row.x, row.y, 1);
        // Reset before each row so each deal's effect on the flag is seen alone.
        EXPECT_EQ(table.context.ChipAreaHasCards, row.underChipArea) << row.x << "," << row.y;
        ASSERT_EQ(table.images.draws.size(), row.underChipArea ? 2u : 1u);
        if (row.underChipArea) {
            const auto& redraw = table.images.draws[1];
            EXPECT_EQ(redraw.call, "DrawCard");
            EXPECT_EQ(redraw.surface, CardSurface::ChipArea);
            EXPECT_EQ(redraw.card, card->Absolute);
            // The redraw is in the chip area's own coordinates: the felt position less 356 across
            // and 279 down.
            EXPECT_EQ(redraw.x, row.x - 356);
            EXPECT_EQ(redraw.y, row.y - 279);
        }
    }
}

TEST_F(Shoe, CountsFaceUpCardsAndRefreshesItsCountDisplay) {
    table.counting.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    table.settings.CountingMode = true;
    shoe.Init(1);
    shoe.Deal(0, 0, 1);  // ace
    EXPECT_EQ(table.counting.RunningCount, -1);
    EXPECT_EQ(table.countDisplay.Refreshes(), 1);
    shoe.Deal(0, 0, 0);  // 2 face down: counted when turned over
    EXPECT_EQ(table.counting.RunningCount, -1);
    EXPECT_EQ(table.countDisplay.Refreshes(), 1);
    // A named deal counts the same way: the 5 adds 1, bringing the count back to 0, and refreshes
    // the display a second time.
    shoe.DealSpecific("5", 0, 0, 1);
    EXPECT_EQ(table.counting.RunningCount, 0);
    EXPECT_EQ(table.countDisplay.Refreshes(), 2);
}

TEST_F(Shoe, NothingIsCountedOutOfCountingMode) {
    table.counting.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    shoe.Init(1);
    // Counting mode is off, so even a face-up ace leaves the count and its display alone.
    shoe.Deal(0, 0, 1);
    EXPECT_EQ(table.counting.RunningCount, 0);
    EXPECT_TRUE(table.countDisplay.updates.empty());
}

// The flash cards' shoe: its own bar, marker, cut card and count display, the same count.
class SecondShoe : public Shoe {
protected:
    test::RecordingShoeDisplay flashDisplay;
    cDeck flash{table.context, flashDisplay};
};

TEST_F(SecondShoe, FeedsTheOneCountButRefreshesOnlyItsOwnDisplay) {
    table.counting.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    table.settings.CountingMode = true;
    shoe.Init(1);
    flash.Init(1);
    // Zeroed after both builds so only the flash deals move it: the ace's -1 and the 5's +1
    // cancel.
    table.counting.RunningCount = 0;
    flash.Deal(0, 0, 1, true);  // ace
    flash.DealSpecific("5", 0, 0, 1, true);
    EXPECT_EQ(table.counting.RunningCount, 0);
    EXPECT_EQ(flashDisplay.countRefreshes, 2);
    EXPECT_TRUE(table.countDisplay.updates.empty());
}

TEST_F(SecondShoe, NeverTouchesTheTableShoesBarMarkerOrCutCard) {
    shoe.Init(1);
    const std::int32_t tablePoint = shoe.ShufflePoint();
    table.view.calls.clear();
    // Set between the two builds, so only the flash shoe is built without a shuffle point, which
    // it reports as -1.
    table.settings.ShufflePointText = "After Every Round";
    flash.Init(1);
    for (int i = 0; i < 45; ++i) flash.Deal(0, 0, 1, true);
    flash.DealSpecific("King", 0, 0, 1, true);
    EXPECT_TRUE(table.view.calls.empty());
    EXPECT_EQ(shoe.ShufflePoint(), tablePoint);
    EXPECT_EQ(flash.ShufflePoint(), -1);
    // With no shuffle point the marker sits at the bar's full width.
    EXPECT_EQ(flashDisplay.markerX, flashDisplay.barWidth);
    // 45 deals and one named deal leave 6 of 52, 11.5 percent, shown as the even 12.
    EXPECT_EQ(flashDisplay.percent, 12);
    EXPECT_FALSE(flashDisplay.cutCardVisible) << "a shoe reshuffled after every round shows no cut card";
}

TEST_F(SecondShoe, HasItsOwnPendingShuffle) {
    shoe.Init(1);
    flash.Init(1);
    shoe.Deal(0, 0, 1);
    flash.ShufflePending(true);
    shoe.Deal(0, 0, 1);
    EXPECT_EQ(shoe.CardsRemaining(), 50) << "the table shoe did not reshuffle";
    flash.Deal(0, 0, 1, true);
    EXPECT_FALSE(flash.ShufflePending());
    // The flash shoe's pending shuffle rebuilds it to 52 before dealing one.
    EXPECT_EQ(flash.CardsRemaining(), 51);
}

TEST_F(Shoe, ShowsTheCutCardOnceTheShoeReachesTheShufflePoint) {
    shoe.Init(1);  // 1/4: 13 cards
    // After 38 deals 14 remain and the cut card stays hidden; the 39th leaves 13, which reaches
    // the point and shows it.
    for (int i = 0; i < 38; ++i) shoe.Deal(0, 0, 1);
    EXPECT_FALSE(table.view.cutCardVisible);
    shoe.Deal(0, 0, 1);
    EXPECT_EQ(shoe.CardsRemaining(), 13);
    EXPECT_TRUE(table.view.cutCardVisible);
}

TEST_F(Shoe, AnEmptyShoeReshufflesAtTheNextDealKeepingTableCardsOut) {
    table.settings.ShufflePointText = "0 Cards Remaining";
    table.counting.StartCount = 2;
    shoe.Init(1);
    cHand* hand = player.Add();
    // 45 cards leave the table; the last seven, 46C to 52C, stay in the player's and dealer's
    // hands.
    for (int i = 0; i < 45; ++i) shoe.Deal(0, 0, 1);
    for (int i = 0; i < 4; ++i) hand->Add(*shoe.Deal(0, 0, 1));
    for (int i = 0; i < 3; ++i) dealer.Add(*shoe.Deal(0, 0, 1));
    ASSERT_EQ(shoe.Count(), 0);
    // An empty shoe shows 0 percent and is not rebuilt until the next deal.
    EXPECT_EQ(shoe.PercentDelt(), 0);
    table.counting.RunningCount = 7;

    // The deal rebuilds 52 cards less the seven on the table, resets the running count to the
    // start count of 2, then deals one, leaving 44.
    std::optional<cCard> next = shoe.Deal(0, 0, 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(table.counting.RunningCount, 2);
    EXPECT_EQ(shoe.Count(), 52 - 7 - 1);
    const std::set<std::string> keys = KeysInShoe();
    for (const cCard& card : *hand) EXPECT_EQ(keys.count(card.AbsoluteIndex), 0u) << card.AbsoluteIndex;
    for (const cCard& card : dealer) EXPECT_EQ(keys.count(card.AbsoluteIndex), 0u) << card.AbsoluteIndex;
    EXPECT_EQ(keys.count(next->AbsoluteIndex), 0u);
    EXPECT_EQ(next->AbsoluteIndex, "1C");  // the table holds 46C to 52C
}

TEST_F(Shoe, APendingShuffleRebuildsTheShoeAtTheFirstDealOfTheRound) {
    // A shuffle point of After Every Round is held as -1.
    table.settings.ShufflePointText = "After Every Round";
    shoe.Init(2);
    EXPECT_EQ(shoe.ShufflePoint(), -1);
    EXPECT_EQ(table.view.markerX, table.view.barWidth);
    cHand* hand = player.Add();
    hand->Add(*shoe.Deal(0, 0, 1));
    shoe.Deal(0, 0, 1);  // a card gone from the table since
    shoe.ShufflePending(true);
    const int reseeds = table.random.reseeds;

    EXPECT_EQ(shoe.Deal(0, 0, 1)->AbsoluteIndex, "2C");  // 1C is on the table
    EXPECT_FALSE(shoe.ShufflePending());
    EXPECT_EQ(table.random.reseeds, reseeds + 1);
    // Two decks of 104, less 1C kept in the hand and 2C just dealt; 2C, dealt earlier and since
    // discarded, came back with the rebuild.
    EXPECT_EQ(shoe.Count(), 104 - 1 - 1);
    EXPECT_EQ(KeysInShoe().count("1C"), 0u);
    EXPECT_EQ(KeysInShoe().count("3C"), 1u);
}

TEST_F(Shoe, AnEmptyShoeWithAShufflePendingReshufflesOnce) {
    table.settings.ShufflePointText = "0 Cards Remaining";
    shoe.Init(1);
    for (int i = 0; i < 52; ++i) shoe.Deal(0, 0, 1);
    shoe.ShufflePending(true);  // the round start saw 0 cards left
    const int reseeds = table.random.reseeds;
    // The first deal's rebuild both clears the pending flag and refills the empty shoe, so the
    // second deal has nothing to rebuild and only one reseed is seen.
    shoe.Deal(0, 0, 1);
    shoe.Deal(0, 0, 1);
    EXPECT_FALSE(shoe.ShufflePending());
    EXPECT_EQ(table.random.reseeds, reseeds + 1);
    EXPECT_EQ(shoe.Count(), 50);
}

TEST_F(Shoe, ShufflingAfterDealsMixesOnlyTheUndealtCards) {
    shoe.Init(1);
    for (int i = 0; i < 12; ++i) shoe.Deal(0, 0, 1);
    const std::set<std::string> before = KeysInShoe();
    // At i = 40 the draw 0.0 picks position 1, swapping 52C with 13C; the fallback then leaves
    // every other card in place.
    table.random.script = {0.0f};  // the bottom card goes to the top
    shoe.Shuffle();
    EXPECT_EQ(shoe.Count(), 40);
    EXPECT_EQ(KeysInShoe(), before);
    EXPECT_EQ(shoe.Item(1)->AbsoluteIndex, "52C");
    EXPECT_EQ(shoe.Item(40)->AbsoluteIndex, "13C");
}

TEST_F(Shoe, APendingShuffleAlsoComesFirstForANamedDeal) {
    shoe.Init(1);
    // No dealt card is held on the table, so the rebuild restores all 52 before the 2 is taken.
    for (int i = 0; i < 30; ++i) shoe.Deal(0, 0, 1);
    shoe.ShufflePending(true);
    std::optional<cCard> card = shoe.DealSpecific("2", 0, 0, 1);
    EXPECT_FALSE(shoe.ShufflePending());
    EXPECT_EQ(card->AbsoluteIndex, "2C");
    EXPECT_EQ(shoe.Count(), 51);
}

TEST_F(Shoe, DealSpecificTakesTheFirstCardOfThatNameInShoeOrder) {
    shoe.Init(2);
    std::optional<cCard> king = shoe.DealSpecific("King", 5, 6, 1);
    EXPECT_EQ(king->AbsoluteIndex, "13C");
    EXPECT_EQ(king->CurX, 5);
    EXPECT_EQ(shoe.Count(), 103);
    // The king is taken out of the middle and the cards below close up, so position 13 now holds
    // 14C.
    EXPECT_EQ(TopNames(shoe, 13), "1C 2C 3C 4C 5C 6C 7C 8C 9C 10C 11C 12C 14C ");
    // The next king in shoe order is 26C, the first deck's king of diamonds, ahead of the second
    // deck's kings.
    EXPECT_EQ(shoe.DealSpecific("King", 0, 0, 1)->AbsoluteIndex, "26C");
}

TEST_F(Shoe, DealSpecificFallsBackToTheTopCard) {
    shoe.Init(1);
    // One deck holds four kings; each named deal takes the first one left.
    for (const char* name : {"King", "King", "King", "King"}) ASSERT_EQ(shoe.DealSpecific(name, 0, 0, 1)->Name, "King");
    EXPECT_EQ(shoe.DealSpecific("King", 0, 0, 1)->AbsoluteIndex, "1C");  // no king left
    EXPECT_EQ(shoe.DealSpecific("1", 0, 0, 1)->AbsoluteIndex, "2C");     // "1" names no card
    EXPECT_EQ(shoe.DealSpecific("ace", 0, 0, 1)->AbsoluteIndex, "3C");   // names compare exactly
}

TEST_F(Shoe, DealingBeforeTheShoeIsBuiltReportsAndGivesNoCard) {
    test::ErrorRecorder errors;
    // Before Init there is no shoe to search: reported as kObjectNotSet, with no card and nothing
    // drawn.
    EXPECT_FALSE(shoe.DealSpecific("Ace", 0, 0, 1));
    EXPECT_FALSE(shoe.Deal(0, 0, 1));  // builds a shoe of no decks, which has no card
    EXPECT_EQ(errors.Labels(), (std::vector<std::string>{"cDeck.DealSpecific", "cDeck.Deal"}));
    EXPECT_EQ(errors.reports[0].error.number, kObjectNotSet);
    EXPECT_TRUE(table.images.draws.empty());
}

// Every draw throws, so any shuffle fails on its first draw.
class FailingRandomness : public Randomness {
public:
    void Reseed() override {}
    float Next() override { throw AppError(kOverflow); }
};

TEST_F(Shoe, AFailedBuildIsReportedAndTheDealThatNeededItGivesNoCard) {
    test::ErrorRecorder errors;
    FailingRandomness failing;
    TableCardsContext context(table.options, table.counting, table.images, table.effects, table.view, failing);
    cDeck broken(context, table.display);
    broken.Init(1);
    EXPECT_EQ(broken.Count(), 0);
    EXPECT_FALSE(broken.Deal(0, 0, 1));
    // One NewDeck report for Init's build, a second when the deal finds the shoe empty and builds
    // again, then one for the deal itself.
    EXPECT_EQ(errors.Labels(), (std::vector<std::string>{"cDeck.NewDeck", "cDeck.NewDeck", "cDeck.Deal"}));
}

TEST_F(Shoe, ItemFindsByPositionOrKeyAndReportsWhatIsNotThere) {
    test::ErrorRecorder errors;
    shoe.Init(2);
    shoe.Deal(0, 0, 1);
    EXPECT_EQ(shoe.Item(1)->AbsoluteIndex, "2C");
    // With 1C dealt, key 60C still names build position 60, the second deck's eighth card, though
    // it now sits at position 59.
    EXPECT_EQ(shoe.Item("60C")->Name, "8");
    EXPECT_EQ(shoe.Item(std::string("104C")), shoe.Item(103));
    EXPECT_TRUE(errors.reports.empty());
    EXPECT_EQ(shoe.Item(0), nullptr);
    // Only 103 cards remain, so 104 is past the end; 0 is below the first position.
    EXPECT_EQ(shoe.Item(104), nullptr);
    EXPECT_EQ(shoe.Item("1C"), nullptr);  // dealt
    EXPECT_EQ(errors.Labels(), (std::vector<std::string>{"cDeck.Item", "cDeck.Item", "cDeck.Item"}));
}

TEST_F(Shoe, PercentDeltIsTheShareLeftWithHalvesToEven) {
    shoe.Init(8);
    EXPECT_EQ(shoe.PercentDelt(), 100);
    for (int i = 0; i < 416 - 156; ++i) shoe.Deal(0, 0, 0);
    // Eight decks are 416 cards; 156 left is 37.5 percent, rounded to the even 38, and 52 left is
    // 12.5, rounded to the even 12.
    EXPECT_EQ(shoe.PercentDelt(), 38);  // 37.5
    for (int i = 0; i < 156 - 52; ++i) shoe.Deal(0, 0, 0);
    EXPECT_EQ(shoe.PercentDelt(), 12);  // 12.5
}

TEST_F(Shoe, EnumeratesTheUndealtCardsInShoeOrder) {
    shoe.Init(1);
    shoe.Deal(0, 0, 1);
    shoe.DealSpecific("5", 0, 0, 1);
    std::vector<std::string> keys;
    // Iteration skips the dealt 1C and 5C, so the fourth key is 6C.
    for (const cCard& card : shoe) keys.push_back(card.AbsoluteIndex);
    ASSERT_EQ(keys.size(), 50u);
    EXPECT_EQ(keys[0], "2C");
    EXPECT_EQ(keys[3], "6C");
    EXPECT_EQ(keys.back(), "52C");
}

TEST_F(Shoe, CanBeStackedForATest) {
    shoe.Init(1);
    // Stacked cards come off the top in the order listed; the fifth deal is 2C because the ace
    // from 1C was among those moved up.
    shoe.StackOnTop({"A", "King", "10", "A"});
    std::string dealt;
    for (int i = 0; i < 5; ++i) dealt += shoe.Deal(0, 0, 1)->Name + " ";
    EXPECT_EQ(dealt, "Ace King 10 Ace 2 ");
    EXPECT_EQ(shoe.Count(), 47);
    EXPECT_THROW(shoe.StackOnTop({"A", "A", "A"}), std::invalid_argument);  // two aces left
    // A name that maps to no rank is refused too.
    EXPECT_THROW(shoe.StackOnTop({"Joker"}), std::invalid_argument);
}

TEST_F(Shoe, CanBeStackedForTheNextShoe) {
    shoe.Init(1);
    // The stack waits for the next rebuild: the current shoe keeps its ace on top until the
    // pending shuffle runs.
    shoe.StackNextShoe({"9", "9"});
    EXPECT_EQ(shoe.Item(1)->Name, "Ace");
    shoe.ShufflePending(true);
    EXPECT_EQ(shoe.Deal(0, 0, 1)->Name, "9");
    EXPECT_EQ(shoe.Deal(0, 0, 1)->Name, "9");
    EXPECT_EQ(shoe.Deal(0, 0, 1)->Name, "Ace");
}

TEST_F(Shoe, InitRefusesMoreDecksThanSixteenBitsCanCount) {
    // 630 decks make 32,760 cards, within a signed 16-bit count; 631 make 32,812, past it, and
    // Init throws.
    EXPECT_THROW(shoe.Init(631), AppError);
}

struct ToughRow {
    std::vector<float> draws;
    const char* first;
    const char* second;
};

TEST(ToughHands, ChoosesASoftHandOrAPair) {
    const ToughRow rows[] = {
        {{0.2f, 0.0f}, "Ace", "1"},  {{0.2f, 0.99f}, "Ace", "8"}, {{0.49f, 0.5f}, "Ace", "5"},
        {{0.5f, 0.0f}, "Ace", "Ace"}, {{0.7f, 0.5f}, "5", "5"},    {{0.99f, 0.99f}, "9", "9"},
    };
    // A first draw below 0.5 gives a soft hand, an ace and a second card; from 0.5 up it gives a
    // pair. The second draw picks the card, and each row checks that exactly two draws follow one
    // reseed.
    for (const auto& row : rows) {
        test::ScriptedRandomness random;
        random.script.assign(row.draws.begin(), row.draws.end());
        const ToughHandCards cards = ChooseToughHand(random);
        EXPECT_EQ(cards.First, row.first);
        EXPECT_EQ(cards.Second, row.second);
        EXPECT_EQ(random.reseeds, 1);
        EXPECT_TRUE(random.script.empty());
    }
}

}  // namespace
