#include <gtest/gtest.h>

#include "players/TextEntryKeys.h"

using namespace fw;

namespace {
// A box written as its text with the selection marked: "ab[c]" selects "c", "a|bc"
// puts the caret after "a"; no mark puts the caret at the end.
TextBoxState Box(std::u32string marked) {
    TextBoxState box;
    const auto open = marked.find(U'['), caret = marked.find(U'|');
    if (open != std::u32string::npos) {
        const auto close = marked.find(U']');
        box.selectionStart = static_cast<int>(open);
        box.selectionLength = static_cast<int>(close - open - 1);
        marked.erase(close, 1);
        marked.erase(open, 1);
    } else if (caret != std::u32string::npos) {
        box.selectionStart = static_cast<int>(caret);
        marked.erase(caret, 1);
    } else {
        box.selectionStart = static_cast<int>(marked.size());
    }
    box.text = marked;
    return box;
}

const char* Name(KeyDecision d) {
    switch (d) {
        case KeyDecision::Reject: return "Reject";
        case KeyDecision::Accept: return "Accept";
        case KeyDecision::AcceptUpperCase: return "AcceptUpperCase";
    }
    return "?";
}

struct ProperCaseRow {
    const char32_t* box;
    char32_t key;
    KeyDecision expected;
};

const ProperCaseRow kProperCaseRows[] = {
    {U"", U' ', KeyDecision::Reject},              // a name cannot start with a blank
    {U"", U'j', KeyDecision::AcceptUpperCase},
    {U"", kBackspaceKey, KeyDecision::AcceptUpperCase},
    {U"John ", U's', KeyDecision::AcceptUpperCase},  // a new word
    {U"John ", U' ', KeyDecision::AcceptUpperCase},
    {U"Jo", U'H', KeyDecision::Accept},             // inside a word: as typed
    {U"[John]", U'b', KeyDecision::AcceptUpperCase},  // replacing everything
    {U"[Jo]hn", U'b', KeyDecision::AcceptUpperCase},  // replacing from the start
    {U"J[oh]n", U'b', KeyDecision::Accept},
    {U"|John", U'x', KeyDecision::Accept},          // caret at start, nothing selected
    {U"John |Smith", U'x', KeyDecision::Accept},    // caret after a blank but the text does not end in one
};

struct NumericRow {
    const char32_t* box;
    char32_t key;
    bool decimals;
    int maxDecimals;  // -1: no maximum
    KeyDecision expected;
};

const NumericRow kNumericRows[] = {
    {U"", U'5', false, -1, KeyDecision::Accept},
    {U"12", U'0', false, -1, KeyDecision::Accept},
    {U"12", U'a', false, -1, KeyDecision::Reject},
    {U"12", U' ', false, -1, KeyDecision::Reject},
    {U"12", kBackspaceKey, false, -1, KeyDecision::Accept},
    {U"12", kPasteKey, false, -1, KeyDecision::Accept},
    {U"12", 3, false, -1, KeyDecision::Reject},      // Ctrl+C
    {U"|12", U'-', false, -1, KeyDecision::Accept},   // a sign at the start
    {U"|12", U'+', false, -1, KeyDecision::Accept},
    {U"1|2", U'-', false, -1, KeyDecision::Reject},
    {U"12", U'-', false, -1, KeyDecision::Reject},
    {U"[12]", U'-', false, -1, KeyDecision::Accept},  // selection from the start
    {U"12", U'.', false, -1, KeyDecision::Reject},    // no decimals in this box
    {U"12", U'.', true, -1, KeyDecision::Accept},
    {U"1.2", U'.', true, -1, KeyDecision::Reject},    // one separator only
    {U"1.2", U'5', true, 2, KeyDecision::Accept},
    {U"1.25", U'5', true, 2, KeyDecision::Reject},    // a third decimal
    {U"[1.25]", U'5', true, 2, KeyDecision::Accept},  // the whole text is replaced
    {U"1|.25", U'5', true, 2, KeyDecision::Reject},   // counted after the separator wherever the caret is
    {U"125", U'5', true, 2, KeyDecision::Accept},     // no separator yet
    {U"1.25", U'5', true, -1, KeyDecision::Accept},
};
}  // namespace

TEST(TextEntryKeys, ProperCaseKeyAgainstBoxStates) {
    for (const auto& row : kProperCaseRows) {
        const KeyDecision got = ProperCaseKey(Box(row.box), row.key);
        EXPECT_EQ(Name(got), std::string(Name(row.expected)))
            << "box '" << std::string(row.box, row.box + std::char_traits<char32_t>::length(row.box)) << "' key "
            << static_cast<int>(row.key);
    }
}

TEST(TextEntryKeys, NumericKeyAgainstBoxStates) {
    for (const auto& row : kNumericRows) {
        const std::optional<int> max = row.maxDecimals < 0 ? std::nullopt : std::optional<int>(row.maxDecimals);
        const KeyDecision got = NumericKey(row.key, Box(row.box), row.decimals, max, U".");
        EXPECT_EQ(Name(got), std::string(Name(row.expected)))
            << "box '" << std::string(row.box, row.box + std::char_traits<char32_t>::length(row.box)) << "' key "
            << static_cast<int>(row.key) << " decimals " << row.decimals << " max " << row.maxDecimals;
    }
}

TEST(TextEntryKeys, NumericKeyUsesTheLocaleSeparator) {
    EXPECT_EQ(NumericKey(U',', Box(U"12"), true, std::nullopt, U","), KeyDecision::Accept);
    EXPECT_EQ(NumericKey(U'.', Box(U"12"), true, std::nullopt, U","), KeyDecision::Reject);
    EXPECT_EQ(NumericKey(U'5', Box(U"1,25"), true, 2, U","), KeyDecision::Reject);
}

TEST(TextEntryKeys, SelectsAllOnlyInAnEnabledBoxWithText) {
    EXPECT_TRUE(SelectsAllOnFocus(Box(U"100"), true));
    EXPECT_FALSE(SelectsAllOnFocus(Box(U"100"), false));
    EXPECT_FALSE(SelectsAllOnFocus(Box(U""), true));
}
