/*
 * Tests GamblerEntry::CheckOK, which takes a mode, the three box texts, a callback that says
 * whether a name already exists, and a prompts double. It returns an outcome with the accepted
 * flag, the box to clear and focus, the parsed name, balance and stake, and rewritten box texts
 * after a clamp. The table test fixes which check fires first and the exact wording of each
 * message. The other tests cover parsing, the rewritten boxes and the name that is handed to the
 * existence check. The prompts double records every message it is asked to show in its said list.
 */
#include <gtest/gtest.h>

#include "doubles/ScriptedPrompts.h"
#include "players/GamblerEntry.h"

using namespace fw;

namespace {
// The refusal for characters a file name cannot hold; it lists the dot as well, so "J.R." is
// refused.
const std::string kForbiddenMessage =
    "A User name can not contain any of the following characters:\r\n\\ / : * ? \" < > | .";

// One CheckOK call and everything it must show and return.
struct Row {
    // Printed with every failed expectation, so a broken row can be found in the loop.
    const char* label;
    GamblerMode mode;
    // The name, balance and stake box texts, in that order.
    GamblerBoxes boxes;
    std::vector<std::string> messages;  // in the order they are shown
    // The box the dialog empties and focuses after a refusal; None when no box is emptied, as for
    // blank or existing names.
    GamblerBox cleared;
    // False also when a clamp changed the stake, because the player has to confirm the lowered
    // value.
    bool accepted;
};

// Each row fails (or passes) exactly one check, so together they fix the checks' order.
const Row kRows[] = {
    {"blank name first", GamblerMode::NewPlayer, {"  ", "", ""}, {"You must enter a Name."}, GamblerBox::None, false},
    {"forbidden character", GamblerMode::NewPlayer, {"J.R.", "", ""}, {kForbiddenMessage}, GamblerBox::Name, false},
    {"list character", GamblerMode::NewPlayer, {"a=b", "1", "1"},
     {"A User name can not contain any of the following characters:\r\n= [ ] ;"}, GamblerBox::Name, false},
    {"the word for nobody", GamblerMode::NewPlayer, {"none", "100", "10"},
     {"\"None\" stands for no player, so a player cannot have that name.  Please choose another name."},
     GamblerBox::Name, false},
    {"blank balance", GamblerMode::NewPlayer, {"ann", " ", ""},
     {"You must enter a Starting Account Balance."}, GamblerBox::None, false},
    {"blank stake", GamblerMode::NewPlayer, {"ann", "100", ""}, {"You must enter a Stake Amount."},
     GamblerBox::None, false},
    {"existing player", GamblerMode::NewPlayer, {"bob", "100", "10"},
     {"A Player with this name already exists.  Please choose another name."}, GamblerBox::None, false},
    {"existing player may change stakes", GamblerMode::ChangeStakes, {"bob", "100", "10"}, {}, GamblerBox::None,
     true},
    {"stake above balance", GamblerMode::NewPlayer, {"ann", "50", "60"},
     {"Your stake can't be greater than your Balance."}, GamblerBox::None, false},
    {"stake zero", GamblerMode::NewPlayer, {"ann", "50", "0"}, {"Your stake has to be greater than 0."},
     GamblerBox::Stake, false},
    {"pasted text reads as zero", GamblerMode::NewPlayer, {"ann", "50", "abc"},
     {"Your stake has to be greater than 0."}, GamblerBox::Stake, false},
    {"balance negative", GamblerMode::NewPlayer, {"ann", "-5", "-10"}, {"Your stake has to be greater than 0."},
     GamblerBox::Stake, false},
    {"balance zero with stake zero", GamblerMode::ChangeStakes, {"ann", "0", "0"},
     {"Your stake has to be greater than 0."}, GamblerBox::Stake, false},
    {"balance clamped and accepted", GamblerMode::NewPlayer, {"ann", "2000000", "100"},
     {"Your Starting Balance can't be greater than $1,000,000.\r\nIt was changed to $1,000,000"}, GamblerBox::None,
     true},
    {"stake clamped, dialog stays", GamblerMode::NewPlayer, {"ann", "50000", "20000"},
     {"Your stake can't be greater than $10,000.\r\nIt was changed to $10,000"}, GamblerBox::None, false},
    {"both clamped", GamblerMode::NewPlayer, {"ann", "2000000", "20000"},
     {"Your Starting Balance can't be greater than $1,000,000.\r\nIt was changed to $1,000,000",
      "Your stake can't be greater than $10,000.\r\nIt was changed to $10,000"},
     GamblerBox::None, false},
    {"stakes mode clamps the balance too", GamblerMode::ChangeStakes, {"ann", "2147483647", "100"},
     {"Your Balance can't be greater than $1,000,000.\r\nIt was changed to $1,000,000"}, GamblerBox::None, true},
    {"a balance past 32 bits is clamped, not refused", GamblerMode::NewPlayer, {"ann", "99999999999", "100"},
     {"Your Starting Balance can't be greater than $1,000,000.\r\nIt was changed to $1,000,000"}, GamblerBox::None,
     true},
};
}  // namespace

