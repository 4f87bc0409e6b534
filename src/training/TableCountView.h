#pragma once
#include <optional>
#include <string>

#include "core/CountView.h"

namespace fw {

class CardCount;
class CountDisplay;
class RoundEngine;

// The table's count display over the running count and the table shoe's decks left.
class TableCountView : public CountView {
public:
    TableCountView(CountDisplay& display, const CardCount& count) : display_(display), count_(count) {}
    void Bind(RoundEngine& engine) { engine_ = &engine; }

    void UpdateCurrentCount(const std::optional<std::string>& text) override;
    // A click on the count hides it, or shows it again.
    void Click();

private:
    double DecksLeft() const;

    CountDisplay& display_;
    const CardCount& count_;
    RoundEngine* engine_ = nullptr;
};

}  // namespace fw
