/*
 * Tests TableGestures, which turns mouse and key events on the felt, chip stacks, side-bet boxes
 * and action buttons into calls on a TableActions. Each test sets round state on a
 * FakeTableActions, feeds events and compares Calls() with the expected sequence, while button
 * looks are read through Buttons(). Table-driven suites walk felt clicks and key presses through
 * the round states, and single tests cover overlaps, pointer shapes, button press and release, and
 * the shift and busy rules for keys.
 */
#include <gtest/gtest.h>

#include "FakeTableActions.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/SimpleDoubles.h"
#include "table/ChipStackLayout.h"
#include "table/TableGestures.h"
#include "engine/cChips.h"

using namespace fw;

namespace {

class Gestures : public ::testing::Test {
protected:
    // Gestures holds the fake round and the stack layout by reference, so both are declared above
    // it.
    test::FakeTableActions round;
    ChipStackLayout stacks;
    TableGestures gestures{round, stacks};
};

// ---- the felt ----

struct FeltRow {
    const char* name;
    // state
    bool gameStarted, handInPlay, betCommitted, roundDealt, betChipsHoldChips, chipsOnCircle, characterBusy;
    // click
    int x, y, button;
    // The space-separated log expected from Calls(); an empty string means the click did nothing.
    const char* expected;
};

// Short names keep each table row on one line.
constexpr int L = kLeftButton;
constexpr int R = kRightButton;
// Inside the betting circle square, which spans x 187 to 277 and y 185 to 275.
constexpr int InCircle[2] = {230, 230};
constexpr int OnCard[2] = {40, 200};     // the current card lies at (32, 182)
// Outside both the circle square and the current card's rectangle.
constexpr int Elsewhere[2] = {500, 100};

class FeltClick : public ::testing::TestWithParam<FeltRow> {};

TEST_P(FeltClick, MeansWhatTheRoundStateSays) {
    const FeltRow& row = GetParam();
    // Each row builds its own fake and gestures, so no state carries over between rows.
    test::FakeTableActions round;
    round.gameStarted = row.gameStarted;
    round.handInPlay = row.handInPlay;
    round.betCommitted = row.betCommitted;
    round.roundDealt = row.roundDealt;
    round.chipsOnCircle = row.chipsOnCircle;
    // The engine refuses a bet while the last round's chips lie on the circle.
    round.canPlaceBet = !(row.roundDealt && row.betChipsHoldChips && row.chipsOnCircle);
    round.characterBusy = row.characterBusy;
    // The same card for every row; OnCard clicks reach it only while a hand is in play.
    round.currentCard = CardSpot{32, 182};
    ChipStackLayout stacks;
    TableGestures gestures(round, stacks);
    gestures.FeltMouseUp(row.x, row.y, row.button);
    EXPECT_EQ(round.Calls(), row.expected);
}

// Between hands a left click outside the circle deals at once, but a right click there does
// nothing; during play only the current card and a right click on the circle act.
INSTANTIATE_TEST_SUITE_P(Felt, FeltClick,
    ::testing::Values(
        //      name                               started hand  commit dealt  chips  onCirc busy   x             y             btn expected
        FeltRow{"NothingBeforeAGame",              false, false, false, false, false, false, false, InCircle[0], InCircle[1], L, ""},
        FeltRow{"NothingWhileTheCharacterSpeaks",  true,  false, false, false, false, false, true,  InCircle[0], InCircle[1], L, ""},
        FeltRow{"LeftOnCirclePlacesTheBet",        true,  false, false, false, false, false, false, InCircle[0], InCircle[1], L, "PlaceBet"},
        FeltRow{"RightOnCircleTakesTheBetBack",    true,  false, true,  false, true,  true,  false, InCircle[0], InCircle[1], R, "RemoveBetPlayed"},
        FeltRow{"LastRoundsChipsBlockANewBet",     true,  false, false, true,  true,  true,  false, InCircle[0], InCircle[1], L, ""},
        FeltRow{"FirstRoundChipsDoNotBlock",       true,  false, false, false, true,  true,  false, InCircle[0], InCircle[1], L, "PlaceBet"},
        FeltRow{"CommittedBetCircleClickDeals",    true,  false, true,  false, true,  true,  false, InCircle[0], InCircle[1], L, "NewHand"},
        FeltRow{"CommittedBetClickOutsideDeals",   true,  false, true,  false, true,  true,  false, Elsewhere[0], Elsewhere[1], L, "NewHand"},
        FeltRow{"OutsideBeforeTheBetDealsAtOnce",  true,  false, false, false, false, false, false, Elsewhere[0], Elsewhere[1], L, "NewHand"},
        FeltRow{"RightOutsideBetweenHandsIsNothing", true, false, false, false, false, false, false, Elsewhere[0], Elsewhere[1], R, ""},
        FeltRow{"LeftOnCurrentCardHits",           true,  true,  true,  true,  true,  true,  false, OnCard[0], OnCard[1], L, "DealToPlayer"},
        FeltRow{"RightOnCurrentCardStands",        true,  true,  true,  true,  true,  true,  false, OnCard[0], OnCard[1], R, "Stand"},
        FeltRow{"InPlayClickElsewhereIsNothing",   true,  true,  true,  true,  true,  true,  false, Elsewhere[0], Elsewhere[1], L, ""},
        FeltRow{"InPlayLeftOnCircleIsNothing",     true,  true,  true,  true,  true,  true,  false, InCircle[0], InCircle[1], L, ""},
        FeltRow{"InPlayRightOnCircleAsksToTakeBack", true, true, true,  true,  true,  true,  false, InCircle[0], InCircle[1], R, "RemoveBetPlayed"}),
    [](const auto& info) { return std::string(info.param.name); });

// The card at (200, 190) covers (210, 200), which also lies in the circle; during play the card
// wins, so right stands and left hits.
TEST_F(Gestures, ACardLyingInTheCircleIsPlayedNotBet) {
    round.handInPlay = true;
    round.betCommitted = true;
    round.currentCard = CardSpot{200, 190};
    gestures.FeltMouseUp(210, 200, kRightButton);
    gestures.FeltMouseUp(210, 200, kLeftButton);
    EXPECT_EQ(round.Calls(), "Stand DealToPlayer");
}

TEST_F(Gestures, PointerIsTheHandOverTheCircleAndTheCurrentCard) {
    round.currentCard = CardSpot{32, 182};
    // The circle shows the hand pointer even between hands; the card shows it only while a hand is
    // in play.
    EXPECT_TRUE(gestures.FeltPointerIsHand(230, 230));
    EXPECT_FALSE(gestures.FeltPointerIsHand(40, 200));  // no hand in play
    round.handInPlay = true;
    EXPECT_TRUE(gestures.FeltPointerIsHand(40, 200));
    EXPECT_FALSE(gestures.FeltPointerIsHand(500, 100));
}

// ---- the chip stacks ----

TEST_F(Gestures, StackClicksAdjustTheBetByTheStacksDenomination) {
    test::ScriptedRandomness random;
    cChips chips;
    // LayOut places a stack for each denomination in these chips, and the click points below rely
    // on those positions.
    chips.AddGreedy(1234);
    stacks.LayOut(chips, random);

    gestures.ChipAreaMouseUp(230, 90, kLeftButton);    // the 1000 stack
    gestures.ChipAreaMouseUp(60, 110, kRightButton);   // the 1 stack
    gestures.ChipAreaMouseUp(100, 110, kMiddleButton); // the 5 stack: any other button takes off
    gestures.ChipAreaMouseUp(10, 10, kLeftButton);     // no stack
    // EnsureBetChips runs before every stack lookup, so even the miss at (10, 10) logs it;
    // AdjustPlayersBet gets 1 for a left click, 2 for any other button, and the stack's
    // denomination as the amount.
    EXPECT_EQ(round.Calls(),
              "EnsureBetChips AdjustPlayersBet(1,1000) EnsureBetChips AdjustPlayersBet(2,1) "
              "EnsureBetChips AdjustPlayersBet(2,5) EnsureBetChips");
}

TEST_F(Gestures, StackClicksAreIgnoredDuringAHand) {
    round.handInPlay = true;
    // During a hand not even EnsureBetChips is called.
    gestures.ChipAreaMouseUp(60, 110, kLeftButton);
    EXPECT_EQ(round.Calls(), "");
}

TEST_F(Gestures, OnlyARightClickOnACircleChipTakesTheBetBack) {
    gestures.CircleChipMouseUp(kLeftButton);
    gestures.CircleChipMouseUp(kMiddleButton);
    gestures.CircleChipMouseUp(kRightButton);
    EXPECT_EQ(round.Calls(), "RemoveBetPlayed");
}

// ---- the side-bet areas ----

TEST_F(Gestures, SuperSevensBoxStepsTheSideBetOnlyBetweenHandsOfAStartedGame) {
    // (70, 30) lies in the box, which spans x 58 to 94 and y 15 to 53; left raises and right
    // lowers.
    gestures.SuperSevensMouseUp(70, 30, kLeftButton);
    gestures.SuperSevensMouseUp(70, 30, kRightButton);
    gestures.SuperSevensMouseUp(20, 30, kLeftButton);  // outside the box
    // Neither during a hand nor before the game starts does the box act.
    round.handInPlay = true;
    gestures.SuperSevensMouseUp(70, 30, kLeftButton);
    round.handInPlay = false;
    round.gameStarted = false;
    gestures.SuperSevensMouseUp(70, 30, kLeftButton);
    EXPECT_EQ(round.Calls(), "RaiseSideBet LowerSideBet");
}

TEST_F(Gestures, AmountLabelsStepTheSideBetAlways) {
    // Unlike the box, the labels act with no game started.
    round.gameStarted = false;
    gestures.SideBetLabelMouseUp(kLeftButton);
    gestures.SideBetLabelMouseUp(kRightButton);
    EXPECT_EQ(round.Calls(), "RaiseSideBet LowerSideBet");
}

TEST_F(Gestures, OverUnderClickOnTheOtherBoxOnlyMovesTheMark) {
    round.sideBetRule = 3;
    round.overUnderChoice = 2;
    round.overUnderMarkVisible = true;
    gestures.OverUnderMouseUp(90, 20, kLeftButton);  // Over, mark on Under
    gestures.OverUnderMouseUp(90, 20, kLeftButton);  // Over again
    gestures.OverUnderMouseUp(90, 50, kRightButton); // Under: switches back
    gestures.OverUnderMouseUp(90, 50, kRightButton); // Under again: lowers
    gestures.OverUnderMouseUp(20, 20, kLeftButton);  // outside both boxes
    // A click on the unmarked box only moves the mark there; a click on the marked box chooses it
    // again and then steps the bet, raising on left and lowering on right. This trace relies on
    // the fake's ChooseOverUnder moving the choice.
    EXPECT_EQ(round.Calls(),
              "ChooseOverUnder(1) ChooseOverUnder(1) RaiseSideBet ChooseOverUnder(2) ChooseOverUnder(2) LowerSideBet");
}

TEST_F(Gestures, OverUnderClickWithTheMarkHiddenChoosesAndRaises) {
    round.overUnderChoice = 2;  // the design place, hidden
    // A hidden mark counts as no mark, so the first click both chooses Over and raises.
    gestures.OverUnderMouseUp(90, 20, kLeftButton);
    EXPECT_EQ(round.Calls(), "ChooseOverUnder(1) RaiseSideBet");
}

// ---- the action buttons ----

TEST_F(Gestures, ReleasingOverAnotherButtonCarriesOutThatButton) {
    // (30, 20) lies in Hit (button 1) and (130, 20) in Stand (button 2).
    gestures.ActionMouseDown(30, 20, kLeftButton);
    EXPECT_EQ(gestures.Buttons().ShownLook(1), kButtonPressed);
    gestures.ActionPointerMoved(130, 20);
    gestures.ActionMouseUp(130, 20, 0);
    // The release acts on the button under the pointer, not the one pressed, and passes shift 0
    // through.
    EXPECT_EQ(round.Calls(), "ActionButtonUp(2,0)");
    for (int b = 1; b <= 5; ++b) EXPECT_EQ(gestures.Buttons().ButtonState(b), kButtonNormal) << b;
}

TEST_F(Gestures, ReleasingOffTheButtonsDoesNothingAndRightPressShowsNothing) {
    gestures.ActionMouseDown(30, 20, kRightButton);
    // A right press gives the button no pressed look.
    EXPECT_EQ(gestures.Buttons().ShownLook(1), kButtonNormal);
    gestures.ActionMouseUp(120, 20, 0);  // right edge of Hit
    EXPECT_EQ(round.Calls(), "");
}

TEST_F(Gestures, MovingOntoTheFeltDarkensALitButton) {
    // (30, 80) lies in Surrender (button 5).
    gestures.ActionPointerMoved(30, 80);
    EXPECT_EQ(gestures.Buttons().ShownLook(5), kButtonLit);
    gestures.FeltPointerMoved();
    EXPECT_EQ(gestures.Buttons().ShownLook(5), kButtonNormal);
}

// ---- the keyboard ----

TEST_F(Gestures, ActionKeysPressOnDownAndActOnUp) {
    // H, S, D, P and R map to buttons 1 to 5 in order.
    const struct { int key; int button; } keys[] = {{'H', 1}, {'S', 2}, {'D', 3}, {'P', 4}, {'R', 5}};
    for (const auto& k : keys) {
        // Clearing the log per key keeps each check about one key alone.
        round.calls.clear();
        gestures.KeyDown(k.key, 0);
        EXPECT_EQ(gestures.Buttons().ShownLook(k.button), kButtonPressed) << k.key;
        EXPECT_EQ(round.Calls(), "") << k.key;
        gestures.KeyUp(k.key, 0);
        EXPECT_EQ(round.Calls(), "ActionButtonUp(" + std::to_string(k.button) + ",0)");
        EXPECT_EQ(gestures.Buttons().ShownLook(k.button), kButtonNormal);
        EXPECT_EQ(gestures.Buttons().ButtonState(k.button), kButtonNormal);
    }
}

TEST_F(Gestures, AnActionKeysButtonComesUpBeforeThePlayRuns) {
    std::vector<ButtonLook> shown;
    // Every buttons-changed notice records what button 1 shows at that moment.
    gestures.SetButtonsChanged([&] { shown.push_back(gestures.Buttons().ShownLook(1)); });
    gestures.KeyDown('H', 0);
    std::optional<ButtonLook> duringPlay;
    round.whilePlaying = [&] { duringPlay = gestures.Buttons().ShownLook(1); };
    // Drops the notices from the press, so only those caused by the release remain.
    shown.clear();
    gestures.KeyUp('H', 0);
    EXPECT_EQ(duringPlay, kButtonNormal) << "a question asked by the play sees the button up";
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), kButtonNormal) << "and the button was repainted before it";
}

