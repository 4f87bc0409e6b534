#pragma once

namespace fw {

// The training windows a tour opens and works for the player while it explains them.
class TourWindows {
public:
    virtual ~TourWindows() = default;
    virtual void ShowStrategyWindow() = 0;
    // Presses the strategy window's "&Open" button.
    virtual void OpenStrategy() = 0;
    virtual void CloseStrategyWindow() = 0;
    virtual void ShowCountingWindow() = 0;
    virtual void CloseCountingWindow() = 0;
};

}  // namespace fw
