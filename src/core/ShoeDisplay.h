#pragma once
#include <optional>
#include <string>

namespace fw {

// What one shoe shows of itself: its deck-status bar with the shuffle-point marker,
// its cut card and the count display it feeds. Each shoe has its own, so a second
// shoe never moves the table shoe's bar, marker or cut card.
class ShoeDisplay {
public:
    virtual ~ShoeDisplay() = default;
    virtual void ShowDeckStatus(int percentLeft) = 0;
    virtual int DeckStatusBarWidth() const = 0;
    virtual void SetShufflePointMarker(int x) = 0;
    virtual void SetCutCardVisible(bool visible) = 0;
    // After a counted card (no text) or to show a text instead of the count.
    virtual void UpdateCurrentCount(const std::optional<std::string>& text) = 0;
};

}  // namespace fw
