/*
 * Tests StakeCalculator's trip calculation through its static functions. Validate checks the five
 * text boxes and names the first that fails, and Calculate turns accepted inputs into stake and
 * ruin-chance texts. LeadingNumber parses the start of a box's text and RuinText formats a chance.
 * Each parameterised suite names its cases through a lambda reading the case's name field, so
 * those names must be valid test names.
 */
#include <gtest/gtest.h>

#include <string>

#include "training/StakeCalculator.h"

using namespace fw;
using Box = StakeCalculator::Box;

namespace {
// Takes the boxes in the order the cases list them but builds Inputs with the maximum bet third,
// the order the aggregate's members take. Routing every case through this helper keeps that
// reordering in one place.
StakeCalculator::Inputs Inputs(const char* hours, const char* days, const char* percentage, const char* expectation,
                               const char* maxBet) {
    return {hours, days, maxBet, percentage, expectation};
}
}  // namespace

struct StakeCase {
    const char* name;
    StakeCalculator::Inputs inputs;
    const char* stake;
    const char* ruin;
};

class StakeResultTest : public ::testing::TestWithParam<StakeCase> {};

TEST_P(StakeResultTest, GivesTheStakeAndTheChanceOfRuin) {
    const Locale dollars;
    // Calculate is only exercised on inputs that pass Validate. The default Locale's results show
    // a dollar sign, comma thousands and point decimals.
    ASSERT_FALSE(StakeCalculator::Validate(GetParam().inputs, dollars).has_value());
    const auto result = StakeCalculator::Calculate(GetParam().inputs, dollars);
    EXPECT_EQ(result.StakeText, GetParam().stake);
    EXPECT_EQ(result.RuinText, GetParam().ruin);
}

