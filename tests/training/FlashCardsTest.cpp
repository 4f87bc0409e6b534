/*
 * Exercises the flash-card trainer against a fixture that supplies settings, a running count,
 * recording card images, manual timers and an error log. Each test opens a FlashCards over that
 * context, drives it through its selectors, Flip and toggles, and then reads back both the view
 * texts and the shared count. The trainer borrows the table's running count while open: it saves
 * it, restarts from the start count for its own fresh shoe, and puts the saved value back when
 * destroyed. Auto flip runs on the manual timers, so Advance decides exactly when each flip fires.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "PracticeFixtures.h"
#include "training/FlashCards.h"

using namespace fw;

namespace {

// Adds counters for the two callbacks FlashCards takes and owns the trainer, so a test can open it
// after changing settings and close it with reset.
class FlashCardsTest : public test::FlashCardsFixture {
protected:
    // Incremented by the first callback, once per Flip in the layout test.
    int clears = 0;
    int changes = 0;
    std::unique_ptr<FlashCards> flash;

    void Open() {
        flash = std::make_unique<FlashCards>(context, [this] { ++clears; }, [this] { ++changes; });
    }
    // Maps a count-down length to its entry in CountDownItems: index 0 is N/A, then 90 down to 10
    // in steps of 2, so 30 gives 1 + 60 / 2 = 31 and 10 gives 41.
    int CountDownIndex(int seconds) const { return 1 + (90 - seconds) / 2; }
};

}  // namespace

// One pace: the seconds to turn up a whole deck, the cards per flip, and the expected milliseconds
// between flips.
struct PaceCase {
    int seconds;
    int cards;
    int interval;
};

class CountDownPaceTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(CountDownPaceTest, TurnsUpOneDeckInTheChosenSeconds) {
    EXPECT_EQ(FlashCards::CountDownInterval(GetParam().seconds, GetParam().cards), GetParam().interval);
}

// The expected values match seconds × 1000 × cards / 52 rounded to the nearest millisecond: 30 s
// at one card is 30000 / 52 ≈ 576.9 → 577, and 12 s at two cards is 24000 / 52 ≈ 461.5 → 462.
INSTANTIATE_TEST_SUITE_P(Paces, CountDownPaceTest,
                         ::testing::Values(PaceCase{30, 1, 577}, PaceCase{30, 4, 2308}, PaceCase{10, 1, 192},
                                           PaceCase{10, 4, 769}, PaceCase{90, 1, 1731}, PaceCase{90, 4, 6923},
                                           PaceCase{26, 1, 500}, PaceCase{26, 2, 1000}, PaceCase{20, 3, 1154},
                                           PaceCase{52, 3, 3000}, PaceCase{12, 2, 462}));

TEST(FlashCardsLists, HoldTheirItemsInOrder) {
    EXPECT_EQ(FlashCards::CardsItems(), (std::vector<std::string>{"Flip 1", "Flip 2", "Flip 3", "Flip 4"}));
    EXPECT_EQ(FlashCards::SpeedItems(),
              (std::vector<std::string>{"0.5 Sec", "1.0 Sec", "1.5 Sec", "2.0 Sec", "2.5 Sec", "3.0 Sec"}));
    const auto& countDown = FlashCards::CountDownItems();
    // 42 entries: N/A plus the 41 even values from 90 down to 10.
    ASSERT_EQ(countDown.size(), 42u);
    EXPECT_EQ(countDown[0], "N/A");
    EXPECT_EQ(countDown[1], "90");
    EXPECT_EQ(countDown[2], "88");
    EXPECT_EQ(countDown[41], "10");
    // Speed index i runs at (i + 1) half seconds, so index 5 is 3000 ms, matching its "3.0 Sec"
    // label.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(FlashCards::SpeedInterval(i), 500 * (i + 1));
}

TEST_F(FlashCardsTest, OpensWithTheTablesCountSavedAndAFreshShoe) {
    // The second argument is the count a fresh shoe starts from, so -4 replaces the table's 17
    // when the trainer opens.
    CountEveryCardAs(1, -4);
    counting.RunningCount = 17;
    Open();
    EXPECT_EQ(flash->SavedCount(), 17);
    EXPECT_EQ(counting.RunningCount, -4) << "a fresh shoe starts from the start count";
    EXPECT_EQ(flash->Shoe().CardsRemaining(), 52);
    EXPECT_EQ(flash->PercentLeft(), 100);
    EXPECT_EQ(flash->RunningCountText(), ".");
    EXPECT_EQ(flash->TrueCountText(), ".");
    EXPECT_EQ(flash->SystemText(), "Hi-Lo");
    EXPECT_EQ(flash->DecksText(), "1");
    EXPECT_EQ(flash->CardsPerFlip(), 1);
    EXPECT_EQ(flash->Interval(), 1000);
    EXPECT_FALSE(flash->AutoFlipping());
    EXPECT_EQ(flash->AutoFlipCaption(), "&Auto Flip");
    EXPECT_EQ(flash->ShowCountCaption(), "&Show Count");
    EXPECT_TRUE(images.draws.empty());
    std::set<int> pictures;
    // Collecting the Absolute values proves the one-deck shoe holds 52 distinct cards, not merely
    // 52 cards.
    for (const cCard& card : flash->Shoe().Undealt()) pictures.insert(card.Absolute);
    EXPECT_EQ(pictures.size(), 52u);
}

TEST_F(FlashCardsTest, ClosingPutsTheTablesCountBackAndRefreshesItsDisplay) {
    CountEveryCardAs(1);
    counting.RunningCount = 9;
    Open();
    // Two one-card flips at +1 each move the borrowed count from its start of 0 to 2.
    flash->Flip();
    flash->Flip();
    EXPECT_EQ(counting.RunningCount, 2);
    // Destroying the trainer restores the saved 9, calls the close hook once and leaves no timer
    // registered.
    flash.reset();
    EXPECT_EQ(counting.RunningCount, 9);
    EXPECT_EQ(afterClose, 1);
    EXPECT_EQ(timers.Count(), 0);
}

struct FlipCase {
    int cardsIndex;
    int cards;
};

// Parameterised on the cards selector index and the number of cards that index flips, which is the
// index plus one.
class FlipLayoutTest : public FlashCardsTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlipLayoutTest, TurnsUpTheCardsFaceUpSideBySide) {
    CountEveryCardAs(1);
    Open();
    flash->SelectCards(GetParam().cardsIndex);
    flash->Flip();
    // A flip clears the card surface once before drawing.
    EXPECT_EQ(clears, 1);
    ASSERT_EQ(static_cast<int>(images.draws.size()), GetParam().cards);
    for (int i = 0; i < GetParam().cards; ++i) {
        EXPECT_EQ(images.draws[i].call, "DrawCard");
        EXPECT_EQ(images.draws[i].surface, CardSurface::FlashCards);
        // Cards sit 79 units apart from x = 15 on row 22, so the fourth card lands at 15 + 237 =
        // 252.
        EXPECT_EQ(images.draws[i].x, 15 + 79 * i);
        EXPECT_EQ(images.draws[i].y, 22);
        EXPECT_EQ(images.draws[i].faceUp, 1);
    }
    EXPECT_EQ(counting.RunningCount, GetParam().cards);
    EXPECT_EQ(flash->Shoe().CardsRemaining(), 52 - GetParam().cards);
}

INSTANTIATE_TEST_SUITE_P(Cards, FlipLayoutTest,
                         ::testing::Values(FlipCase{0, 1}, FlipCase{1, 2}, FlipCase{2, 3}, FlipCase{3, 4}));

TEST_F(FlashCardsTest, CountDownSetsThePaceAndNotApplicableKeepsIt) {
    Open();
    flash->SelectCards(3);
    // 30 s over 4 cards gives 120000 / 52 ≈ 2307.7 → 2308.
    flash->SelectCountDown(CountDownIndex(30));
    EXPECT_TRUE(flash->CountDownOn());
    EXPECT_EQ(flash->Interval(), 2308);
    flash->SelectCards(0);
    EXPECT_EQ(flash->Interval(), 577) << "a change of cards follows the count-down pace";
    flash->SelectCountDown(0);
    EXPECT_FALSE(flash->CountDownOn());
    EXPECT_EQ(flash->Interval(), 577) << "N/A keeps the last pace until a speed is chosen";
    flash->SelectCards(3);
    EXPECT_EQ(flash->Interval(), 577);
    // Speed 0 is 500 ms; choosing a count-down again overrides it: 10 s at 4 cards is 40000 / 52 ≈
    // 769.
    flash->SelectSpeed(0);
    EXPECT_EQ(flash->Interval(), 500);
    flash->SelectCountDown(CountDownIndex(10));
    EXPECT_EQ(flash->Interval(), 769);
}

TEST_F(FlashCardsTest, AutoFlipTurnsUpCardsAtThePaceUntilPaused) {
    CountEveryCardAs(1);
    Open();
    // 10 s per deck at one card is 10000 / 52 ≈ 192 ms a flip.
    flash->SelectCountDown(CountDownIndex(10));
    ASSERT_EQ(flash->Interval(), 192);
    flash->ToggleAutoFlip();
    EXPECT_TRUE(flash->AutoFlipping());
    EXPECT_EQ(flash->AutoFlipCaption(), "&Pause");
    // Ten full periods fire ten flips, each adding +1; the eleventh needs exactly 192 more ms.
    timers.Advance(192 * 10);
    EXPECT_EQ(counting.RunningCount, 10);
    timers.Advance(191);
    EXPECT_EQ(counting.RunningCount, 10);
    timers.Advance(1);
    EXPECT_EQ(counting.RunningCount, 11);
    // A speed change takes the new 3000 ms period from this moment, so nothing fires until 2999 +
    // 1 more ms.
    flash->SelectSpeed(5);
    timers.Advance(2999);
    EXPECT_EQ(counting.RunningCount, 11);
    timers.Advance(1);
    EXPECT_EQ(counting.RunningCount, 12);
    flash->ToggleAutoFlip();
    EXPECT_FALSE(flash->AutoFlipping());
    EXPECT_EQ(flash->AutoFlipCaption(), "&Auto Flip");
    // While paused the timer fires no flips, yet a manual Flip still works.
    timers.Advance(10000);
    EXPECT_EQ(counting.RunningCount, 12);
    flash->Flip();
    EXPECT_EQ(counting.RunningCount, 13);
}

TEST_F(FlashCardsTest, FlippingPastTheEndRebuildsTheShoeAndRestartsTheCount) {
    CountEveryCardAs(1, 3);
    Open();
    flash->SelectCards(3);
    // Thirteen four-card flips empty the 52-card shoe; each card adds 1 to the start count of 3.
    for (int flip = 0; flip < 13; ++flip) flash->Flip();
    EXPECT_EQ(flash->Shoe().CardsRemaining(), 0);
    EXPECT_EQ(flash->PercentLeft(), 0);
    EXPECT_EQ(counting.RunningCount, 3 + 52);
    // Flipping an empty shoe rebuilds it, resets the count to the start value and then deals, so
    // 48 remain and 48 / 52 ≈ 92.3 shows as 92 percent.
    flash->Flip();
    EXPECT_EQ(flash->Shoe().CardsRemaining(), 48);
    EXPECT_EQ(counting.RunningCount, 3 + 4);
    EXPECT_EQ(flash->PercentLeft(), 92);
}

TEST_F(FlashCardsTest, HiddenCountStaysEmptyAndShowingItGivesTheValuesAtOnce) {
    CountEveryCardAs(1);
    Open();
    flash->ToggleShowCount();
    // Showing the count fills both texts with the current values at once, here 0 before any card.
    EXPECT_EQ(flash->RunningCountText(), "0");
    EXPECT_EQ(flash->TrueCountText(), "0");
    EXPECT_EQ(flash->ShowCountCaption(), "&Hide Count");
    flash->ToggleShowCount();
    EXPECT_EQ(flash->RunningCountText(), "");
    EXPECT_EQ(flash->TrueCountText(), "");
    EXPECT_EQ(flash->ShowCountCaption(), "&Show Count");
    flash->SelectCards(3);
    flash->Flip();
    flash->Flip();
    EXPECT_EQ(flash->RunningCountText(), "");
    flash->ToggleShowCount();
    // Two four-card flips give 8; the true count below is 8 / 0.75 ≈ 10.67, shown as 11.
    EXPECT_EQ(flash->RunningCountText(), "8");
    EXPECT_EQ(flash->TrueCountText(), "11");  // 44 cards left: three quarters of a deck
    flash->Flip();
    // While shown, the texts follow each flip: 12 after the third.
    EXPECT_EQ(flash->RunningCountText(), "12");
}

struct TrueCountCase {
    std::int32_t startCount;
    const char* trueCount;
};

class FlashTrueCountTest : public FlashCardsTest, public ::testing::WithParamInterface<TrueCountCase> {};

// With a per-card value of 0 the running count stays at the start count, so only the dividend
// varies; 204 cards left counts as 4 decks, and halves round to even: 10 / 4 = 2.5 → 2, 14 / 4 =
// 3.5 → 4, -6 / 4 = -1.5 → -2.
TEST_P(FlashTrueCountTest, DividesByTheDecksLeftRoundingHalvesToEven) {
    settings.NumDecks = 4;
    CountEveryCardAs(0, GetParam().startCount);
    Open();
    flash->SelectCards(3);
    flash->Flip();  // 204 cards left: 4 decks as a player judges them
    flash->ToggleShowCount();
    EXPECT_EQ(flash->RunningCountText(), std::to_string(GetParam().startCount));
    EXPECT_EQ(flash->TrueCountText(), std::string(GetParam().trueCount));
}

INSTANTIATE_TEST_SUITE_P(Counts, FlashTrueCountTest,
                         ::testing::Values(TrueCountCase{10, "2"}, TrueCountCase{14, "4"}, TrueCountCase{-10, "-2"},
                                           TrueCountCase{-6, "-2"}, TrueCountCase{6, "2"}, TrueCountCase{7, "2"},
                                           TrueCountCase{0, "0"}));

// A card layer that lets the timer tick while a card is drawn, as an animated one would.
class TickingImages : public test::RecordingCardImages {
public:
    // One-shot hook run inside a draw; exchange empties it first so the nested flip it triggers
    // cannot fire it again.
    std::function<void()> duringDeal;
    void DrawCard(CardSurface s, int card, int x, int y) override {
        RecordingCardImages::DrawCard(s, card, x, y);
        if (auto tick = std::exchange(duringDeal, nullptr)) tick();
    }
};

TEST_F(FlashCardsTest, AFlipAskedForDuringAFlipFollowsIt) {
    TickingImages ticking;
    // A second context over the same fixture objects but with the ticking images, and with nullptr
    // as its last member.
    FlashCardsContext slow{settings, counting, ticking, random, timers, guide, nullptr};
    CountEveryCardAs(1);
    int slowClears = 0;
    FlashCards cards(slow, [&] { ++slowClears; }, nullptr);
    cards.SelectCards(1);
    // The first draw of the first flip asks for a second flip while the first is still dealing.
    ticking.duringDeal = [&] { cards.Flip(); };
    cards.Flip();
    EXPECT_EQ(slowClears, 2);
    ASSERT_EQ(ticking.draws.size(), 4u);
    // Both cards of the first flip are drawn at 15 and 94 before the requested flip redraws at
    // those positions, so the nested request runs after the first rather than interleaving; two
    // clears and four +1 cards give a count of 4.
    const int expectedX[] = {15, 94, 15, 94};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ticking.draws[i].x, expectedX[i]);
    EXPECT_EQ(counting.RunningCount, 4);
}

TEST_F(FlashCardsTest, TooManyDecksForTheShoeIsReportedAsTheLoadsFailure) {
    // 700 decks exceed what the shoe accepts, so opening fails and is logged under the load label.
    settings.NumDecks = 700;
    Open();
    EXPECT_EQ(errors.Labels(), std::vector<std::string>{"frmFlashCards.FormLoad"});
    flash->ToggleAutoFlip();
    timers.Advance(5000);
    // Only one flip-label report follows, despite 5000 ms of ticks at the default 1000 ms pace.
    EXPECT_EQ(errors.Labels(), (std::vector<std::string>{"frmFlashCards.FormLoad", "frmflashcards.Flip"}));
    EXPECT_FALSE(flash->AutoFlipping()) << "a failing flip stops the timer after one report";
}
