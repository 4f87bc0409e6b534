/*
 * Tests felt coordinates against fixed pixel rectangles, bounds included, except cards, whose
 * right and bottom edges are left out.
 */
#include "table/FeltHitTest.h"

#include "core/CardImages.h"

namespace fw {

namespace {
bool Within(int value, int low, int high) { return value >= low && value <= high; }
}  // namespace

bool FeltHitTest::InBettingCircle(int x, int y) { return Within(x, 187, 277) && Within(y, 185, 275); }

bool FeltHitTest::OnCard(int x, int y, const CardSpot& card) {
    return x >= card.x && x < card.x + kCardWidth && y >= card.y && y < card.y + kCardHeight;
}

bool FeltHitTest::InSuperSevensBox(int x, int y) { return Within(x, 58, 94) && Within(y, 15, 53); }

int FeltHitTest::OverUnderBoxAt(int x, int y) {
    if (!Within(x, 75, 104)) return 0;
    if (Within(y, 6, 34)) return 1;
    // y 34 fits both ranges; the upper test runs first, so it counts as over.
    if (Within(y, 34, 62)) return 2;
    return 0;
}

}  // namespace fw
