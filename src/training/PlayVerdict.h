#pragma once
#include <string>

namespace fw {

// How the checker classed the hand: which array its advice came from.
enum class HandClass { Hard, Soft, Pair };

// The checker's judgement of one play and everything the caller does about it.
struct PlayVerdict {
    // The play goes ahead (CheckPlay's result).
    bool Allowed = true;
    // The hand's class and the row and column of the table consulted (row 0 when the
    // advice needs no table: hard 18 to 21, below 8, above 21, soft 11 or less).
    HandClass Class = HandClass::Hard;
    int Row = 0;
    int Column = 0;
    // The strategy code found ("Dh"), and the play it comes to after the fallback
    // ("D", or "H" when doubling is not allowed now). Empty when nothing was checked.
    std::string Advice;
    std::string CorrectPlay;
    // The first choice of the advice (double, split, surrender) is not allowed now.
    bool FirstChoiceBlocked = false;

    // Plain training: show with ShowMessage(Message, "", true) when not empty.
    std::string Message;
    // Error logging: the line to append to the error log (it ends with a line break).
    std::string LogLine;
    // Error logging at the table: the right play to flash on the training label in red
    // for a second ("Stand", "Double Down", "Split", "Surrender", "Hit").
    std::string ErrorLabel;
    // Error logging: play the wrong-play effect (the sound options decide if it is heard).
    bool PlayErrorSound = false;
};

}  // namespace fw
