/*
 * Moves money so that the table balance and the bank balance change together, each by the same
 * paid amount. ReturnToBalances also saves the balances and refreshes the balance label, while
 * CreditBalances leaves that to its caller. A payout cut at the limit is reported once, until a
 * later payout is paid in full.
 */
#include "engine/TableMoney.h"

#include <algorithm>
#include <string>

#include "core/MoneyLimit.h"
#include "core/PlayerAccount.h"
#include "core/PlayerMoney.h"
#include "core/Prompts.h"
#include "engine/TableLabels.h"

namespace fw {

void TableMoney::TakeFromBalances(std::int32_t amount) { ReturnToBalances(-amount); }

void TableMoney::ReturnToBalances(std::int32_t amount) {
    CreditBalances(amount);
    account_.UpdatePlayerStats(kStatsBalances, false);
    labels_.UpdateCurrentBalance(money_.TableBalance);
}

void TableMoney::CreditBalances(std::int32_t amount) {
    const std::int32_t highest = std::max(money_.TableBalance, money_.CurrentBalance);
    // Only positive amounts go through CreditWithinLimit, which is given the larger balance. Zero
    // and debits pass unchanged, so paid < amount can only follow a cut.
    const std::int32_t paid = amount > 0 ? CreditWithinLimit(highest, amount) : amount;
    money_.TableBalance += paid;
    money_.CurrentBalance += paid;
    if (paid < amount) {
        TellLimitReached(amount - paid);
    } else if (amount > 0) {
        limitTold_ = false;
    }
}

void TableMoney::TellLimitReached(std::int32_t unpaid) {
    if (limitTold_) return;
    limitTold_ = true;
    prompts_.Inform("Your balance has reached the bank's limit of " + MaxBalanceText() + ", so $" +
                        std::to_string(unpaid) + " of this payout could not be paid.",
                    "Attention", PromptIcon::Information);
}

}  // namespace fw
