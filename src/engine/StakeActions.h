#pragma once
#include <cstdint>
#include <string>

namespace fw {

class RoundFlow;
class RoundTable;

// The plays that change the stake: double down, split and surrender, each guarded by
// the house rules and by the player's money.
class StakeActions {
public:
    StakeActions(RoundTable& table, RoundFlow& flow) : table_(table), flow_(flow) {}

    void DoubleDown();
    void Split();
    void Surrender();

    enum class TopUp { NotOffered, Declined, Done };
    // Offers to bring the table balance up to the stake from the bank account when the
    // stake needed exceeds the table balance and a player file is open.
    TopUp TopUpFromBank(std::int32_t needed, const std::string& firstLine);

    // Where a split hand's cards lie, by its slot (2 to 5).
    static std::int32_t SplitHandX(std::int16_t slot);

private:
    RoundTable& table_;
    RoundFlow& flow_;
};

}  // namespace fw
