/*
 * Card-image double: it keeps the face-up status set for each card and records every draw with the
 * status in force at that moment. It also counts InitializeDeck calls.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/CardImages.h"

namespace fw::test {

// Records every drawing with the face/back status the card had at that moment.
class RecordingCardImages : public CardImages {
public:
    // faceUp is copied from status when the draw happens. For DrawBack, card holds the back number
    // and faceUp is 0.
    struct Draw {
        std::string call;  // "DealCard", "DrawCard", "DrawBack"
        CardSurface surface;
        int card;
        int x, y;
        int faceUp;
    };
    std::vector<Draw> draws;
    std::map<int, int> status;
    int currentBack = 0;
    int initialized = 0;

    void InitializeDeck() override { ++initialized; }
    void SetCardStatus(int card, int faceUp) override { status[card] = faceUp; }
    // status[card] inserts 0 for a card whose status was never set, so such a card records as 0.
    void DealCard(CardSurface s, int card, int x, int y) override { draws.push_back({"DealCard", s, card, x, y, status[card]}); }
    void DrawCard(CardSurface s, int card, int x, int y) override { draws.push_back({"DrawCard", s, card, x, y, status[card]}); }
    void SetCurrentBack(int back) override { currentBack = back; }
    void DrawBack(CardSurface s, int back, int x, int y) override { draws.push_back({"DrawBack", s, back, x, y, 0}); }
};

}  // namespace fw::test
