#pragma once
#include "core/ShoeDisplay.h"

namespace fw {

class CountView;
class TableView;

// The table shoe's display: the deck-status bar, its marker and the cut card of the
// table window, and the table's count display.
class TableShoeDisplay : public ShoeDisplay {
public:
    TableShoeDisplay(TableView& view, CountView& count) : view_(view), count_(count) {}

    void ShowDeckStatus(int percentLeft) override;
    int DeckStatusBarWidth() const override;
    void SetShufflePointMarker(int x) override;
    void SetCutCardVisible(bool visible) override;
    void UpdateCurrentCount(const std::optional<std::string>& text) override;

private:
    TableView& view_;
    CountView& count_;
};

}  // namespace fw
