/*
 * Tests the file dialog rules without a window: string replacement, checking typed save names
 * against a filter, choosing a path to save or open in a folder, listing files by filter,
 * confirmed deletion, and the extension a filter requires. Messages go to ScriptedPrompts, whose
 * said list and queued answers show what was shown and answered. Refusals are compared against the
 * three shared message texts in full.
 */
#include <gtest/gtest.h>

#include "core/AppError.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/TempFolder.h"
#include "settings/OpenDialogRules.h"
#include "settings/StringReplace.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {
// Compared in full, including the space after the final pipe.
const std::string kForbidden =
    "A Filename cannot contain any of the following characters:\r\n\\ / : * ? \" < > | ";
const std::string kExample = "Please enter a valid File Name\r\nExample: 'MyFile' or 'MyFile.HRL'.";
const std::string kEmpty = "Please enter a valid File Name.";
}  // namespace

// Replacement scans left to right and goes on after each inserted text, so "aaa" with a to aa
// gives six a's without looping; an empty replacement deletes each match.
TEST(StringReplace, ReplacesEveryOccurrenceFromTheStart) {
    const struct {
        const char *target, *lookFor, *replaceWith, *expected;
    } rows[] = {
        {"/APP/X.HRL", "/APP/", "\\DATA\\", "\\DATA\\X.HRL"},
        {"aaa", "a", "aa", "aaaaaa"},  // goes on after each replacement
        {"abcabc", "bc", "", "aa"},
        {"abc", "x", "y", "abc"},
        {"", "a", "b", ""},
        {"AbC", "B", "x", "AbC"},  // case matters
        {"same", "m", "m", "same"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(StringReplace(row.target, row.lookFor, row.replaceWith), row.expected) << row.target;
}

// With the filter "*.hrl", typed names are trimmed and a bare title gets HRL, while an extension
// matching in any case is kept as typed. A wrong extension or a second dot gets the example
// message, a slash, backslash or "?" the forbidden one, and empty, blank or extension-only names
// the empty one. Every refusal says "Attention" in the extra field.
TEST(FileDialogRules, SaveNamesAreCheckedAndCompletedWithTheFiltersExtension) {
    const struct {
        const char* typed;
        const char* expected;  // nullptr: refused
        std::string message;
    } rows[] = {
        {"Vegas", "Vegas.HRL", ""},
        {"  Vegas  ", "Vegas.HRL", ""},
        {"Vegas.hrl", "Vegas.hrl", ""},  // the extension as typed
        {"Vegas.HRL", "Vegas.HRL", ""},
        {"Vegas.OPT", nullptr, kExample},
        {"Las.Vegas.HRL", nullptr, kExample},  // a second dot
        {"a/b", nullptr, kForbidden},
        {"..\\up", nullptr, kForbidden},
        {"what?", nullptr, kForbidden},
        {"", nullptr, kEmpty},
        {"   ", nullptr, kEmpty},
        {".HRL", nullptr, kEmpty},  // no title: a hidden file
    };
    for (const auto& row : rows) {
        test::ScriptedPrompts prompts;
        const auto name = OpenDialogRules::ValidateFileName(row.typed, "*.hrl", prompts);
        if (row.expected) {
            EXPECT_EQ(name, std::optional<std::string>(row.expected)) << row.typed;
            EXPECT_TRUE(prompts.said.empty()) << row.typed;
        } else {
            EXPECT_FALSE(name.has_value()) << row.typed;
            ASSERT_EQ(prompts.said.size(), 1u) << row.typed;
            EXPECT_EQ(prompts.said[0].text, row.message) << row.typed;
            EXPECT_EQ(prompts.said[0].extra, "Attention");
        }
    }
}

// An unknown title gets the filter's extension; a title matching an existing file in any case
// returns that file's own spelling, so vegas.hrl is reused rather than a second file made.
TEST(FileDialogRules, SavingChoosesAPathInTheFolderKeepingAnExistingFilesSpelling) {
    test::TempFolder data;
    data.Write("vegas.hrl", "x");
    test::ScriptedPrompts prompts;
    EXPECT_EQ(OpenDialogRules::ChooseToSave(data.Path(), "Reno", "*.HRL", prompts), data.Path() / "Reno.HRL");
    EXPECT_EQ(OpenDialogRules::ChooseToSave(data.Path(), "VEGAS", "*.HRL", prompts), data.Path() / "vegas.hrl");
    EXPECT_TRUE(prompts.said.empty());
}

// Opening trims the typed name and matches it in any case. Wildcards, a parent path, a subfolder
// path, a folder name and an empty name are all refused with one message quoting what was typed.
TEST(FileDialogRules, OpeningNeedsAFileOfThatNameInTheFolder) {
    test::TempFolder app;
    app.Write("Data/Single Deck.SBS", "x");
    app.Write("outside.SBS", "x");
    app.Write("Data/sub/inner.SBS", "x");
    const fs::path data = app.Path() / "Data";
    test::ScriptedPrompts prompts;
    EXPECT_EQ(OpenDialogRules::ChooseToOpen(data, " single deck.sbs ", prompts), data / "Single Deck.SBS");
    for (const char* typed : {"Missing.SBS", "*.SBS", "S*", "../outside.SBS", "sub/inner.SBS", "sub", ""}) {
        prompts.said.clear();
        EXPECT_FALSE(OpenDialogRules::ChooseToOpen(data, typed, prompts).has_value()) << typed;
        ASSERT_EQ(prompts.said.size(), 1u) << typed;
        EXPECT_EQ(prompts.said[0].text,
                  "The file '" + std::string(typed) + "' does not exist.\r\nPlease select a file from the list.");
    }
}

// The filter matches the extension in any case and leaves out hidden files and folders; the names
// come back in name order.
TEST(FileDialogRules, ListsTheFilesTheFilterMatches) {
    test::TempFolder data;
    for (const char* name : {"b.HRL", "a.hrl", "c.OPT", ".hidden.HRL"}) data.Write(name, "x");
    fs::create_directory(data.Path() / "dir.HRL");
    EXPECT_EQ(OpenDialogRules::ListFiles(data.Path(), "*.HRL"), (std::vector<std::string>{"a.hrl", "b.HRL"}));
}

// Deleting asks with the file's name and a no keeps it. Once the file is gone, an empty name and
// the missing file ask nothing, so the count stays at two.
TEST(FileDialogRules, DeletingAsksFirstAndNoKeepsTheFile) {
    test::TempFolder data;
    data.Write("Vegas.HRL", "x");
    test::ScriptedPrompts prompts;
    prompts.answers = {false};
    OpenDialogRules::DeleteFile(data.Path(), "Vegas.HRL", prompts);
    EXPECT_TRUE(fs::exists(data.Path() / "Vegas.HRL"));
    ASSERT_EQ(prompts.said.size(), 1u);
    EXPECT_EQ(prompts.said[0].text, "Are you sure you want to delete Vegas.HRL?");
    prompts.answers = {true};
    OpenDialogRules::DeleteFile(data.Path(), "Vegas.HRL", prompts);
    EXPECT_FALSE(fs::exists(data.Path() / "Vegas.HRL"));
    // Nothing selected, or a file already gone: no question.
    OpenDialogRules::DeleteFile(data.Path(), "", prompts);
    OpenDialogRules::DeleteFile(data.Path(), "Vegas.HRL", prompts);
    EXPECT_EQ(prompts.said.size(), 2u);
}

// The extension is the filter's last three characters, upper-cased.
TEST(FileDialogRules, RequiredExtensionIsTheFiltersLastThreeCharacters) {
    EXPECT_EQ(OpenDialogRules::RequiredExtension("*.hrl"), "HRL");
    EXPECT_EQ(OpenDialogRules::RequiredExtension("*.SBS"), "SBS");
}
