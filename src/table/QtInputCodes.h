#pragma once
#include <QKeyEvent>
#include <QObject>

#include "table/HotKeyMap.h"
#include "table/TableGestures.h"

namespace fw {

// A Qt mouse button as the table's handlers number it (1 left, 2 right, 4 middle).
inline int MouseButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return kLeftButton;
        case Qt::RightButton: return kRightButton;
        case Qt::MiddleButton: return kMiddleButton;
        default: return 0;
    }
}

// The keys held, as the handlers number them (1 Shift, 2 Ctrl, 4 Alt).
inline int ShiftStateCode(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= kShiftHeld;
    if (modifiers & Qt::ControlModifier) shift |= kCtrlHeld;
    if (modifiers & Qt::AltModifier) shift |= kAltHeld;
    return shift;
}

// The virtual-key code of a key, whatever the keyboard layout made of it; 0 for the
// keys the table has no use for.
inline int VirtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // the codes of the letters agree
    switch (key) {
        case Qt::Key_Escape: return kVkEscape;
        case Qt::Key_Left: return kVkLeft;
        case Qt::Key_Right: return kVkRight;
        case Qt::Key_Plus: return keypad ? kVkAdd : kVkOemPlus;
        case Qt::Key_Equal: return kVkOemPlus;
        case Qt::Key_Minus: return keypad ? kVkSubtract : kVkOemMinus;
        case Qt::Key_Underscore: return kVkOemMinus;
        case Qt::Key_Comma:
        case Qt::Key_Less: return kVkOemComma;
        case Qt::Key_Period:
        case Qt::Key_Greater: return keypad ? 0 : kVkOemPeriod;
        default: return 0;
    }
}

}  // namespace fw
