#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/Locale.h"

namespace fw {

// The trip stake calculator: how much money a trip of so many days at so many hours a
// day calls for, given the maximum bet, how often it is bet and the player's expected
// advantage, and the chance of losing it all.
class StakeCalculator {
public:
    // The boxes, in the dialog's order of validation.
    enum class Box { Hours, Days, MaxBetPercentage, Expectation, MaxBet };

    // The boxes' texts as typed.
    struct Inputs {
        std::string Hours;
        std::string Days;
        std::string MaxBet;
        std::string MaxBetPercentage;
        std::string Expectation;
    };

    // Why a calculation is refused: the message, the box that gets the focus, and
    // whether that box is emptied.
    struct Refusal {
        std::string Message;
        Box Focus = Box::Hours;
        bool EmptyBox = false;
    };

    struct Result {
        double Stake = 0;
        float Ruin = 0;
        std::string StakeText;  // in the user's currency format ("$1,085.00")
        std::string RuinText;   // "0%", or the percentage with seven decimals ("0.0358313%")
    };

    static constexpr const char* kTitle = "Attention";
    static constexpr int kMaxBetLimit = 32767;

    // The first failed test, in the dialog's order; none when the inputs can be calculated.
    static std::optional<Refusal> Validate(const Inputs& inputs, const Locale& locale);
    // The stake and the chance of ruin of inputs that passed validation.
    static Result Calculate(const Inputs& inputs, const Locale& locale);

    // The number a text starts with (blanks skipped, a sign, digits, the decimal
    // separator, digits); 0 when it starts with none, as for an empty box.
    static double LeadingNumber(std::string_view text, std::string_view decimalSeparator = ".");
    // The chance of ruin as shown: "0%" for exactly 0, else pattern "##0.0000000%".
    static std::string RuinText(float ruin, const Locale& locale);
};

}  // namespace fw