TEST_F(Gestures, ShiftHeldSkipsTheNextCheckUntilTheKeyIsUp) {
    gestures.KeyDown('H', kShiftHeld);
    gestures.KeyUp('H', kShiftHeld);
    EXPECT_EQ(round.Calls(), "ActionButtonUp(1,1)");
    // Two true settings while shift is held, then a false once the key is up; shift reaches the
    // play as 1.
    EXPECT_EQ(round.skipNextCheck, (std::vector<bool>{true, true, false}));
}

TEST_F(Gestures, WhileTheCharacterIsBusyOnlyEscapeIsHeard) {
    round.characterBusy = true;
    // While busy, S gets neither a pressed look nor a call nor a skip setting; only Escape (27)
    // acts, and it stops the character.
    gestures.KeyDown('S', 0);
    gestures.KeyUp('S', 0);
    gestures.KeyDown(27, 0);
    EXPECT_EQ(round.Calls(), "StopCharacter");
    EXPECT_EQ(gestures.Buttons().ShownLook(2), kButtonNormal);
    EXPECT_TRUE(round.skipNextCheck.empty());
}

struct KeyRow {
    const char* name;
    int key;
    // chipsLie drives chipsOnCircle and, together with roundDealt, blocks a new bet.
    bool handInPlay, betCommitted, roundDealt, chipsLie;
    int sideBetRule;
    const char* expected;
};

