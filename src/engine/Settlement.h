#pragma once
#include <cstdint>
#include <string>

namespace fw {

// How a player hand ends against the dealer's total.
enum class SettlementKind {
    Win,              // paid at even money
    WinBlackjack,     // paid 3 to 2
    Lose,             // the stake is lost
    DealerBlackjack,  // lost to a dealer blackjack: only the opening stake is lost
    Push,             // the stake stays
};

struct Settlement {
    SettlementKind Kind = SettlementKind::Push;
    const char* Status = nullptr;  // the status line, or none to leave it

    // The settlement of a hand of total t (a natural when marked) against a dealer of
    // total d, by the house rules for ties and naturals.
    static Settlement For(std::int16_t dealerTotal, std::int16_t handTotal, bool dealerBlackjack, bool natural,
                          bool playerLosesTie, bool blackjackAutoWin);
};

}  // namespace fw
