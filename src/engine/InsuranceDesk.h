#pragma once

namespace fw {

class RoundTable;

// The status a lost insurance bet leaves on the table.
inline constexpr const char* kLostInsuranceStatus = "Lost Insurance.";

// The insurance bet: offered when the dealer shows an ace, won when the dealer has a
// blackjack. An insurance bet is settled once: every later request to settle it in
// the same round changes nothing.
class InsuranceDesk {
public:
    explicit InsuranceDesk(RoundTable& table) : table_(table) {}

    void NewRound() { open_ = false; }
    // Insurance taken and not yet settled.
    bool Open() const { return open_; }

    // Asks twice and, when the player can pay half the bet, takes the insurance.
    void Offer();
    void Handle(bool announce);
    void PayOut();
    void Lose();

private:
    RoundTable& table_;
    bool open_ = false;
};

}  // namespace fw
