/*
 * Turns table figures into caption texts and passes them to the view. Wins and balance remember
 * the values last shown and skip the view call when nothing changed. Status is stored so Status()
 * can return it, and the bet, player and decks texts are sent on every call.
 */
#include "engine/TableLabels.h"

#include "core/Locale.h"
#include "core/TableView.h"

namespace fw {

namespace {
constexpr std::size_t kGamblerLabelLength = 20;
}

void TableLabels::UpdateStatus(const std::string& text) {
    status_ = text;
    view_.ShowStatus(text);
}

void TableLabels::UpdateWins(std::int32_t wins, std::int32_t losses, std::int32_t pushes) {
    // The counts start at -1, so the first call always reaches the view.
    if (wins == wins_ && losses == losses_ && pushes == pushes_) return;
    wins_ = wins;
    losses_ = losses;
    pushes_ = pushes;
    view_.ShowWins(WinsText(wins, losses, pushes));
}

void TableLabels::UpdateCurrentBalance(std::int32_t amount) {
    // balance_ starts empty, so the first amount, even 0, is always shown.
    if (balance_ == amount) return;
    balance_ = amount;
    view_.ShowCurrentBalance(std::to_string(amount));
}

void TableLabels::UpdateBetLabel(std::int32_t amount) {
    view_.ShowBet("Bet: " + locale_.CurrencySymbol + std::to_string(amount));
}

// substr keeps a shorter name whole, so a 7-character name shows as is.
void TableLabels::UpdateGambler(const std::string& name) { view_.ShowGambler(name.substr(0, kGamblerLabelLength)); }

void TableLabels::UpdateDecks(std::int16_t numDecks) { view_.ShowDecks(DecksText(numDecks)); }

std::string TableLabels::WinsText(std::int32_t wins, std::int32_t losses, std::int32_t pushes) {
    std::string text = std::to_string(wins);
    text += " - ";
    text += std::to_string(losses);
    text += " - ";
    text += std::to_string(pushes);
    return text;
}

std::string TableLabels::DecksText(std::int16_t numDecks) {
    return numDecks == 1 ? "1 Deck" : std::to_string(numDecks) + " Decks";
}

}  // namespace fw