class KeyDownAction : public ::testing::TestWithParam<KeyRow> {};

TEST_P(KeyDownAction, CallsTheRoundsProcedure) {
    const KeyRow& row = GetParam();
    test::FakeTableActions round;
    round.handInPlay = row.handInPlay;
    round.betCommitted = row.betCommitted;
    round.roundDealt = row.roundDealt;
    round.chipsOnCircle = row.chipsLie;
    round.canPlaceBet = !(row.roundDealt && row.chipsLie);
    round.sideBetRule = row.sideBetRule;
    // An increment of 10 tells the amount apart from the fake's default of 5.
    round.betIncrement = 10;
    ChipStackLayout stacks;
    TableGestures gestures(round, stacks);
    gestures.KeyDown(row.key, 0);
    gestures.KeyUp(row.key, 0);
    EXPECT_EQ(round.Calls(), row.expected);
}

// U acts even during a hand, while B, V and the plus and minus keys act only between hands; O and
// U do nothing in the rule 2 rows.
INSTANTIATE_TEST_SUITE_P(Keys, KeyDownAction,
    ::testing::Values(
        KeyRow{"BPlacesTheBet", 'B', false, false, false, false, 1, "PlaceBet"},
        KeyRow{"BAfterCommitIsNothing", 'B', false, true, false, false, 1, ""},
        KeyRow{"BRefusedWhileLastRoundsChipsLie", 'B', false, false, true, true, 1, ""},
        KeyRow{"VTakesTheBetBack", 'V', false, true, false, true, 1, "RemoveBetPlayed"},
        KeyRow{"VDuringAHandIsNothing", 'V', true, true, true, true, 1, ""},
        KeyRow{"KeypadPlusRaises", 107, false, false, false, false, 1, "EnsureBetChips AdjustPlayersBet(1,10)"},
        KeyRow{"EqualsPlusRaises", 187, false, false, false, false, 1, "EnsureBetChips AdjustPlayersBet(1,10)"},
        KeyRow{"KeypadMinusLowers", 109, false, false, false, false, 1, "EnsureBetChips AdjustPlayersBet(2,10)"},
        KeyRow{"MinusLowers", 189, false, false, false, false, 1, "EnsureBetChips AdjustPlayersBet(2,10)"},
        KeyRow{"PlusDuringAHandIsNothing", 107, true, true, true, true, 1, ""},
        KeyRow{"LeftArrowRaisesSideBet", 37, false, false, false, false, 3, "RaiseSideBet"},
        KeyRow{"CommaRaisesSideBet", 188, false, false, false, false, 2, "RaiseSideBet"},
        KeyRow{"RightArrowLowersSideBet", 39, false, false, false, false, 3, "LowerSideBet"},
        KeyRow{"FullStopLowersSideBet", 190, false, false, false, false, 3, "LowerSideBet"},
        KeyRow{"OMarksOver", 'O', false, false, false, false, 3, "ChooseOverUnder(1)"},
        KeyRow{"UMarksUnder", 'U', true, true, true, true, 3, "ChooseOverUnder(2)"},
        KeyRow{"ONothingWithSuperSevens", 'O', false, false, false, false, 2, ""},
        KeyRow{"UNothingWithSuperSevens", 'U', false, false, false, false, 2, ""},
        KeyRow{"EscapeWhenNotBusyIsNothing", 27, false, false, false, false, 1, ""},
        KeyRow{"OtherKeyIsNothing", 'Q', false, false, false, false, 3, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GesturesNoGame, BIsNothingBeforeAGame) {
    test::FakeTableActions round;
    round.gameStarted = false;
    ChipStackLayout stacks;
    TableGestures gestures(round, stacks);
    // Only the press is sent; with the game not started the log must stay empty.
    gestures.KeyDown('B', 0);
    EXPECT_EQ(round.Calls(), "");
}

}  // namespace
