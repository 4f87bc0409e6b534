#pragma once
#include <cstdint>

namespace fw {

struct PlayerMoney;
class PlayerAccount;
class Prompts;
class TableLabels;

// Moves money between the player's balances and the table. Whatever goes onto the
// table (a bet, a double, a split, insurance, a side bet) leaves both the table balance
// and the bank balance, and whatever comes back returns to both, so the bank always
// holds what the player owns off the table. Neither balance passes the money limit: a
// payout that would is paid up to the limit, and the player is told once.
class TableMoney {
public:
    TableMoney(PlayerMoney& money, PlayerAccount& account, TableLabels& labels, Prompts& prompts)
        : money_(money), account_(account), labels_(labels), prompts_(prompts) {}

    // Takes the amount from both balances, saves them (event 5) and shows the table balance.
    void TakeFromBalances(std::int32_t amount);
    // Returns the amount to both balances, saves them (event 5) and shows the table balance.
    void ReturnToBalances(std::int32_t amount);
    // Adds winnings to both balances without saving: the caller's own statistics event
    // (a side-bet result) saves them.
    void CreditBalances(std::int32_t amount);

private:
    void TellLimitReached(std::int32_t unpaid);

    PlayerMoney& money_;
    PlayerAccount& account_;
    TableLabels& labels_;
    Prompts& prompts_;
    bool limitTold_ = false;  // since the last payout that was paid in full
};

}  // namespace fw
