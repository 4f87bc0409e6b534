#include "engine/TableMoney.h"

#include "core/PlayerAccount.h"
#include "core/PlayerMoney.h"
#include "engine/TableLabels.h"

namespace fw {

void TableMoney::TakeFromBalances(std::int32_t amount) { ReturnToBalances(-amount); }

void TableMoney::ReturnToBalances(std::int32_t amount) {
    CreditBalances(amount);
    account_.UpdatePlayerStats(kStatsBalances, false);
    labels_.UpdateCurrentBalance(money_.TableBalance);
}

void TableMoney::CreditBalances(std::int32_t amount) {
    money_.TableBalance += amount;
    money_.CurrentBalance += amount;
}

}  // namespace fw
