/*
 * Maps a finished hand's total against the dealer's total to a SettlementKind and the status line
 * to show.
 */
#include "engine/Settlement.h"

namespace fw {

namespace {

Settlement Win(bool blackjack) {
    return {blackjack ? SettlementKind::WinBlackjack : SettlementKind::Win, "Player Wins"};
}
Settlement Push() { return {SettlementKind::Push, "Push"}; }
Settlement Lose() { return {SettlementKind::Lose, "Dealer Wins"}; }
Settlement LoseToBlackjack() { return {SettlementKind::DealerBlackjack, "Dealer Wins"}; }

}  // namespace

Settlement Settlement::For(std::int16_t d, std::int16_t t, bool dealerBlackjack, bool natural, bool playerLosesTie,
                           bool blackjackAutoWin) {
    // A dealer bust wins for every hand that reaches this call, even one with a lower total.
    if (d > 21) {
        Settlement win = Win(natural);
        win.Status = "Dealer Busts";
        return win;
    }
    if (t < d) {
        if (dealerBlackjack) return LoseToBlackjack();
        return Lose();
    }
    if (t == d && t != 21) return playerLosesTie ? Lose() : Push();
    if (t == d) {
        if (dealerBlackjack) {
            if (!natural) return LoseToBlackjack();
            return blackjackAutoWin ? Win(true) : Push();
        }
        return natural ? Win(true) : Push();
    }
    // When the player is ahead, only a natural 21 pays 3 to 2. A natural 21 against 20 is
    // WinBlackjack, while a three-card 21 is a Win.
    return Win(natural && t == 21);
}

}  // namespace fw
