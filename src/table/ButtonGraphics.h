#pragma once
#include <array>
#include <cstdint>

namespace fw {

// A rectangle in pixels. Contains() answers as a rectangular region does: the left
// and top edges are inside, the right and bottom edges outside.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The looks of an action button; also the values ButtonState holds.
enum ButtonLook : std::int16_t { kButtonNormal = 0, kButtonLit = 1, kButtonPressed = 2 };

// The five drawn action buttons: where they lie, their states, and what the
// action box shows. Buttons are numbered 1 (Hit) to 5 (Surrender); 0 is none.
class ButtonGraphics {
public:
    static constexpr int kButtonCount = 5;

    static PixelRect ButtonRect(int button);
    // The first button, in number order, whose region holds the point; 0 for none.
    static int ButtonAt(int x, int y);

    std::int16_t ButtonState(int button) const;
    // What the box shows for that button now (the box can be cleared while a
    // state is kept).
    ButtonLook ShownLook(int button) const;

    // Pointer movement over the box.
    void PointerMovedTo(int x, int y);
    // Shows that button lit (ActionButtonHighLight).
    void HighLight(int button);
    // Shows that button pressed (ActionButtonDown).
    void Press(int button);
    // Redraws the box in its normal look; the states stay as they are.
    void ClearBox();
    // That button's state back to normal; the box is left as it is.
    void Release(int button);
    // Every state back to normal and the box cleared.
    void ReleaseAll();

private:
    static bool IsButton(int button) { return button >= 1 && button <= kButtonCount; }

    std::array<std::int16_t, kButtonCount + 1> states_{};
    std::array<ButtonLook, kButtonCount + 1> shown_{};
};

}  // namespace fw
