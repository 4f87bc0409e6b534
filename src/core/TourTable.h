#pragma once
#include "core/WindowFrame.h"

namespace fw {

// The table as a guided tour sees it: the round it abandons, the new game it starts
// for the player, and where the window stands (the tour points at its parts).
class TourTable {
public:
    virtual ~TourTable() = default;
    // Ends whatever round is on the table, without settling it, and clears the felt.
    virtual void AbandonRound() = 0;
    virtual void NewGame() = 0;
    virtual WindowFrame Frame() const = 0;
};

}  // namespace fw