// Each row gets a fresh ScriptedPrompts, so messages from one row cannot show up under the next.
TEST(GamblerEntry, ChecksRunInOrderAndEachRefusalSaysWhy) {
    // The match is case-sensitive, so the "bob" rows reach the existing-player check only because
    // the name is proper-cased first.
    const auto bobExists = [](const std::string& name) { return name == "Bob"; };
    for (const Row& row : kRows) {
        test::ScriptedPrompts prompts;
        const GamblerOutcome out = GamblerEntry::CheckOK(row.mode, row.boxes, bobExists, prompts);
        std::vector<std::string> shown;
        for (const auto& said : prompts.said) {
            shown.push_back(said.text);
            // Every message, whatever its text, must carry "Attention" as its extra field.
            EXPECT_EQ(said.extra, "Attention") << row.label;
        }
        // Comparing the whole vector checks both the number of messages and their order, for
        // example balance before stake in the "both clamped" row.
        EXPECT_EQ(shown, row.messages) << row.label;
        EXPECT_EQ(out.clearAndFocus, row.cleared) << row.label;
        EXPECT_EQ(out.accepted, row.accepted) << row.label;
    }
}

// The name is trimmed and proper-cased, a leading plus sign is allowed, and decimals are rounded
// to whole numbers.
TEST(GamblerEntry, AcceptedValuesAreTheProperCaseNameAndWholeNumbers) {
    test::ScriptedPrompts prompts;
    const GamblerOutcome out = GamblerEntry::CheckOK(GamblerMode::NewPlayer, {"  john smith ", "+1500", "99.5"},
                                                     [](const std::string&) { return false; }, prompts);
    ASSERT_TRUE(out.accepted);
    EXPECT_EQ(out.name, "John Smith");
    EXPECT_EQ(out.balance, 1500);
    // 99.5 lies halfway between 99 and 100, and 100 is the even one.
    EXPECT_EQ(out.stake, 100);  // halves to even
    EXPECT_TRUE(prompts.said.empty());
}

// After a clamp the outcome carries the lowered texts for the balance and stake boxes, so a second
// OK sees the corrected values.
TEST(GamblerEntry, ClampsRewriteTheBoxes) {
    test::ScriptedPrompts prompts;
    const auto never = [](const std::string&) { return false; };
    const GamblerOutcome first = GamblerEntry::CheckOK(GamblerMode::NewPlayer, {"ann", "2000000", "20000"}, never, prompts);
    // balanceBox and stakeBox are optional texts; they are dereferenced below once this call has
    // clamped them.
    EXPECT_EQ(first.balanceBox, "1000000");
    EXPECT_EQ(first.stakeBox, "10000");
    // The player confirms with OK again: now accepted without a word.
    prompts.said.clear();
    // The same prompts object is reused, which is why said was emptied first; no message may
    // follow the second call.
    const GamblerOutcome second =
        GamblerEntry::CheckOK(GamblerMode::NewPlayer, {"ann", *first.balanceBox, *first.stakeBox}, never, prompts);
    EXPECT_TRUE(second.accepted);
    EXPECT_EQ(second.balance, 1000000);
    EXPECT_EQ(second.stake, 10000);
    EXPECT_TRUE(prompts.said.empty());
}

// The callback records the name it is asked about and answers "no such player".
TEST(GamblerEntry, TheExistingPlayerCheckSeesTheProperCaseName) {
    test::ScriptedPrompts prompts;
    std::string asked;
    GamblerEntry::CheckOK(GamblerMode::NewPlayer, {"bob  jones", "10", "1"},
                          [&](const std::string& name) {
                              asked = name;
                              return false;
                          },
                          prompts);
    // Each word is capitalised and the double blank is kept, so the lookup sees exactly the name
    // that would be stored.
    EXPECT_EQ(asked, "Bob  Jones");
}
