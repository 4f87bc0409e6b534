#pragma once

namespace fw {

// The felt as the repaint sees it: cleared, the cut card shown or hidden and the
// current-hand arrow painted. Cards go through the CardImages port.
class FeltSurface {
public:
    virtual ~FeltSurface() = default;
    virtual void ClearFelt() = 0;
    virtual void SetCutCardVisible(bool visible) = 0;
    // Paints the arrow picture with its top-left corner at (x, y) of the felt.
    virtual void DrawArrow(int x, int y) = 0;
};

}  // namespace fw
