/*
 * Tests the free name functions in PlayerNameRules. CheckTypedPlayerName classifies what a user
 * types into a fault kind. IsSafePlayerName judges a stored name that is used to reach a file in
 * the data folder. ProperCase rewrites a name word by word.
 */
#include <gtest/gtest.h>

#include "settings/PlayerNameRules.h"

using namespace fw;

// A tab counts as a file-name character. Blanks and "none" are judged after trimming and without
// regard to case, while a name that only starts with "none" is fine.
TEST(PlayerNames, TypedNamesAreCheckedForBlanksAndCharactersAFileOrTheListCannotHold) {
    const struct {
        const char* name;
        TypedNameFault expected;
    } rows[] = {
        {"John Smith", TypedNameFault::None},
        {"Zoë", TypedNameFault::None},
        {"", TypedNameFault::Blank},
        {"   ", TypedNameFault::Blank},
        {"J.R.", TypedNameFault::FileNameCharacter},
        {"..", TypedNameFault::FileNameCharacter},
        {"a/b", TypedNameFault::FileNameCharacter},
        {"a\\b", TypedNameFault::FileNameCharacter},
        {"c:x", TypedNameFault::FileNameCharacter},
        {"who?", TypedNameFault::FileNameCharacter},
        {"a*", TypedNameFault::FileNameCharacter},
        {"\"q\"", TypedNameFault::FileNameCharacter},
        {"<x>", TypedNameFault::FileNameCharacter},
        {"a|b", TypedNameFault::FileNameCharacter},
        {"tab\there", TypedNameFault::FileNameCharacter},
        {"a=b", TypedNameFault::PlayerListCharacter},
        {"[Options]", TypedNameFault::PlayerListCharacter},
        {";x", TypedNameFault::PlayerListCharacter},
        {"none", TypedNameFault::MeansNobody},
        {" NONE ", TypedNameFault::MeansNobody},
        {"Nonesuch", TypedNameFault::None},
    };
    for (const auto& row : rows) EXPECT_EQ(CheckTypedPlayerName(row.name), row.expected) << row.name;
}

// Stored names are judged more loosely than typed ones: "J.R. Ewing" passes here even though a
// typed dot is refused. Anything that is a path, "." or "..", a double dot, blank, a control
// character or a wildcard is refused.
TEST(PlayerNames, StoredNamesThatWouldLeaveTheDataFolderAreUnsafe) {
    for (const char* name : {"..", ".", "../../etc/passwd", "..\\..\\evil", "/etc/passwd", "C:\\x", "sub/name",
                             "a..b", "", "  ", "new\nline", "star*", "pipe|"})
        EXPECT_FALSE(IsSafePlayerName(name)) << name;
    for (const char* name : {"John Smith", "J.R. Ewing", "O'Brien", "Zoë"}) EXPECT_TRUE(IsSafePlayerName(name)) << name;
}

// The rest of each word is lowered, an apostrophe does not start a new word, runs of blanks are
// kept, non-ASCII letters are cased, and a word that starts with a digit is left as it is.
TEST(PlayerNames, ProperCaseUpperCasesTheFirstLetterOfEveryWord) {
    const struct {
        const char* typed;
        const char* expected;
    } rows[] = {
        {"john smith", "John Smith"},
        {"JOHN SMITH", "John Smith"},
        {"mcDONALD  o'brien", "Mcdonald  O'brien"},
        {"élise zoë", "Élise Zoë"},
        {"123 go", "123 Go"},
    };
    for (const auto& row : rows) EXPECT_EQ(ProperCase(row.typed), row.expected) << row.typed;
}
