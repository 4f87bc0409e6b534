/*
 * Checks the rounding helpers and the conversions from text to numbers and yes/no, and from values
 * to file text. Bad input raises an AppError, whose number NumberOfError captures.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/AppError.h"
#include "core/Convert.h"

using namespace fw;

namespace {
// Runs body and returns the number of the AppError it throws, or 0 if it returns normally. Any
// other exception passes through.
int NumberOfError(auto&& body) {
    try {
        body();
    } catch (const AppError& e) {
        return e.Number();
    }
    return 0;
}
}  // namespace

// For -2.5 the three rules give -2, -2 and -3: even, toward positive infinity, and away from zero.
// RoundHalfEvenTo(0.675, 1) gives 0.7 because 0.675 is not a half at one place.
TEST(Rounding, EachRuleTreatsHalvesItsOwnWay) {
    struct Case { double value, even, up, away; };
    for (auto c : {Case{2.5, 2, 3, 3}, Case{3.5, 4, 4, 4}, Case{-2.5, -2, -2, -3}, Case{0.5, 0, 1, 1},
                   Case{62.5, 62, 63, 63}, Case{2.4, 2, 2, 2}, Case{-0.6, -1, -1, -1}}) {
        EXPECT_EQ(RoundHalfEven(c.value), c.even) << c.value;
        EXPECT_EQ(RoundHalfUp(c.value), c.up) << c.value;
        EXPECT_EQ(RoundHalfAwayFromZero(c.value), c.away) << c.value;
    }
    EXPECT_DOUBLE_EQ(RoundHalfEvenTo(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundHalfEvenTo(0.675, 1), 0.7);
}

// ToInt16 trims spaces, takes a sign or an exponent, rounds fractions half to even (2.5 gives 2,
// 3.5 gives 4), and reads True as -1.
TEST(Conversions, TextToWholeNumbers) {
    struct Case { const char* text; int expected; };
    for (auto c : {Case{"42", 42}, Case{"  -7 ", -7}, Case{"+3", 3}, Case{"2.5", 2}, Case{"3.5", 4},
                   Case{"True", -1}, Case{"false", 0}, Case{"1e3", 1000}, Case{"32767", 32767}, Case{"-32768", -32768}}) {
        EXPECT_EQ(ToInt16(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(ToInt32("2147483647"), 2147483647);
}

// Text that is not wholly one number is kTypeMismatch, including nan and inf. A number outside the
// target range is kOverflow, even one like 1e400 that is beyond double.
TEST(Conversions, BadTextIsTypeMismatchAndLargeValuesOverflow) {
    for (const char* text : {"", "   ", "abc", "12abc", "1,000", "nan", "inf", "--1"})
        EXPECT_EQ(NumberOfError([&] { ToInt16(text); }), kTypeMismatch) << text;
    for (const char* text : {"32768", "-32769", "99999", "1e10"})
        EXPECT_EQ(NumberOfError([&] { ToInt16(text); }), kOverflow) << text;
    EXPECT_EQ(NumberOfError([] { ToInt32("2147483648"); }), kOverflow);
    EXPECT_EQ(NumberOfError([] { ToInt32("1e400"); }), kOverflow);
}

// Any nonzero number is true; words other than True and False are a mismatch.
TEST(Conversions, YesNoFromTrueFalseOrNumbers) {
    EXPECT_TRUE(ToBool("True"));
    EXPECT_TRUE(ToBool("-1"));
    EXPECT_TRUE(ToBool("2"));
    EXPECT_FALSE(ToBool("False"));
    EXPECT_FALSE(ToBool("0"));
    EXPECT_EQ(NumberOfError([] { ToBool("Yes"); }), kTypeMismatch);
}

TEST(Conversions, TextsWrittenToFiles) {
    EXPECT_EQ(BoolText(true), "True");
    EXPECT_EQ(BoolText(false), "False");
    EXPECT_EQ(NumberText(65535), "65535");
    EXPECT_EQ(NumberText(-12), "-12");
    EXPECT_EQ(NumberText(2.5), "2.5");
}
