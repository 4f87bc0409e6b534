#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/MistakeCost.h"
#include "training/DrillHand.h"
#include "training/DrillsContext.h"
#include "training/PlayChecker.h"

namespace fw {

// The strategy drills: every two-card situation once, in order or at random; a right
// answer deals the next one, a wrong one is explained (or logged) and the situation
// stays. Counts the answers by play made and play advised. Lives while the drills
// window is open; marks the drills open for the table meanwhile.
class StrategyDrills {
public:
    static constexpr int kPlays = 5;
    // The play codes in the matrix's order: rows are the play made, columns the advice.
    static constexpr std::string_view kPlayCodes = "HSDPR";
    static constexpr const char* kCongratulation =
        "Congratulations...You have made it through all 540 possible hand combinations!";

    enum class Order { Ordered, Random };
    // What an answer or deal led to: the situation stays, a new one is on the felt, or
    // the list is exhausted and the window closes.
    enum class Outcome { Stays, Dealt, Finished };

    // The window's load: builds the 540 situations. clearFelt empties the felt before
    // each deal.
    StrategyDrills(DrillsContext& context, std::function<void()> clearFelt);
    ~StrategyDrills();
    StrategyDrills(const StrategyDrills&) = delete;
    StrategyDrills& operator=(const StrategyDrills&) = delete;

    void SetOrder(Order order) { order_ = order; }
    Order CurrentOrder() const { return order_; }

    // "De&al": the first situation; answers are taken from then on.
    Outcome DealFirst();
    // A play button or key: "H", "S", "D", "P" or "R". Ignored before the first deal.
    Outcome Answer(std::string_view play);

    // The window's texts.
    std::string CurrentStrategy() const;
    std::string HandsPlayedText() const { return std::to_string(handsPlayed_); }
    std::string AccuracyText() const;
    std::string CellText(int playMade, int playAdvised) const;

    bool WaitingForFirstDeal() const { return waitingForFirstDeal_; }
    std::int32_t HandsPlayed() const { return handsPlayed_; }
    std::int32_t Errors() const { return errors_; }
    double Accuracy() const { return accuracy_; }
    std::int32_t Cell(int playMade, int playAdvised) const;
    const std::string& Advice() const { return advice_; }
    // What the wrong answers so far would cost at the table under the house rules, in
    // initial bets, as the exact analyser values them; the text is empty before the first.
    double MistakesCost() const { return mistakesCost_; }
    std::string MistakesCostText() const;
    const DrillHand& CurrentHand() const { return current_; }
    std::size_t SituationsLeft() const { return drills_.size(); }
    const std::vector<DrillHand>& DrillList() const { return drills_; }

    // The matrix column of an advice: "H"; "S"; "D", "Dh", "Ds"; "P", "Ph", "Ps"; "R",
    // "Rh", "Rs". -1 for any other code.
    static int ColumnOfAdvice(std::string_view advice);
    // The accuracy as shown: rounded half up to two places, then "%" ("66.67%").
    static std::string AccuracyText(double accuracy);

    // Card places on the felt, in pixels.
    static constexpr std::array<int, 3> kCardLeft{13, 94, 231};
    static constexpr int kCardTop = 33;

private:
    Outcome Deal();
    bool CheckPlay(std::string_view play);
    PlaySituation SituationOf(const DrillHand& hand) const;
    void DrawHand() const;
    void UpdateAccuracy();
    void AddCost(const PlayMistake& mistake);

    DrillsContext& context_;
    std::function<void()> clearFelt_;
    PlayChecker checker_;
    std::vector<DrillHand> drills_;
    DrillHand current_;
    Order order_ = Order::Ordered;
    bool waitingForFirstDeal_ = true;
    std::int32_t handsPlayed_ = 0;
    std::int32_t errors_ = 0;
    double accuracy_ = 0;
    std::array<std::array<std::int32_t, kPlays>, kPlays> matrix_{};
    std::string advice_;
    double mistakesCost_ = 0.0;
    bool mistakesCosted_ = false;
};

}  // namespace fw