// WorkedExample and TextAfterTheNumberIsIgnored must agree, because LeadingNumber reads "4h" as 4,
// "3 days" as 3, "40%" as 40 and "25$" as 25. An expectation of 0 gives a ruin of 100 percent at
// seven places, while a zero chance prints as bare "0%".
INSTANTIATE_TEST_SUITE_P(
    Trips, StakeResultTest,
    ::testing::Values(StakeCase{"WorkedExample", Inputs("4", "3", "40", "1", "25"), "$1,085.00", "0.0358313%"},
                      StakeCase{"NoAdvantageIsCertainRuin", Inputs("4", "3", "40", "0", "25"), "$1,205.00",
                                "100.0000000%"},
                      StakeCase{"FractionalPercentage", Inputs("24", "3", ".40", "1", "25"), "$289.00",
                                "61.9184494%"},
                      StakeCase{"LongTripUnderflowsToNoRuin", Inputs("24", "365", "100", "100", "100"),
                                "$87,394,090.00", "0%"},
                      StakeCase{"BiggestBet", Inputs("24", "365", "100", "1.5", "32767"), "$363,088,272.00",
                                "0%"},
                      StakeCase{"TextAfterTheNumberIsIgnored", Inputs("4h", "3 days", "40%", "1.00", "25$"),
                                "$1,085.00", "0.0358313%"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    StakeCalculator::Inputs inputs;
    const char* message;
    Box focus;
    // Whether the refusal reports the box as one to empty. This does not follow from the value
    // alone: a "0" in the hours box expects false, while a "0" percentage expects true.
    bool emptied;
};

class StakeRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(StakeRefusalTest, NamesTheFirstFailedBox) {
    const auto refusal = StakeCalculator::Validate(GetParam().inputs, Locale{});
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->Message, GetParam().message);
    EXPECT_EQ(refusal->Focus, GetParam().focus);
    EXPECT_EQ(refusal->EmptyBox, GetParam().emptied);
}

// Each case after the first two breaks one box only. EverythingEmpty, and NegativeHours with its
// negative days, show that hours is checked first. TooFewMaximumBetsToDivideBy gets ".5" past the
// percentage checks and fails on 1 × 1 × 0.5 = 0.5, which is not more than 0.5.
INSTANTIATE_TEST_SUITE_P(
    Checks, StakeRefusalTest,
    ::testing::Values(
        RefusalCase{"EverythingEmpty", Inputs("", "", "", "", ""), "You must enter a Value for Hours Per Day.",
                    Box::Hours, false},
        RefusalCase{"NoHours", Inputs("0", "3", "40", "1", "25"), "You must enter a Value for Hours Per Day.",
                    Box::Hours, false},
        RefusalCase{"TwentyFiveHours", Inputs("25", "3", "40", "1", "25"),
                    "You can't play more than 24 Hours Per Day.", Box::Hours, true},
        RefusalCase{"NegativeHours", Inputs("-4", "-3", "40", "1", "25"),
                    "You must enter a Value for Hours Per Day.", Box::Hours, true},
        RefusalCase{"NoDays", Inputs("4", "", "40", "1", "25"), "You must enter a Value for Number of Days.",
                    Box::Days, false},
        RefusalCase{"LeapYear", Inputs("4", "366", "40", "1", "25"), "Please enter a value less than 365.",
                    Box::Days, true},
        RefusalCase{"NegativePercentage", Inputs("4", "3", "-40", "1", "25"),
                    "Please enter your Percentage of Max Bets as follows...\r\ne.g. 40 not .40",
                    Box::MaxBetPercentage, true},
        RefusalCase{"NoPercentage", Inputs("4", "3", "0", "1", "25"),
                    "Please enter a Percentage between 1 and 100.\r\n", Box::MaxBetPercentage, true},
        RefusalCase{"PercentageAboveAll", Inputs("4", "3", "100.5", "1", "25"),
                    "Please enter a Percentage between 1 and 100.\r\n", Box::MaxBetPercentage, true},
        RefusalCase{"NegativeExpectation", Inputs("4", "3", "40", "-1", "25"),
                    "Please enter a value between 0 and 100.\r\n", Box::Expectation, true},
        RefusalCase{"ExpectationAboveAll", Inputs("4", "3", "40", "101", "25"),
                    "Please enter a value between 0 and 100.\r\n", Box::Expectation, true},
        RefusalCase{"NoMaximumBet", Inputs("4", "3", "40", "1", ""), "You must enter a Maximum Bet.", Box::MaxBet,
                    false},
        RefusalCase{"NegativeMaximumBet", Inputs("4", "3", "40", "1", "-25"), "You must enter a Maximum Bet.",
                    Box::MaxBet, true},
        RefusalCase{"MaximumBetBeyondSixteenBits", Inputs("4", "3", "40", "1", "32768"),
                    "Please enter a Maximum Bet no higher than 32767.", Box::MaxBet, true},
        RefusalCase{"TooFewMaximumBetsToDivideBy", Inputs("1", "1", ".5", "1", "25"),
                    "Hours Per Day times Number of Days times Max Bet Percentage must come to more than 0.5.",
                    Box::MaxBetPercentage, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct PassCase {
    const char* name;
    StakeCalculator::Inputs inputs;
};

class StakeLimitTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(StakeLimitTest, PassesAtTheLimit) {
    EXPECT_FALSE(StakeCalculator::Validate(GetParam().inputs, Locale{}).has_value());
}

// Each case sits on the accepted side of a refusal above: 24 hours against 25, 365 days against
// 366, 100 percent against 100.5, expectation 100 against 101, bet 32767 against 32768, and a
// product of 0.6 against 0.5.
INSTANTIATE_TEST_SUITE_P(Limits, StakeLimitTest,
                         ::testing::Values(PassCase{"TwentyFourHours", Inputs("24", "3", "40", "1", "25")},
                                           PassCase{"AWholeYear", Inputs("4", "365", "40", "1", "25")},
                                           PassCase{"AllMaxBets", Inputs("4", "3", "100", "1", "25")},
                                           PassCase{"SureWin", Inputs("4", "3", "40", "100", "25")},
                                           PassCase{"LargestBet", Inputs("4", "3", "40", "1", "32767")},
                                           PassCase{"JustOverHalfAMaxBet", Inputs("1", "1", ".6", "1", "25")}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* text;
    const char* separator;
    double value;
};

class LeadingNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberTheTextStartsWith) {
    EXPECT_DOUBLE_EQ(StakeCalculator::LeadingNumber(GetParam().text, GetParam().separator), GetParam().value);
}

// The separator decides what counts as the decimal point: "1,67" reads as 1.67 with "," but stops
// at the comma with ".", giving 1. A leading space is skipped, reading stops at the first other
// character, and a lone sign or separator reads as 0.
INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberTest,
                         ::testing::Values(NumberCase{"", ".", 0}, NumberCase{"abc", ".", 0},
                                           NumberCase{"40", ".", 40}, NumberCase{".40", ".", 0.4},
                                           NumberCase{" 3.5x", ".", 3.5}, NumberCase{"-5", ".", -5},
                                           NumberCase{"12abc", ".", 12}, NumberCase{"1,67", ",", 1.67},
                                           NumberCase{"1,67", ".", 1}, NumberCase{"-", ".", 0},
                                           NumberCase{".", ".", 0}));

// A half prints as 50 with seven decimal places, and the comma comes from this locale. Zero prints
// as "0%" with no decimals.
TEST(StakeRuinText, FollowsTheLocalesDecimalSeparator) {
    Locale euros{"€", ",", "."};
    EXPECT_EQ(StakeCalculator::RuinText(0.5f, euros), "50,0000000%");
    EXPECT_EQ(StakeCalculator::RuinText(0.0f, euros), "0%");
}
