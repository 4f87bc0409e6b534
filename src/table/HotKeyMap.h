#pragma once

namespace fw {

// What a key of the table means.
enum class HotKey {
    None,
    Hit,
    Stand,
    DoubleDown,
    Split,
    Surrender,
    PlaceBet,
    TakeBetBack,
    RaiseBet,
    LowerBet,
    RaiseSideBet,
    LowerSideBet,
    MarkOver,
    MarkUnder,
    StopCharacter,
};

// Virtual-key codes of the keys the table answers to.
enum VirtualKey : int {
    kVkEscape = 27,
    kVkLeft = 37,
    kVkRight = 39,
    kVkB = 66,
    kVkD = 68,
    kVkH = 72,
    kVkO = 79,
    kVkP = 80,
    kVkR = 82,
    kVkS = 83,
    kVkU = 85,
    kVkV = 86,
    kVkAdd = 107,
    kVkSubtract = 109,
    kVkOemPlus = 187,
    kVkOemComma = 188,
    kVkOemMinus = 189,
    kVkOemPeriod = 190,
};

// Maps virtual-key codes to the table's actions.
class HotKeyMap {
public:
    static HotKey KeyFor(int virtualKey);
    // The action button a key presses (1 Hit to 5 Surrender), 0 for other keys.
    static int ButtonFor(HotKey key);
};

}  // namespace fw
