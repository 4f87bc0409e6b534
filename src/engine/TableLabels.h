#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace fw {

class TableView;
struct Locale;

// The table's status, wins, balance, bet, player and decks labels: the caption texts.
// The wins and balance labels, which only the engine writes, are told only of changes:
// the engine refreshes them after every card and every chip drawn.
class TableLabels {
public:
    TableLabels(TableView& view, const Locale& locale) : view_(view), locale_(locale) {}

    void UpdateStatus(const std::string& text);
    // The status last shown.
    const std::string& Status() const { return status_; }
    // "wins - losses - pushes"
    void UpdateWins(std::int32_t wins, std::int32_t losses, std::int32_t pushes);
    void UpdateCurrentBalance(std::int32_t amount);
    // "Bet: " + currency symbol + amount
    void UpdateBetLabel(std::int32_t amount);
    // The first 20 characters of the name.
    void UpdateGambler(const std::string& name);
    // "1 Deck", "6 Decks"
    void UpdateDecks(std::int16_t numDecks);

    static std::string WinsText(std::int32_t wins, std::int32_t losses, std::int32_t pushes);
    static std::string DecksText(std::int16_t numDecks);

private:
    TableView& view_;
    const Locale& locale_;
    std::int32_t wins_ = -1, losses_ = -1, pushes_ = -1;
    std::optional<std::int32_t> balance_;
    std::string status_;
};

}  // namespace fw
