/*
 * Turns the table widgets' clicks, pointer moves and keys into calls on TableActions, choosing the
 * play from the game's state: whether it has started, a hand is in play, a bet is committed or the
 * character is busy. ButtonGraphics holds how the action buttons look, and every change to it is
 * followed by ButtonsChanged so the owner can repaint. A mouse or key release lets the buttons up
 * and repaints before ActionButtonUp runs the play. The key handlers set the skip-next-check flag
 * from the shift state, and KeyUp clears it again at its end.
 */
#include "table/TableGestures.h"

#include "core/Guarded.h"
#include "settings/HouseRuleValues.h"
#include "table/ChipStackLayout.h"
#include "table/FeltHitTest.h"
#include "table/TableActions.h"

namespace fw {

// A click counts as on the card only while a hand is in play and CurrentCard yields one; an empty
// result gives false.
bool TableGestures::OnCurrentCard(int x, int y) const {
    if (!actions_.HandInPlay()) return false;
    const auto card = actions_.CurrentCard();
    return card && FeltHitTest::OnCard(x, y, *card);
}

void TableGestures::FeltMouseUp(int x, int y, int button) {
    Guarded("frmMain.picFelt_MouseUp", [&] {
        if (!actions_.GameStarted() || actions_.CharacterBusy()) return;
        const bool onCard = OnCurrentCard(x, y);
        // The card may lie over the circle, and a click on it is a card play, not a bet. With a
        // bet already committed, a left click in the circle falls through to the deal, stand or
        // new-hand handling below.
        if (FeltHitTest::InBettingCircle(x, y) && !onCard) {
            if (button == kRightButton) {
                actions_.RemoveBetPlayed();
                return;
            }
            if (!actions_.BetCommitted()) {
                PlaceBetUnlessLastRoundsChipsLie();
                return;
            }
        }
        // During a hand only clicks on the current card count: left deals to the player and right
        // stands. Between hands a left click anywhere starts a new hand. The middle button does
        // nothing in either case.
        if (actions_.HandInPlay()) {
            if (!onCard) return;
            if (button == kLeftButton) actions_.DealToPlayer();
            else if (button == kRightButton) actions_.Stand();
        } else if (button == kLeftButton) {
            actions_.NewHand();
        }
    });
}

// The last round's chips still on the circle must be taken back before a new bet.
void TableGestures::PlaceBetUnlessLastRoundsChipsLie() {
    // When CanPlaceBet refuses, the gesture is simply dropped.
    if (actions_.CanPlaceBet()) actions_.PlaceBet();
}

void TableGestures::ButtonsChanged() const {
    // Until SetButtonsChanged is called, repaint requests go nowhere.
    if (buttonsChanged_) buttonsChanged_();
}

void TableGestures::FeltPointerMoved() {
    buttons_.ClearBox();
    ButtonsChanged();
}

bool TableGestures::FeltPointerIsHand(int x, int y) const {
    // The hand cursor shows over the circle at any time, but over the card only once the game has
    // started and a hand is in play.
    return FeltHitTest::InBettingCircle(x, y) || (actions_.GameStarted() && OnCurrentCard(x, y));
}

void TableGestures::ChipAreaMouseUp(int x, int y, int button) {
    // Bets change only between hands. StackAt gives 0 for a point off every stack, and that point
    // is ignored. Left passes 1 and any other button passes 2, the same codes the raise and lower
    // keys pass.
    if (actions_.HandInPlay()) return;
    actions_.EnsureBetChips();
    const std::int16_t denomination = stacks_.StackAt(x, y);
    if (denomination == 0) return;
    actions_.AdjustPlayersBet(button == kLeftButton ? 1 : 2, denomination);
}

void TableGestures::CircleChipMouseUp(int button) {
    if (button == kRightButton) actions_.RemoveBetPlayed();
}

void TableGestures::StepSideBet(int button) {
    if (button == kLeftButton) actions_.RaiseSideBet();
    else if (button == kRightButton) actions_.LowerSideBet();
}

void TableGestures::SuperSevensMouseUp(int x, int y, int button) {
    if (!FeltHitTest::InSuperSevensBox(x, y)) return;
    if (!actions_.GameStarted() || actions_.HandInPlay()) return;
    StepSideBet(button);
}

void TableGestures::OverUnderMouseUp(int x, int y, int button) {
    const int box = FeltHitTest::OverUnderBoxAt(x, y);
    if (box == 0) return;
    // This is read before ChooseOverUnder changes the choice. Example: with the mark on box 1, a
    // click on box 2 only moves the mark. A second click on box 2, or any click while no mark
    // shows, also steps the amount.
    const bool onOtherBox = actions_.OverUnderMarkVisible() && actions_.OverUnderChoice() != box;
    actions_.ChooseOverUnder(box);
    if (!onOtherBox) StepSideBet(button);
}

void TableGestures::SideBetLabelMouseUp(int button) { StepSideBet(button); }

bool TableGestures::SuperSevensPointerIsHand(int x, int y) { return FeltHitTest::InSuperSevensBox(x, y); }

bool TableGestures::OverUnderPointerIsHand(int x, int y) { return FeltHitTest::OverUnderBoxAt(x, y) != 0; }

void TableGestures::ActionPointerMoved(int x, int y) {
    Guarded("frmMain.ActionButtonHighLight", [&] { buttons_.PointerMovedTo(x, y); });
    ButtonsChanged();
}

void TableGestures::ActionMouseDown(int x, int y, int button) {
    // Only the left button presses a button, but ActionMouseUp releases them for any button.
    if (button != kLeftButton) return;
    Guarded("frmMain.ActionButtonDown", [&] { buttons_.Press(ButtonGraphics::ButtonAt(x, y)); });
    ButtonsChanged();
}

void TableGestures::ActionMouseUp(int x, int y, int shift) {
    // Every button is let up and repainted first. A release off all buttons (ButtonAt gives 0)
    // runs nothing.
    buttons_.ReleaseAll();
    ButtonsChanged();
    const int button = ButtonGraphics::ButtonAt(x, y);
    if (button != 0) actions_.ActionButtonUp(button, shift);
}

void TableGestures::KeyDown(int virtualKey, int shift) {
    const HotKey key = HotKeyMap::KeyFor(virtualKey);
    // While the character is busy only its stop key acts, and the skip flag is left as it was.
    if (actions_.CharacterBusy()) {
        if (key == HotKey::StopCharacter) actions_.StopCharacter();
        return;
    }
    actions_.SetSkipNextCheck(shift != 0);
    Guarded("frmMain.HotKeyDown.HotKeyDown", [&] { HandleKeyDown(key); });
}

void TableGestures::HandleKeyDown(HotKey key) {
    // A key mapped to an action button only presses it here. Its play runs in KeyUp, as with a
    // click.
    if (const int button = HotKeyMap::ButtonFor(key)) {
        buttons_.Press(button);
        ButtonsChanged();
        return;
    }
    switch (key) {
        case HotKey::PlaceBet:
            if (actions_.GameStarted() && !actions_.BetCommitted()) PlaceBetUnlessLastRoundsChipsLie();
            break;
        case HotKey::TakeBetBack:
            if (!actions_.HandInPlay()) actions_.RemoveBetPlayed();
            break;
        case HotKey::RaiseBet: AdjustBetByIncrement(1); break;
        case HotKey::LowerBet: AdjustBetByIncrement(2); break;
        case HotKey::RaiseSideBet: actions_.RaiseSideBet(); break;
        case HotKey::LowerSideBet: actions_.LowerSideBet(); break;
        case HotKey::MarkOver:
        case HotKey::MarkUnder:
            // Over is box 1 and Under is box 2. Unlike a click, the key never steps the amount.
            if (actions_.SideBetRule() == kOverUnderSideBet) actions_.ChooseOverUnder(key == HotKey::MarkOver ? 1 : 2);
            break;
        default: break;
    }
}

void TableGestures::AdjustBetByIncrement(int button) {
    // This works like a stack click, but the amount comes from BetIncrement rather than a clicked
    // stack.
    if (actions_.HandInPlay()) return;
    actions_.EnsureBetChips();
    actions_.AdjustPlayersBet(button, actions_.BetIncrement());
}

void TableGestures::KeyUp(int virtualKey, int shift) {
    if (actions_.CharacterBusy()) return;
    actions_.SetSkipNextCheck(shift != 0);
    Guarded("frmMain.HotKeyUp", [&] {
        if (const int button = HotKeyMap::ButtonFor(HotKeyMap::KeyFor(virtualKey))) {
            // The button comes up before the play runs: a question the play asks must
            // not sit over a button still shown pressed.
            buttons_.Release(button);
            buttons_.ClearBox();
            ButtonsChanged();
            actions_.ActionButtonUp(button, shift);
        }
    });
    // This runs for every key, mapped or not. Resetting the flag keeps a shift press from reaching
    // later plays.
    buttons_.ClearBox();
    ButtonsChanged();
    actions_.SetSkipNextCheck(false);
}

}  // namespace fw
