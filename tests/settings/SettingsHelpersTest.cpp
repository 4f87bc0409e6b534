/*
 * Table-driven tests for the settings helpers: file lookup by name or wildcard inside real
 * temporary folders, wildcard matching on names, taking a file's title from a path, finding a list
 * index by text, passing colours and volumes to recording doubles, and setting the deal pauses
 * from the deal speed. Every loop streams its row into the failure message, so a broken case names
 * itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "doubles/RecordingTableView.h"
#include "doubles/SimpleDoubles.h"
#include "doubles/TempFolder.h"
#include "settings/DisplayHelpers.h"
#include "settings/FileHelpers.h"
#include "settings/ListSelection.h"
#include "settings/OptionRules.h"
#include "settings/TableSettings.h"

using namespace fw;
namespace fs = std::filesystem;

// Only regular files count: empty or blank paths, folders, names starting with a dot, missing
// folders and paths that continue through a file are all false, while the name and extension match
// without regard to case.
TEST(FileExists, FindsNormalFilesByNameOrWildcard) {
    test::TempFolder folder;
    folder.Write("Data/Single Deck.SBS", "x");
    folder.Write("Data/.hidden.SBS", "x");
    folder.Write("Sounds/Echoes.mid", "x");
    fs::create_directories(folder.Path() / "Data" / "Folder.SBS");
    const std::string data = (folder.Path() / "Data").string();
    struct Row {
        std::string path;
        bool expected;
    };
    const std::vector<Row> rows = {
        {"", false},
        {"   ", false},
        {data + "/Single Deck.SBS", true},
        {data + "/single deck.sbs", true},
        {data + "/Single Deck.SBC", false},
        {data + "/*.SBS", true},
        {data + "/Single?Deck.*", true},
        {data + "/*.OPT", false},
        {data + "/Folder.SBS", false},
        {data + "/.hidden.SBS", false},
        {data + "/.hid*", false},
        {data, false},
        {data + "/", false},
        {(folder.Path() / "Sounds" / "*.Mid").string(), true},
        {(folder.Path() / "Missing" / "*.SBS").string(), false},
        {data + "/Single Deck.SBS/inside", false},
    };
    // The path is quoted in the failure message so the blank row "   " can be told apart from the
    // empty one.
    for (const auto& row : rows) EXPECT_EQ(FileExists(row.path), row.expected) << "'" << row.path << "'";
}

TEST(FindFiles, ListsMatchingNormalFilesInNameOrder) {
    test::TempFolder folder;
    // The list leaves out the hidden .d.mid, the folder g.mid and e.midi, since the mask must
    // match the whole name, and it sorts without regard to case, so A.MID comes before b.mid.
    for (const char* name : {"b.mid", "A.MID", "c.Mid", ".d.mid", "e.midi", "f.wav"}) folder.Write(name, "x");
    fs::create_directories(folder.Path() / "g.mid");
    EXPECT_EQ(FindFiles(folder.Path(), "*.Mid"), (std::vector<std::string>{"A.MID", "b.mid", "c.Mid"}));
    // A missing folder gives an empty list rather than failing.
    EXPECT_TRUE(FindFiles(folder.Path() / "missing", "*").empty());
}

TEST(MatchesMask, WildcardsAndCase) {
    struct Row {
        const char* name;
        const char* mask;
        bool expected;
    };
    // "*" matches any run of characters, even none, while "?" needs exactly one; the mask must
    // cover the whole name ("abcd" against "abc" fails), and letters compare without regard to
    // case.
    const std::vector<Row> rows = {
        {"Echoes.mid", "*.Mid", true},   {"Echoes.mid", "*.wav", false}, {"a.b.c", "*.c", true},
        {"abc", "a?c", true},            {"ac", "a?c", false},           {"abc", "*", true},
        {"", "*", true},                 {"", "?", false},               {"aXbXc", "a*b*c", true},
        {"aXbXd", "a*b*c", false},       {"mississippi", "*sip*", true}, {"abc", "abc*", true},
        {"ABC", "abc", true},            {"abcd", "abc", false},
    };
    for (const auto& row : rows) EXPECT_EQ(MatchesMask(row.name, row.mask), row.expected) << row.name << " ~ " << row.mask;
}

TEST(FileTitle, TakesTheBaseNameBeforeTheFirstDot) {
    // Both slash kinds count as separators, and the title ends at the first dot after the last
    // separator ("Two.Dots.SBS" gives "Two"); a name without a dot gives "", even if a folder name
    // has one, and trailing spaces and a NUL are dropped first.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"\\DATA\\Single Deck.SBS", "Single Deck"},
        {"/app/Data/Single Deck.SBS", "Single Deck"},
        {"C:\\Games\\Data/mixed\\Two.Dots.SBS", "Two"},
        {"\\DATA\\NoDot", ""},
        {"Plain.OPT   ", "Plain"},
        {std::string("Plain.OPT") + '\0', "Plain"},
        {"\\DATA\\.SBS", ""},
        {"", ""},
        {"\\DATA\\", ""},
        {"Dotted.folder\\NoDot", ""},
    };
    for (const auto& [path, title] : rows) EXPECT_EQ(FileTitle(path), title) << path;
}

TEST(SelectListItem, FirstEntryEqualIgnoringCaseOrNone) {
    // Returns the first matching index ("FAST" gives 2, not 3). The text is not trimmed, so "Fast
    // " finds nothing; an empty text or an empty list gives -1.
    const std::vector<std::string> items = {"Slow", "Normal", "Fast", "fast"};
    EXPECT_EQ(SelectListItem(items, "FAST"), 2);
    EXPECT_EQ(SelectListItem(items, "slow"), 0);
    EXPECT_EQ(SelectListItem(items, "Fast "), -1);
    EXPECT_EQ(SelectListItem(items, ""), -1);
    EXPECT_EQ(SelectListItem({}, "Slow"), -1);
}

TEST(ApplyDisplayColor, SetsTheAreasColourAndIgnoresOtherAreas) {
    test::RecordingTableView view;
    // Areas 0, 1 and 2 select Status, Bet and HandTotal; 3 and -1 reach the view not at all, which
    // the count of three calls confirms.
    ApplyDisplayColor(view, 255, 0);
    ApplyDisplayColor(view, 65280, 1);
    ApplyDisplayColor(view, 16711680, 2);
    ApplyDisplayColor(view, 1, 3);
    ApplyDisplayColor(view, 1, -1);
    EXPECT_EQ(view.colours, (std::map<DisplayArea, std::uint32_t>{
                                {DisplayArea::Status, 255}, {DisplayArea::Bet, 65280}, {DisplayArea::HandTotal, 16711680}}));
    EXPECT_EQ(view.calls.size(), 3u);
}

TEST(SetMidiVolume, PassesThePackedVolume) {
    test::RecordingSounds sounds;
    // -1 passes through as an unsigned 32-bit value, 0xFFFFFFFF, unchanged.
    SetMidiVolume(sounds, 0x80004000);
    SetMidiVolume(sounds, -1);
    EXPECT_EQ(sounds.volumes, (std::vector<unsigned int>{0x80004000u, 0xFFFFFFFFu}));
}

TEST(DealPauses, FollowTheDealSpeedExactly) {
    struct Row {
        const char* speed;
        std::int32_t longPause, mediumPause, shortPause;
    };
    // Unknown speeds leave the pauses as they were (7, 8, 9 here).
    const std::vector<Row> rows = {
        {"Slow", 2000, 1000, 200}, {"Normal", 1000, 500, 100}, {"Fast", 500, 250, 0},
        {"fast", 7, 8, 9},         {"SLOW", 7, 8, 9},          {"", 7, 8, 9},       {"Fast ", 7, 8, 9},
    };
    // A fresh record for each row keeps one row's pauses from leaking into the next; the speed
    // must match exactly, case and spaces included.
    for (const auto& row : rows) {
        TableSettings settings;
        settings.DealSpeed = row.speed;
        settings.DealDelayLong = 7;
        settings.DealDelayMedium = 8;
        settings.DealDelayShort = 9;
        SetDealPauses(settings);
        EXPECT_EQ(settings.DealDelayLong, row.longPause) << row.speed;
        EXPECT_EQ(settings.DealDelayMedium, row.mediumPause) << row.speed;
        EXPECT_EQ(settings.DealDelayShort, row.shortPause) << row.speed;
    }
}
