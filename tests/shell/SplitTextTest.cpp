/*
 * Table-driven checks of SplitText, which returns the number of parts and overwrites a caller's
 * vector with them, and of FirstAlternative, which keeps the text before the first bar. Each
 * SplitRow seeds the vector with partsBefore, so rows can show what becomes of earlier contents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/SplitText.h"

using namespace fw;

namespace {

struct SplitRow {
    const char* name;
    std::string text;
    std::string delimiter;
    std::vector<std::string> partsBefore;
    int count;
    std::vector<std::string> partsAfter;
};

class SplitTextTable : public ::testing::TestWithParam<SplitRow> {};

TEST_P(SplitTextTable, CountsAndStoresTheParts) {
    const SplitRow& row = GetParam();
    // Copied so that each row starts from its own seed contents.
    std::vector<std::string> parts = row.partsBefore;
    EXPECT_EQ(SplitText(row.text, row.delimiter, parts), row.count);
    EXPECT_EQ(parts, row.partsAfter);
}

// Four old parts, more than any split here produces, to show whether earlier contents survive.
const std::vector<std::string> kOld = {"old1", "old2", "old3", "old4"};

// Empty text returns 0 and leaves the old parts; any other text replaces them all, even when it
// has fewer parts. An empty delimiter matches nowhere, so the whole text is one part, and "a::b::"
// gives a, b and an empty tail.
INSTANTIATE_TEST_SUITE_P(
    Rows, SplitTextTable,
    ::testing::Values(
        SplitRow{"EmptyPartBetweenTwoBars", "a||b", "|", {}, 3, {"a", "", "b"}},
        SplitRow{"TrailingBarGivesAnEmptyLastPart", "a|", "|", {}, 2, {"a", ""}},
        SplitRow{"EmptyTextLeavesThePartsAlone", "", "|", kOld, 0, kOld},
        SplitRow{"NoDelimiterIsOnePart", "Good Luck!", "|", {}, 1, {"Good Luck!"}},
        SplitRow{"LeadingBarGivesAnEmptyFirstPart", "|Have Fun!", "|", {}, 2, {"", "Have Fun!"}},
        SplitRow{"BarAloneIsTwoEmptyParts", "|", "|", {}, 2, {"", ""}},
        SplitRow{"TwoAlternatives", "Good Luck!|Have Fun!", "|", {}, 2, {"Good Luck!", "Have Fun!"}},
        SplitRow{"LongerDelimiter", "a::b::", "::", {}, 3, {"a", "b", ""}},
        SplitRow{"OldPartsBeyondTheCountAreDropped", "x|y", "|", kOld, 2, {"x", "y"}},
        SplitRow{"EmptyDelimiterFindsNothing", "a|b", "", {}, 1, {"a|b"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AlternativeRow {
    const char* name;
    std::string text;
    std::string first;
};

class FirstAlternativeTable : public ::testing::TestWithParam<AlternativeRow> {};

TEST_P(FirstAlternativeTable, KeepsTheTextBeforeTheFirstBar) {
    EXPECT_EQ(FirstAlternative(GetParam().text), GetParam().first);
}

// Text with no bar is kept whole; a leading bar or empty text gives an empty result.
INSTANTIATE_TEST_SUITE_P(Rows, FirstAlternativeTable,
                         ::testing::Values(AlternativeRow{"TwoWordings", "Good Luck!|Have Fun!", "Good Luck!"},
                                           AlternativeRow{"ThreeWordings", "a|b|c", "a"},
                                           AlternativeRow{"LeadingBar", "|Later", ""},
                                           AlternativeRow{"NoBar", "Dealer has BlackJack.", "Dealer has BlackJack."},
                                           AlternativeRow{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
