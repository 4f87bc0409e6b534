/*
 * Keeps each action button's state, and the look the box shows for it, in two arrays indexed by
 * button number with slot 0 unused. Pointer moves, presses and releases change the states.
 * ClearBox resets only the shown looks, so a state can outlast its look.
 */
#include "table/ButtonGraphics.h"

namespace fw {

namespace {
// Right and bottom are exclusive, so Hit covers x 17 to 119 and y 14 to 40.
constexpr PixelRect kRects[ButtonGraphics::kButtonCount + 1] = {
    {0, 0, 0, 0},          // no button
    {17, 14, 120, 41},     // Hit
    {122, 14, 171, 41},    // Stand
    {17, 43, 120, 70},     // Double down
    {122, 43, 171, 70},    // Split
    {17, 72, 120, 99},     // Surrender
};
}

PixelRect ButtonGraphics::ButtonRect(int button) { return IsButton(button) ? kRects[button] : kRects[0]; }

int ButtonGraphics::ButtonAt(int x, int y) {
    for (int button = 1; button <= kButtonCount; ++button) {
        if (kRects[button].Contains(x, y)) return button;
    }
    return 0;
}

std::int16_t ButtonGraphics::ButtonState(int button) const { return IsButton(button) ? states_[button] : 0; }

ButtonLook ButtonGraphics::ShownLook(int button) const { return IsButton(button) ? shown_[button] : kButtonNormal; }

void ButtonGraphics::PointerMovedTo(int x, int y) {
    const int button = ButtonAt(x, y);
    // Off every button, lit states drop to normal while pressed ones are kept, and the box is
    // cleared.
    if (button == 0) {
        for (auto& state : states_) {
            if (state == kButtonLit) state = kButtonNormal;
        }
        ClearBox();
    } else if (states_[button] != kButtonPressed) {
        HighLight(button);
    }
}

void ButtonGraphics::HighLight(int button) {
    if (!IsButton(button)) return;
    ClearBox();
    states_[button] = kButtonLit;
    shown_[button] = kButtonLit;
}

void ButtonGraphics::Press(int button) {
    if (!IsButton(button)) return;
    states_[button] = kButtonPressed;
    shown_[button] = kButtonPressed;
}

void ButtonGraphics::Release(int button) {
    // shown_ is left alone, so the box keeps showing the old look until something clears it.
    if (IsButton(button)) states_[button] = kButtonNormal;
}

void ButtonGraphics::ClearBox() { shown_.fill(kButtonNormal); }

void ButtonGraphics::ReleaseAll() {
    states_.fill(kButtonNormal);
    ClearBox();
}

}  // namespace fw
