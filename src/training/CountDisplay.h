#pragma once
#include <cstdint>
#include <string>

namespace fw {

class TableView;

// The table's count display: "true / running", a text in its place, or "Hidden" after
// the player clicks it, until the next click.
class CountDisplay {
public:
    explicit CountDisplay(TableView& view);

    // The count per remaining deck (running count / decks left, halves to even), a
    // space, "/", a space and the running count: "2 / 5" for 5 with 2.5 decks left.
    // With no deck left to divide by (no shoe), the running count stands for both.
    static std::string CountText(std::int32_t runningCount, double remainingDecks);
    // The count per remaining deck alone: running count / decks left, halves to even.
    static std::int64_t TrueCount(std::int32_t runningCount, double remainingDecks);

    // Shows the count, or the text given (a new game shows the start count); nothing
    // changes while the display is hidden.
    void UpdateCurrentCount(std::int32_t runningCount, double remainingDecks);
    void UpdateCurrentCount(const std::string& text);
    // A click on the display: hides it, or shows the current count again.
    void Click(std::int32_t runningCount, double remainingDecks);
    bool Hidden() const { return hidden_; }

private:
    TableView& view_;
    bool hidden_ = false;
};

}  // namespace fw
