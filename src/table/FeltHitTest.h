#pragma once

namespace fw {

// A card's top-left corner on the felt, in pixels.
struct CardSpot {
    int x = 0;
    int y = 0;
};

// The places on the felt and the side-bet areas that answer to the pointer.
class FeltHitTest {
public:
    // The betting circle: the square 187..277 x 185..275 of the felt, bounds included.
    static bool InBettingCircle(int x, int y);
    // A card lying at that spot covers the point (left and top edges included).
    static bool OnCard(int x, int y, const CardSpot& card);
    // The Super Sevens bet box of its area.
    static bool InSuperSevensBox(int x, int y);
    // The Over/Under box under the point: 1 the upper (over), 2 the lower (under), 0 none.
    static int OverUnderBoxAt(int x, int y);
};

}  // namespace fw
