/*
 * Tests ScreenColors' menu over an INI file in a temp folder and a recording view. Each colour
 * item offers the saved colour to a picker callback, saves the result as a decimal string under
 * its Options key and applies it to one display area. Restore Defaults writes 65535 to all three
 * keys without asking, index 3 does nothing, and a value that is no number is offered as 65535.
 * Further tests pin how ColorSwatches numbers its grid and how DeckStatusLayout sizes the fill
 * bar.
 */
#include <gtest/gtest.h>

#include "doubles/RecordingTableView.h"
#include "doubles/TempFolder.h"
#include "settings/CIniManager.h"
#include "table/ColorSwatches.h"
#include "table/DeckStatusLayout.h"
#include "table/ScreenColors.h"

#include <set>

using namespace fw;

namespace {

class ScreenColorsMenu : public ::testing::Test {
protected:
    test::TempFolder folder;
    CIniManager settings;
    test::RecordingTableView view;
    ScreenColors colors{settings, view};

    void SetUp() override {
        // Only ColorBet is saved, as 255; the rows expect the other keys to be offered 65535.
        settings.Init(folder.Write("MRV.DAT", "[Options]\r\nColorBet=255\r\n").string());
    }
};

struct MenuRow {
    const char* name;
    int index;
    const char* key;
    DisplayArea area;
    std::uint32_t before;
};

class ColourMenuItem : public ScreenColorsMenu, public ::testing::WithParamInterface<MenuRow> {};

TEST_P(ColourMenuItem, SavesThePickedColourUnderItsKeyAndAppliesIt) {
    const MenuRow& row = GetParam();
    std::uint32_t offered = 0;
    // The picker records the colour it is offered and always returns 0xC00000.
    colors.MenuItemChosen(row.index, [&](std::uint32_t current) {
        offered = current;
        return 0xC00000u;
    });
    EXPECT_EQ(offered, row.before);
    // The pick is stored as its decimal string.
    EXPECT_EQ(settings.GetSetting("Options", row.key), std::to_string(0xC00000));
    // Each item changes exactly one display area.
    EXPECT_EQ(view.colours.size(), 1u);
    EXPECT_EQ(view.colours[row.area], 0xC00000u);
}

INSTANTIATE_TEST_SUITE_P(Items, ColourMenuItem,
    ::testing::Values(MenuRow{"StatusWindow", 0, "ColorStatus", DisplayArea::Status, 65535},
                      MenuRow{"CurrentBet", 1, "ColorBet", DisplayArea::Bet, 255},
                      MenuRow{"HandCount", 2, "ColorHandCount", DisplayArea::HandTotal, 65535}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenColorsMenu, RestoreDefaultsWritesYellowThreeTimesAndAppliesItEverywhere) {
    settings.SaveSetting("Options", "ColorStatus", "16777215");
    // Restore Defaults must never call the picker; a call fails the test.
    colors.MenuItemChosen(ScreenColors::kRestoreDefaults, [](std::uint32_t) -> std::uint32_t {
        ADD_FAILURE() << "no picker for Restore Defaults";
        return 0;
    });
    for (const char* key : {"ColorStatus", "ColorBet", "ColorHandCount"}) {
        EXPECT_EQ(settings.GetSetting("Options", key), "65535") << key;
    }
    // The saved 16777215 is overwritten, and each area gets 65535 applied once.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"SetTextColor(65535)", "SetTextColor(65535)", "SetTextColor(65535)"}));
    EXPECT_EQ(view.colours.size(), 3u);
}

TEST_F(ScreenColorsMenu, TheSeparatorDoesNothing) {
    // Index 3 neither applies nor saves, though its picker would return a colour.
    colors.MenuItemChosen(3, [](std::uint32_t) { return 1u; });
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(settings.GetSetting("Options", "ColorStatus"), "");
}

TEST_F(ScreenColorsMenu, AHandEditedColourThatIsNoNumberIsOfferedAsTheDefault) {
    settings.SaveSetting("Options", "ColorHandCount", "bright");
    // A value that does not parse is offered as 65535.
    EXPECT_EQ(colors.SavedColour(DisplayArea::HandTotal), 65535u);
}

TEST(ColorSwatches, ElementNumbersCoverZeroToFortySevenOnce) {
    std::set<int> seen;
    for (int r = 0; r < ColorSwatches::kRows; ++r)
        for (int c = 0; c < ColorSwatches::kColumns; ++c) seen.insert(ColorSwatches::ElementAt(r, c));
    // The grid maps one to one onto 0 to 47, but not row by row: (1, 0) is 12 while (5, 0) is 9.
    EXPECT_EQ(seen.size(), 48u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 47);
    EXPECT_EQ(ColorSwatches::ElementAt(1, 0), 12);
    EXPECT_EQ(ColorSwatches::ElementAt(1, 1), 13);
    EXPECT_EQ(ColorSwatches::ElementAt(2, 1), 20);
    EXPECT_EQ(ColorSwatches::ElementAt(5, 0), 9);
    EXPECT_EQ(ColorSwatches::ElementAt(5, 7), 47);
    EXPECT_EQ(ColorSwatches::ColourAt(2, 3), 0x00FFFFu);
    EXPECT_EQ(ColorSwatches::ColourAt(5, 0), 0u);
}

TEST(DeckStatusLayout, FillsByPercentRoundingHalvesToEvenWithinTheBar) {
    // Percents above 100 clamp to the full width, and 0 or less gives no fill.
    EXPECT_EQ(DeckStatusLayout::FillWidth(107, 150), 107);
    EXPECT_EQ(DeckStatusLayout::FillWidth(107, 100), 107);
    // 107 × 50 / 100 = 53.5 rounds up to the even 54, while 105 × 50 / 100 = 52.5 rounds down to
    // the even 52.
    EXPECT_EQ(DeckStatusLayout::FillWidth(107, 50), 54);   // 53.5
    EXPECT_EQ(DeckStatusLayout::FillWidth(105, 50), 52);   // 52.5
    EXPECT_EQ(DeckStatusLayout::FillWidth(107, 0), 0);
    EXPECT_EQ(DeckStatusLayout::FillWidth(107, -10), 0);
    EXPECT_EQ(DeckStatusLayout::CentredStart(107, 40), 33);
}

}  // namespace
