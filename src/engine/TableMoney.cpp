#include "engine/TableMoney.h"

#include "engine/TableLabels.h"
#include "players/PlayerMoney.h"
#include "players/StatsRecorder.h"

namespace fw {

void TableMoney::TakeFromBalances(std::int32_t amount) { ReturnToBalances(-amount); }

void TableMoney::ReturnToBalances(std::int32_t amount) {
    CreditBalances(amount);
    stats_.UpdatePlayerStats(kStatsBalances, false);
    labels_.UpdateCurrentBalance(money_.TableBalance);
}

void TableMoney::CreditBalances(std::int32_t amount) {
    money_.TableBalance += amount;
    money_.CurrentBalance += amount;
}

}  // namespace fw
