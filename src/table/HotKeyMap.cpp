/*
 * Translates virtual-key codes to table actions and the five play actions to action-button
 * numbers; any other code or action maps to None or 0.
 */
#include "table/HotKeyMap.h"

namespace fw {

HotKey HotKeyMap::KeyFor(int virtualKey) {
    switch (virtualKey) {
        case kVkH: return HotKey::Hit;
        case kVkS: return HotKey::Stand;
        case kVkD: return HotKey::DoubleDown;
        case kVkP: return HotKey::Split;
        case kVkR: return HotKey::Surrender;
        case kVkB: return HotKey::PlaceBet;
        case kVkV: return HotKey::TakeBetBack;
        // Keypad and main-row keys share the bet actions, and comma and period share the side-bet
        // actions with Left and Right.
        case kVkAdd:
        case kVkOemPlus: return HotKey::RaiseBet;
        case kVkSubtract:
        case kVkOemMinus: return HotKey::LowerBet;
        case kVkLeft:
        case kVkOemComma: return HotKey::RaiseSideBet;
        case kVkRight:
        case kVkOemPeriod: return HotKey::LowerSideBet;
        case kVkO: return HotKey::MarkOver;
        case kVkU: return HotKey::MarkUnder;
        case kVkEscape: return HotKey::StopCharacter;
        default: return HotKey::None;
    }
}

int HotKeyMap::ButtonFor(HotKey key) {
    switch (key) {
        case HotKey::Hit: return 1;
        case HotKey::Stand: return 2;
        case HotKey::DoubleDown: return 3;
        case HotKey::Split: return 4;
        case HotKey::Surrender: return 5;
        default: return 0;
    }
}

}  // namespace fw
