/*
 * Tests CIniManager by writing small ini texts into a fresh temporary folder, binding a manager to
 * that file, and checking either what its getters return or the exact bytes its savers and
 * deleters leave on disk. Reads are checked for trimming, case-blind matching, defaults, comment
 * handling, the 254-character value cut and the 8192-character section listing. Writes are checked
 * for entry placement, CRLF rewriting, deletion, whole-file replacement, and targets that refuse
 * the write. Reads see changes made through other managers and by raw file writes, so the file
 * rather than the object carries the state. One fixture swaps the process-wide save-failure sink
 * so it can count reported failures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/AppError.h"
#include "core/SaveFailures.h"
#include "doubles/TempFolder.h"
#include "settings/CIniManager.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {

// Returns a manager bound to path by value, so each call gives an independent object that still
// reads the same file.
CIniManager Bound(const fs::path& path) {
    CIniManager ini;
    ini.Init(path.string());
    return ini;
}

// Lists bare file names in directory order, which is unspecified, so callers either compare
// against a listing of at most one name or sort it first.
std::vector<std::string> FolderListing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

// 300 characters in three runs of 100, so a cut at 254 keeps all the a and b characters and 54 of
// the c characters, which makes a wrong cut point visible.
const std::string kLong300 = std::string(100, 'a') + std::string(100, 'b') + std::string(100, 'c');

}  // namespace

// One read scenario: the file text, the section and key to look up, an optional default, and the
// expected GetSetting result; an empty optional means no default is passed.
struct ReadCase {
    const char* name;
    std::string content;
    const char* section;
    const char* key;
    std::optional<std::string> defaultValue;
    std::string expected;
};

TEST(CIniManagerRead, GetSettingFindsTrimsAndDefaults) {
    // Among other things, the cases show that after the cut at 254 the value is trimmed again: 250
    // x characters, 8 blanks and y are cut to 250 x characters and 4 blanks, which trims to 250 x
    // characters. They also show that the first of duplicate keys or sections wins, that a
    // semicolon starts a comment only at the start of a line or after a header, and that a leading
    // byte order mark is skipped.
    const std::vector<ReadCase> cases = {
        {"BlanksAroundTheWordAreRemoved", "[Options]\r\nDealSpeed=   Fast   \r\n", "Options", "DealSpeed", {}, "Fast"},
        {"TabsAreBlanksToo", "[Options]\r\nDealSpeed=\tFast\t\r\n", "Options", "DealSpeed", {}, "Fast"},
        {"BlankValueGivesTheDefault", "[Options]\r\nDealSpeed=    \r\n", "Options", "DealSpeed", std::string("Slow"), "Slow"},
        {"BlankValueWithoutDefaultIsEmpty", "[Options]\r\nDealSpeed=    \r\n", "Options", "DealSpeed", {}, ""},
        {"KeyMatchesWithoutCase", "[House Rules]\r\nSideBet=3\r\n", "House Rules", "Sidebet", {}, "3"},
        {"SectionMatchesWithoutCase", "[HOUSE RULES]\r\nSidebet=3\r\n", "house rules", "SIDEBET", {}, "3"},
        {"BlanksAroundTheKey", "[Options]\r\n  NumDecks   =  4\r\n", "Options", "NumDecks", {}, "4"},
        {"MissingKeyGivesTheDefault", "[Options]\r\nNumDecks=4\r\n", "Options", "DeckBack", std::string("6"), "6"},
        {"MissingSectionGivesTheDefault", "[Options]\r\nNumDecks=4\r\n", "Messages", "NumDecks", std::string("1"), "1"},
        {"KeyOfAnotherSectionIsNotSeen", "[A]\r\nKey=1\r\n[B]\r\nOther=2\r\n", "B", "Key", {}, ""},
        {"SemicolonAfterTheEqualsSignIsPartOfTheValue", "[A]\r\nNote=one; two\r\n", "A", "Note", {}, "one; two"},
        {"CommentLineIsIgnored", "[A]\r\n;Key=1\r\n", "A", "Key", std::string("d"), "d"},
        {"IndentedCommentLineIsIgnored", "[A]\r\n   ; Key=1\r\n", "A", "Key", std::string("d"), "d"},
        {"SectionLineWithARemark", "[A]   ; the first\r\nKey=1\r\n", "A", "Key", {}, "1"},
        {"ValueOf300CharactersReadsAs254", "[A]\r\nKey=" + kLong300 + "\r\n", "A", "Key", {}, kLong300.substr(0, 254)},
        {"BlanksAtTheCutAreRemoved", "[A]\r\nKey=" + std::string(250, 'x') + "        y\r\n", "A", "Key", {},
         std::string(250, 'x')},
        {"FirstOfTwoEntriesWins", "[A]\r\nKey=1\r\nKey=2\r\n", "A", "Key", {}, "1"},
        {"FirstOfTwoSectionsWins", "[A]\r\nKey=1\r\n[A]\r\nKey=2\r\nOnly=3\r\n", "A", "Only", std::string("none"), "none"},
        {"EqualsSignInTheValue", "[A]\r\nKey=a=b\r\n", "A", "Key", {}, "a=b"},
        {"EightBitBytesKept", "[A]\r\nName=Ren\xE9\r\n", "A", "Name", {}, "Ren\xE9"},
        {"LastLineWithoutLineBreak", "[A]\r\nKey=last", "A", "Key", {}, "last"},
        {"ByteOrderMarkBeforeTheFirstSection", "\xEF\xBB\xBF[A]\r\nKey=1\r\n", "A", "Key", {}, "1"},
    };
    // Each case gets its own folder so no file leaks into the next case, and SCOPED_TRACE names
    // the failing case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const auto ini = Bound(folder.Write("x.ini", c.content));
        EXPECT_EQ(ini.GetSetting(c.section, c.key, c.defaultValue), c.expected);
    }
}

// Four ways to have nothing to read: a missing file with and without a default, a manager never
// bound by Init, and a path that names a folder; all must fall back to the default rather than
// throw.
TEST(CIniManagerRead, MissingFileOrUnboundManagerGivesTheDefault) {
    test::TempFolder folder;
    EXPECT_EQ(Bound(folder.Path() / "absent.ini").GetSetting("A", "Key", "d"), "d");
    EXPECT_EQ(Bound(folder.Path() / "absent.ini").GetSetting("A", "Key"), "");
    EXPECT_EQ(CIniManager().GetSetting("A", "Key", "d"), "d");
    EXPECT_EQ(Bound(folder.Path()).GetSetting("A", "Key", "folder"), "folder");
}

// Both fixtures must yield identical values, so a CR left at the end of a line by an LF-only split
// would show up as a mismatch in values such as Slow.
TEST(CIniManagerRead, FilesWithCrLfAndWithLfAloneReadAlike) {
    for (const char* fixture : {"crlf.ini", "lf.ini"}) {
        SCOPED_TRACE(fixture);
        test::TempFolder folder;
        const auto ini = Bound(folder.CopyFixture(std::string("settings/") + fixture, "x.ini"));
        EXPECT_EQ(ini.GetSetting("Options", "DealSpeed"), "Slow");
        EXPECT_EQ(ini.GetSetting("Options", "NumDecks"), "6");
        EXPECT_EQ(ini.GetSetting("House Rules", "Sidebet"), "2");
        // The expected a;b shows that value lines are not passed through StripComment, which cuts
        // at the first semicolon.
        EXPECT_EQ(ini.GetSetting("House Rules", "Note"), "a;b");
        EXPECT_TRUE(ini.SectExist("house rules"));
        std::vector<IniEntry> entries;
        // The return value is the count of entries; ASSERT stops the test before indexing if fewer
        // than two came back.
        ASSERT_EQ(ini.GetSectionEntries("Options", entries), 2);
        EXPECT_EQ(entries[0], IniEntry("DealSpeed", "Slow"));
        EXPECT_EQ(entries[1], IniEntry("NumDecks", "6"));
    }
}

// Shows there is no caching: both a save through a second manager and a raw rewrite of the file
// are seen by the first manager's next read.
TEST(CIniManagerRead, EveryCallReadsTheFileAnew) {
    test::TempFolder folder;
    const auto path = folder.Write("x.ini", "[A]\r\nKey=1\r\n");
    const auto reader = Bound(path);
    const auto writer = Bound(path);
    EXPECT_EQ(reader.GetSetting("A", "Key"), "1");
    writer.SaveSetting("A", "Key", "2");
    EXPECT_EQ(reader.GetSetting("A", "Key"), "2");
    folder.Write("x.ini", "[A]\r\nKey=3\r\n");
    EXPECT_EQ(reader.GetSetting("A", "Key"), "3");
}

// An unbound manager reports an empty IniFile; each Init replaces the path, and later reads follow
// the newest file.
TEST(CIniManagerRead, InitRebindsToAnotherFile) {
    test::TempFolder folder;
    CIniManager ini;
    EXPECT_EQ(ini.IniFile(), "");
    ini.Init(folder.Write("one.ini", "[A]\r\nKey=1\r\n").string());
    EXPECT_EQ(ini.GetSetting("A", "Key"), "1");
    ini.Init(folder.Write("two.ini", "[A]\r\nKey=2\r\n").string());
    EXPECT_EQ(ini.IniFile(), (folder.Path() / "two.ini").string());
    EXPECT_EQ(ini.GetSetting("A", "Key"), "2");
}

// Truthy words (yes, y, true, t, on, 1, -1, in any case, padded or not) read true, and falsy words
// read false. Unknown words such as 2 or maybe also read false instead of taking the default. Only
// blank or missing values fall back to the default, and with no default given they read false.
TEST(CIniManagerYesNo, WordsDefaultsAndUnknownWords) {
    struct Row {
        std::string value;  // "<missing>" leaves the key out
        std::optional<bool> defaultValue;
        bool expected;
    };
    const std::vector<Row> rows = {
        {"YES", false, true},  {"yes", false, true},  {"Y", false, true},   {"True", false, true},
        {"t", false, true},    {"On", false, true},   {"1", false, true},   {"-1", false, true},
        {" tRuE ", false, true},
        {"NO", true, false},   {"n", true, false},    {"False", true, false}, {"F", true, false},
        {"off", true, false},  {"0", true, false},
        {"2", true, false},    {"maybe", true, false}, {"-2", true, false},
        {"", true, true},      {"   ", true, true},  {"", false, false},   {"", std::nullopt, false},
        {"<missing>", true, true}, {"<missing>", false, false}, {"<missing>", std::nullopt, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("value '" + row.value + "' default " +
                     (row.defaultValue ? (*row.defaultValue ? "true" : "false") : "none"));
        test::TempFolder folder;
        // The sentinel selects a file where the section exists but Flag does not, which is kept
        // apart from a Flag line with a blank value.
        const std::string content = row.value == "<missing>" ? "[A]\r\nOther=1\r\n" : "[A]\r\nFlag=" + row.value + "\r\n";
        const auto ini = Bound(folder.Write("x.ini", content));
        // The key is asked for as flag while the file spells it Flag, so case-blind key matching
        // is exercised on every row.
        EXPECT_EQ(ini.GetTrueFalseSetting("A", "flag", row.defaultValue), row.expected);
    }
}

// The save creates the missing file with CRLF lines and writes the words TRUE and FALSE, which the
// reader accepts back. Each read passes the opposite value as its default, so a fallback would
// fail the check.
TEST(CIniManagerYesNo, SaveWritesTrueAndFalseInCapitals) {
    test::TempFolder folder;
    const auto ini = Bound(folder.Path() / "x.ini");
    ini.SaveTrueFalseSetting("Options", "LoggingMode", true);
    ini.SaveTrueFalseSetting("Options", "Debug", false);
    EXPECT_EQ(folder.Read("x.ini"), "[Options]\r\nLoggingMode=TRUE\r\nDebug=FALSE\r\n");
    EXPECT_TRUE(ini.GetTrueFalseSetting("Options", "LoggingMode", false));
    EXPECT_FALSE(ini.GetTrueFalseSetting("Options", "Debug", true));
}

// Comment and blank lines are skipped and values are trimmed. A key with an empty value is
// reported as True. Keys keep the file's spelling, while the section is found without regard to
// case.
TEST(CIniManagerSection, ListsEntriesInFileOrderWithEmptyValuesAsTrue) {
    test::TempFolder folder;
    const auto ini = Bound(folder.Write("x.ini",
                                        "[Gamblers]\r\n"
                                        "; players\r\n"
                                        "Ann = Ann\r\n"
                                        "Bob=\r\n"
                                        "\r\n"
                                        "Cy=  Cy Young \r\n"
                                        "[Other]\r\nZed=Zed\r\n"));
    // The vector is pre-filled with four stale entries, so the result of exactly three shows the
    // vector is replaced whole rather than overwritten in place.
    std::vector<IniEntry> entries = {{"old", "old"}, {"old", "old"}, {"old", "old"}, {"old", "old"}};
    ASSERT_EQ(ini.GetSectionEntries("GAMBLERS", entries), 3);
    EXPECT_EQ(entries, (std::vector<IniEntry>{{"Ann", "Ann"}, {"Bob", "True"}, {"Cy", "Cy Young"}}));
}

// A zero count, whether from an empty section, a missing section or a missing file, leaves the
// caller's vector exactly as it was.
TEST(CIniManagerSection, NoEntriesLeavesTheArrayAsItWas) {
    test::TempFolder folder;
    const auto path = folder.Write("x.ini", "[Empty]\r\n; nothing\r\n[Full]\r\nA=1\r\n");
    const std::vector<IniEntry> before = {{"keep", "me"}};
    for (const char* section : {"Empty", "Missing"}) {
        std::vector<IniEntry> entries = before;
        EXPECT_EQ(Bound(path).GetSectionEntries(section, entries), 0) << section;
        EXPECT_EQ(entries, before) << section;
    }
    std::vector<IniEntry> entries = before;
    EXPECT_EQ(Bound(folder.Path() / "absent.ini").GetSectionEntries("Full", entries), 0);
    EXPECT_EQ(entries, before);
}

TEST(CIniManagerSection, EntriesBeyondTheListingBufferAreNotReturned) {
    // Each entry "Knnn=" + 95 characters takes 100 characters and its NUL: 101.
    // 8192 characters hold 81 of them (8181) and the closing NUL, not 82.
    std::string content = "[Big]\r\n";
    // Keys K000 to K099 are four characters, so each line is 4 + 1 + 95 = 100 characters before
    // its line break.
    for (int i = 0; i < 100; ++i) {
        char key[8];
        // key needs 4 characters plus the NUL; a size of 8 leaves room to spare for snprintf.
        std::snprintf(key, sizeof key, "K%03d", i);
        content += std::string(key) + "=" + std::string(95, 'v') + "\r\n";
    }
    test::TempFolder folder;
    std::vector<IniEntry> entries;
    // 81 of the 100 entries fit: 81 × 101 = 8181, and an 82nd entry would need 8282, beyond 8192.
    ASSERT_EQ(Bound(folder.Write("x.ini", content)).GetSectionEntries("Big", entries), 81);
    // The last entry returned is index 80 with its full 95-character value, so entries come back
    // whole and in file order.
    EXPECT_EQ(entries.back().first, "K080");
    EXPECT_EQ(entries.back().second, std::string(95, 'v'));
}

// A section is recognised only on a line that is a header once comments are stripped. A header
// inside a comment, a bracketed value, a partial name and a file without headers all give false,
// and the match ignores case.
TEST(CIniManagerSection, SectExistMatchesWholeNamesWithoutCase) {
    test::TempFolder folder;
    const auto ini = Bound(folder.Write("x.ini", "; [Commented]\r\n[Options]   ; remark\r\nKey=[NotASection]\r\n[House Rules]\r\n"));
    EXPECT_TRUE(ini.SectExist("options"));
    EXPECT_TRUE(ini.SectExist("HOUSE RULES"));
    EXPECT_FALSE(ini.SectExist("House"));
    EXPECT_FALSE(ini.SectExist("Commented"));
    EXPECT_FALSE(ini.SectExist("NotASection"));
    EXPECT_FALSE(Bound(folder.Write("plain.ini", "Key=1\r\n")).SectExist("Key"));
}

// Unlike the getters, SectExist on a missing file throws AppError carrying kFileNotFound instead
// of answering false.
TEST(CIniManagerSection, SectExistOnAMissingFileIsFileNotFound) {
    test::TempFolder folder;
    try {
        Bound(folder.Path() / "absent.ini").SectExist("Options");
        // Reached only if no exception escaped, which makes the missing throw a failure.
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.Number(), kFileNotFound);
    }
}

// StripComment is static: it cuts at the first semicolon and then trims blanks and CR from both
// ends, so an empty line or a line that is all comment becomes empty.
TEST(CIniManagerStripComment, CutsAtTheFirstSemicolonAndTrims) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"[Options]   ; the options", "[Options]"},
        {"; a whole comment", ""},
        {";", ""},
        {"  Key = a;b ", "Key = a"},
        {"  [Options]  \r", "[Options]"},
        {"no comment", "no comment"},
        {"", ""},
    };
    for (const auto& [in, out] : rows) EXPECT_EQ(CIniManager::StripComment(in), out) << in;
}

// A write scenario: the file text before the save, or no file at all, and the exact bytes expected
// afterwards.
struct WriteCase {
    const char* name;
    std::optional<std::string> before;  // no file when absent
    std::string after;
};

// A replaced line keeps the file's key spelling but loses the padding around the equals sign, and
// other lines stay byte for byte. A new key goes after the section's last entry, ahead of a
// trailing blank line. A new section goes at the end of the file, and an LF-only file comes back
// with CRLF throughout.
TEST(CIniManagerWrite, SaveSettingPlacesTheEntry) {
    // Every case saves [House Rules] SideBet=2.
    const std::vector<WriteCase> cases = {
        {"CreatesTheFile", std::nullopt, "[House Rules]\r\nSideBet=2\r\n"},
        {"ReplacesInPlaceKeepingTheFilesSpelling",
         "; rules\r\n[House Rules]\r\nNumSplits = 4 ; four\r\nSidebet = 1\r\nInsurance=1\r\n",
         "; rules\r\n[House Rules]\r\nNumSplits = 4 ; four\r\nSidebet=2\r\nInsurance=1\r\n"},
        {"AppendsAtTheEndOfItsSection", "[House Rules]\r\nNumSplits=4\r\n\r\n[Options]\r\nNumDecks=1\r\n",
         "[House Rules]\r\nNumSplits=4\r\nSideBet=2\r\n\r\n[Options]\r\nNumDecks=1\r\n"},
        {"AppendsToAnEmptySection", "[House Rules]\r\n[Options]\r\n", "[House Rules]\r\nSideBet=2\r\n[Options]\r\n"},
        {"AppendsTheSectionAtTheEndOfTheFile", "[Options]\r\nNumDecks=1\r\n",
         "[Options]\r\nNumDecks=1\r\n[House Rules]\r\nSideBet=2\r\n"},
        {"RewritesLfOnlyFilesWithCrLf", "[Options]\nNumDecks=1\n[House Rules]\nSideBet=1\n",
         "[Options]\r\nNumDecks=1\r\n[House Rules]\r\nSideBet=2\r\n"},
        {"EmptyFile", "", "[House Rules]\r\nSideBet=2\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        if (c.before) folder.Write("x.ini", *c.before);
        Bound(folder.Path() / "x.ini").SaveSetting("House Rules", "SideBet", "2");
        EXPECT_EQ(folder.Read("x.ini"), c.after);
    }
}

// Names are given in other cases than the file uses. Deleting a key removes only its line and
// keeps comments and blank lines. Deleting a section removes its header and everything up to the
// next header, blank line included, but nothing before the header.
TEST(CIniManagerWrite, DeletionsRemoveEntriesAndSections) {
    const std::string file = "[A]\r\nOne=1\r\n; note\r\nTwo=2\r\n\r\n[B]\r\nThree=3\r\n";
    struct Row {
        const char* name;
        std::function<void(const CIniManager&)> act;
        std::string after;
    };
    const std::vector<Row> rows = {
        {"Key", [](const CIniManager& i) { i.DeleteSetting("a", "ONE"); },
         "[A]\r\n; note\r\nTwo=2\r\n\r\n[B]\r\nThree=3\r\n"},
        {"Section", [](const CIniManager& i) { i.DeleteSection("a"); }, "[B]\r\nThree=3\r\n"},
        {"LastSection", [](const CIniManager& i) { i.DeleteSection("B"); }, "[A]\r\nOne=1\r\n; note\r\nTwo=2\r\n\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        test::TempFolder folder;
        const auto ini = Bound(folder.Write("x.ini", file));
        row.act(ini);
        EXPECT_EQ(folder.Read("x.ini"), row.after);
    }
}

// The file keeps its LF endings, which shows no rewrite took place, since a rewrite would have
// turned them into CRLF. Deleting from a missing file does not create it.
TEST(CIniManagerWrite, DeletingWhatIsAbsentChangesNothing) {
    test::TempFolder folder;
    const std::string lfFile = "[A]\nOne=1\n";
    const auto ini = Bound(folder.Write("x.ini", lfFile));
    ini.DeleteSetting("A", "Two");
    ini.DeleteSetting("B", "One");
    ini.DeleteSection("B");
    EXPECT_EQ(folder.Read("x.ini"), lfFile);
    Bound(folder.Path() / "absent.ini").DeleteSection("A");
    Bound(folder.Path() / "absent.ini").DeleteSetting("A", "One");
    EXPECT_FALSE(fs::exists(folder.Path() / "absent.ini"));
}

// Deleting a key removes both duplicate Key lines, so the second cannot show through. Deleting the
// section removes [A] and [a] alike, since names match without case, leaving an empty file.
TEST(CIniManagerWrite, DeletedKeyDoesNotShowThroughFromADuplicate) {
    test::TempFolder folder;
    const auto ini = Bound(folder.Write("x.ini", "[A]\r\nKey=1\r\nKey=2\r\n[a]\r\nKey=3\r\n"));
    ini.DeleteSetting("A", "Key");
    EXPECT_EQ(ini.GetSetting("A", "Key", "gone"), "gone");
    ini.DeleteSection("A");
    EXPECT_EQ(folder.Read("x.ini"), "");
}

// For targets that cannot be written, saves and deletes return without throwing and reads fall
// back to the default. The targets are a path under a regular file, a path in a missing folder,
// and a folder. No folder is created along the way, and an unbound manager's save does not throw
// either.
TEST(CIniManagerWrite, RefusedWritesAreIgnoredAndLeaveFilesAsTheyWere) {
    test::TempFolder folder;
    const auto notAFolder = folder.Write("plain.txt", "just text");
    const std::vector<fs::path> targets = {
        notAFolder / "x.ini",                   // parent is a regular file
        folder.Path() / "missing" / "x.ini",  // folder that does not exist
        folder.Path(),                        // a folder, not a file
    };
    for (const auto& target : targets) {
        SCOPED_TRACE(target.string());
        const auto ini = Bound(target);
        EXPECT_NO_THROW(ini.SaveSetting("A", "Key", "1"));
        EXPECT_NO_THROW(ini.SaveTrueFalseSetting("A", "Flag", true));
        EXPECT_NO_THROW(ini.DeleteSetting("A", "Key"));
        EXPECT_NO_THROW(ini.DeleteSection("A"));
        EXPECT_EQ(ini.GetSetting("A", "Key", "none"), "none");
    }
    EXPECT_EQ(folder.Read("plain.txt"), "just text");
    EXPECT_FALSE(fs::exists(folder.Path() / "missing"));
    EXPECT_NO_THROW(CIniManager().SaveSetting("A", "Key", "1"));
}

TEST(CIniManagerWrite, ReplacesTheFileWholeAndLeavesNothingBeside) {
    test::TempFolder folder;
    const auto path = folder.Write("x.ini", "[A]\r\nKey=old\r\nOther=kept\r\n");
    // Unusual permission bits are set first, so the final check shows that the replacement file
    // carries the old file's mode.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A reader that opened the file before the write still sees the old text whole:
    // the new text arrives as a new file, never by rewriting the old one in place.
    std::ifstream openedBefore(path, std::ios::binary);
    Bound(path).SaveSetting("A", "Key", "new");
    std::ostringstream oldText;
    // The stream is read only after the save, so new or mixed bytes here would reveal an in-place
    // rewrite.
    oldText << openedBefore.rdbuf();
    EXPECT_EQ(oldText.str(), "[A]\r\nKey=old\r\nOther=kept\r\n");
    EXPECT_EQ(folder.Read("x.ini"), "[A]\r\nKey=new\r\nOther=kept\r\n");
    // Only x.ini remains, so whatever file carried the new text has been moved into place or
    // removed.
    EXPECT_EQ(FolderListing(folder.Path()), std::vector<std::string>{"x.ini"});
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A save through a symbolic link puts the new text in the link's target and leaves the link itself
// a link.
TEST(CIniManagerWrite, WritingThroughALinkKeepsTheLink) {
    test::TempFolder folder;
    const auto real = folder.Write("real.ini", "[A]\r\nKey=1\r\n");
    fs::create_symlink(real, folder.Path() / "link.ini");
    Bound(folder.Path() / "link.ini").SaveSetting("A", "Key", "2");
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "link.ini"));
    EXPECT_EQ(folder.Read("real.ini"), "[A]\r\nKey=2\r\n");
}

// Bytes above 127 pass through unchanged. CR and LF inside a value are each written as one space,
// so a value cannot start a new line such as a second section header.
TEST(CIniManagerWrite, ValuesKeepTheirBytesAndStayOnOneLine) {
    test::TempFolder folder;
    const auto ini = Bound(folder.Path() / "x.ini");
    ini.SaveSetting("Gambler", "Name", "Ren\xE9 M\xFCller");
    ini.SaveSetting("Gambler", "Note", "one\r\n[Gambler]\r\nCurrentBalance=999999");
    EXPECT_EQ(ini.GetSetting("Gambler", "Name"), "Ren\xE9 M\xFCller");
    // The CurrentBalance text stays inside the Note value and cannot be read as a key of its own.
    EXPECT_EQ(ini.GetSetting("Gambler", "CurrentBalance", "none"), "none");
    EXPECT_EQ(folder.Read("x.ini"),
              "[Gambler]\r\nName=Ren\xE9 M\xFCller\r\nNote=one  [Gambler]  CurrentBalance=999999\r\n");
}

// An empty value is still stored as a Key= line, yet it reads as the default, just as blank values
// do.
TEST(CIniManagerWrite, EmptyValueIsWrittenAndReadsAsTheDefault) {
    test::TempFolder folder;
    const auto ini = Bound(folder.Path() / "x.ini");
    ini.SaveSetting("Options", "HouseRules", "");
    EXPECT_EQ(folder.Read("x.ini"), "[Options]\r\nHouseRules=\r\n");
    EXPECT_EQ(ini.GetSetting("Options", "HouseRules", "dflt"), "dflt");
}

// SaveSettings must write the same bytes as saving each pair in turn. Existing keys, matched
// without case, are replaced in place with the file's spelling, and new keys are appended in input
// order. In a new file the caller's spelling is used, as wins shows.
TEST(CIniManagerWrite, SavingSeveralKeysAtOnceWritesWhatSavingThemOneByOneWrites) {
    const std::string before = "[Gambler]\r\nName=Ann\r\nWins=3\r\n\r\n[Other]\r\nX=1\r\n";
    const std::vector<IniEntry> entries = {{"wins", "4"}, {"Losses", "2"}, {"Name", "Ann B"}, {"Pushes", "1"}};
    test::TempFolder folder;
    const auto oneByOne = Bound(folder.Write("one.ini", before));
    for (const auto& [key, value] : entries) oneByOne.SaveSetting("Gambler", key, value);
    Bound(folder.Write("all.ini", before)).SaveSettings("Gambler", entries);
    EXPECT_EQ(folder.Read("all.ini"), folder.Read("one.ini"));
    EXPECT_EQ(folder.Read("all.ini"), "[Gambler]\r\nName=Ann B\r\nWins=4\r\nLosses=2\r\nPushes=1\r\n\r\n[Other]\r\nX=1\r\n");
    Bound(folder.Path() / "new.ini").SaveSettings("Gambler", entries);
    EXPECT_EQ(folder.Read("new.ini"), "[Gambler]\r\nwins=4\r\nLosses=2\r\nName=Ann B\r\nPushes=1\r\n");
}

// Values and defaults of any type are turned into text: integers as digits and bools as True or
// False.
TEST(CIniManagerAnyValue, DefaultsAndValuesOfAnyKindGoInAsText) {
    fw::test::TempFolder folder;
    fw::CIniManager ini;
    ini.Init((folder.Path() / "any.ini").string());
    ini.SaveSetting("Options", "Decks", 6);
    ini.SaveSetting("Options", "Sounds", true);
    ini.SaveSetting("Options", "Speed", "Fast");
    EXPECT_EQ(ini.GetSetting("Options", "Decks"), "6");
    EXPECT_EQ(ini.GetSetting("Options", "Sounds"), "True");
    EXPECT_EQ(ini.GetSetting("Options", "Speed", "Slow"), "Fast");
    EXPECT_EQ(ini.GetSetting("Options", "Missing", 65535), "65535");
    EXPECT_EQ(ini.GetSetting("Options", "Missing", false), "False");
    EXPECT_EQ(ini.GetSetting("Options", "Missing", "None"), "None");
    ini.SaveSetting("Options", "Flag", "TRUE");
    EXPECT_TRUE(ini.GetTrueFalseSetting("Options", "Flag", true));
    // With an int default, and with a string default on the next line, the call answers false even
    // though Flag holds TRUE.
    EXPECT_FALSE(ini.GetTrueFalseSetting("Options", "Flag", 5)) << "a default that is no yes/no value";
    EXPECT_FALSE(ini.GetTrueFalseSetting("Options", "Flag", std::string("yes")));
}

// A save the system or the player refuses answers false, is reported once, and leaves
// every byte on the disk as it was.
class CIniManagerRefusedWrite : public ::testing::Test {
protected:
    // The folder the refused-write tests work in; TearDown reopens its permissions.
    test::TempFolder app;
    // Every reported failure in order, so tests can check that each refused save is reported
    // exactly once.
    std::vector<SaveFailure> failures;
    // The sink in force before SetUp, handed back in TearDown so tests that run later report as
    // before.
    SaveFailureSink previous;

    // SetSaveFailureSink returns the sink it replaces, which is kept here so it can be restored.
    void SetUp() override {
        previous = SetSaveFailureSink([this](const SaveFailure& f) { failures.push_back(f); });
    }
    // Gives the owner full rights again on everything the test locked down, so the temporary
    // folder can be deleted.
    void TearDown() override {
        for (const auto& entry : fs::recursive_directory_iterator(app.Path()))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::permissions(app.Path(), fs::perms::owner_all, fs::perm_options::add);
        SetSaveFailureSink(std::move(previous));
    }
};

// A save and a delete on a read-only file each return false and report one failure, and the first
// report names the file. The bytes stay as they were and no temporary file is left beside the
// file.
TEST_F(CIniManagerRefusedWrite, AReadOnlyFileIsNotReplaced) {
    const fs::path file = app.Write("Data/Ann.GAM", "[Gambler]\r\nCurrentBalance=100\r\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const CIniManager ini = Bound(file);
    EXPECT_FALSE(ini.SaveSetting("Gambler", "CurrentBalance", 250));
    EXPECT_FALSE(ini.DeleteSetting("Gambler", "CurrentBalance"));
    EXPECT_EQ(app.Read("Data/Ann.GAM"), "[Gambler]\r\nCurrentBalance=100\r\n");
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].path, file.string());
    EXPECT_EQ(FolderListing(app.Path() / "Data"), std::vector<std::string>{"Ann.GAM"});
}

// A folder without write permission takes no new file: the save returns false, the folder stays
// empty, and one failure is reported.
TEST_F(CIniManagerRefusedWrite, AReadOnlyFolderTakesNoNewFile) {
    const fs::path folder = app.Path() / "Data";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(Bound(folder / "Cy.GAM").SaveSetting("Gambler", "Name", "Cy"));
    EXPECT_TRUE(FolderListing(folder).empty());
    EXPECT_EQ(failures.size(), 1u);
}

// A missing parent folder is reported as one failure and is not created.
TEST_F(CIniManagerRefusedWrite, AMissingFolderIsAFailedSave) {
    EXPECT_FALSE(Bound(app.Path() / "Gone" / "MRV.DAT").SaveSetting("Options", "NumDecks", 2));
    EXPECT_FALSE(fs::exists(app.Path() / "Gone"));
    EXPECT_EQ(failures.size(), 1u);
}

// Successful calls answer true, including the delete of a key that is not there. They report
// nothing and leave only the target file.
TEST_F(CIniManagerRefusedWrite, ASuccessfulSaveSaysSoAndLeavesNoTemporaryFile) {
    const fs::path file = app.Path() / "MRV.DAT";
    EXPECT_TRUE(Bound(file).SaveSetting("Options", "NumDecks", 2));
    EXPECT_TRUE(Bound(file).DeleteSetting("Options", "Missing"));
    EXPECT_EQ(FolderListing(app.Path()), std::vector<std::string>{"MRV.DAT"});
    EXPECT_TRUE(failures.empty());
}

// RemoveStaleTemporaryFiles deletes the hidden files named after a target plus a fixed suffix and
// a number. It keeps the real file and unrelated hidden files.
TEST(CIniManagerTemporaryFiles, StaleSavesAreRemovedAndNothingElse) {
    test::TempFolder app;
    app.Write("Data/.MRV.DAT.feltwise-save-12345", "[Options]\r\n");
    app.Write("Data/.Ann.GAM.feltwise-save-9", "half");
    app.Write("Data/MRV.DAT", "[Options]\r\n");
    app.Write("Data/.hidden", "mine");
    CIniManager::RemoveStaleTemporaryFiles((app.Path() / "Data").string());
    auto names = FolderListing(app.Path() / "Data");
    // Sorted because directory order is unspecified.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden", "MRV.DAT"}));
}

// Even two leading byte order marks are skipped on read, a save writes the file back without them,
// and the value reads the same before and after.
TEST(CIniManagerByteOrderMarks, ReadsAndWritesAgreeWhateverTheMarks) {
    test::TempFolder app;
    const std::string mark = "\xEF\xBB\xBF";
    const fs::path file = app.Write("MRV.DAT", mark + mark + "[Options]\r\nNumDecks=6\r\n");
    const CIniManager ini = Bound(file);
    EXPECT_EQ(ini.GetSetting("Options", "NumDecks"), "6");
    ASSERT_TRUE(ini.SaveSetting("Options", "Sounds", 1));
    EXPECT_EQ(app.Read("MRV.DAT"), "[Options]\r\nNumDecks=6\r\nSounds=1\r\n");
    EXPECT_EQ(ini.GetSetting("Options", "NumDecks"), "6");
}
