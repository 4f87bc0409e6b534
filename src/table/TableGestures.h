#pragma once
#include <cstdint>
#include <functional>

#include "table/ButtonGraphics.h"
#include "table/HotKeyMap.h"

namespace fw {

class ChipStackLayout;
class TableActions;

// The mouse buttons as the handlers receive them.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// The keys held with a key or click.
enum ShiftState : int { kShiftHeld = 1, kCtrlHeld = 2, kAltHeld = 4 };

// Decides what each gesture at the table means and calls the round's procedure for
// it. The widgets only forward their events here and repaint afterwards.
class TableGestures {
public:
    TableGestures(TableActions& actions, const ChipStackLayout& stacks) : actions_(actions), stacks_(stacks) {}

    const ButtonGraphics& Buttons() const { return buttons_; }
    // Called whenever the buttons' looks may have changed, before any action runs.
    void SetButtonsChanged(std::function<void()> changed) { buttonsChanged_ = std::move(changed); }

    // The felt (pixels of the felt).
    void FeltMouseUp(int x, int y, int button);
    void FeltPointerMoved();
    bool FeltPointerIsHand(int x, int y) const;

    // The player's stacks (pixels of the chip area).
    void ChipAreaMouseUp(int x, int y, int button);
    // A chip on the betting circle.
    void CircleChipMouseUp(int button);

    // The side-bet areas (pixels of the area).
    void SuperSevensMouseUp(int x, int y, int button);
    void OverUnderMouseUp(int x, int y, int button);
    // The amount labels and the Over/Under mark.
    void SideBetLabelMouseUp(int button);
    static bool SuperSevensPointerIsHand(int x, int y);
    static bool OverUnderPointerIsHand(int x, int y);

    // The action buttons (pixels of the button box).
    void ActionPointerMoved(int x, int y);
    void ActionMouseDown(int x, int y, int button);
    void ActionMouseUp(int x, int y, int shift);

    // The keyboard: virtual-key codes and the shift state.
    void KeyDown(int virtualKey, int shift);
    void KeyUp(int virtualKey, int shift);

private:
    bool OnCurrentCard(int x, int y) const;
    void PlaceBetUnlessLastRoundsChipsLie();
    void AdjustBetByIncrement(int button);
    void StepSideBet(int button);
    void HandleKeyDown(HotKey key);
    void ButtonsChanged() const;

    TableActions& actions_;
    const ChipStackLayout& stacks_;
    ButtonGraphics buttons_;
    std::function<void()> buttonsChanged_;
};

}  // namespace fw
