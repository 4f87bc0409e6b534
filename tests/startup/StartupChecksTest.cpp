/*
 * Tests the pure start-up checks against display facts, with no window involved. The screen check
 * stops start-up with a warning only below 800 by 600 or when large fonts are in use, and the font
 * check comes first. The colour check stops only at 4 bits. HighColorFor picks the chip pictures
 * from the colour depth. CentredTablePosition centres the table window and, on narrow screens,
 * moves it right to leave room for the character.
 */
#include <gtest/gtest.h>

#include "shell/StartupChecks.h"

namespace fw {
namespace {

struct DisplayCase {
    const char* name;
    DisplayFacts facts;
    // A stop is expected when this is set, and its text must start with this prefix.
    const char* expectedStart;  // nullptr: start-up goes on
};

// smallFonts defaults to true, so a case reaches the large-fonts stop only by passing false.
DisplayFacts Facts(int width, int height, bool smallFonts = true) {
    DisplayFacts facts;
    facts.screenWidth = width;
    facts.screenHeight = height;
    facts.smallFonts = smallFonts;
    return facts;
}

class FontsAndScreenSize : public testing::TestWithParam<DisplayCase> {};

TEST_P(FontsAndScreenSize, StopsOnlyWhereTheTableCannotShow) {
    const auto stop = CheckFontsAndScreenSize(GetParam().facts, "Feltwise");
    if (!GetParam().expectedStart) {
        EXPECT_FALSE(stop.has_value());
        return;
    }
    ASSERT_TRUE(stop.has_value());
    // rfind with a start position of 0 only matches at the beginning, so this checks that the text
    // starts with the prefix.
    EXPECT_EQ(stop->text.rfind(GetParam().expectedStart, 0), 0u) << stop->text;
    EXPECT_EQ(stop->icon, PromptIcon::Warning);
}

const char* const kLargeFonts = "Sorry, Feltwise can not run with Large Fonts installed.\r\nRight Click";
const char* const kTooSmall =
    "Sorry, Feltwise requires a minimum 800 X 600 Screen Size with 256 Colors.The game is best enjoyed at 1024 X 768 "
    "with High Color.";

// Exactly 800 by 600 passes, and one pixel less in either dimension stops. A 640 by 480 screen
// with large fonts is too small as well, yet it reports the fonts, which shows that the font check
// comes first.
INSTANTIATE_TEST_SUITE_P(Displays, FontsAndScreenSize,
                         testing::Values(DisplayCase{"Exactly800x600", Facts(800, 600), nullptr},
                                         DisplayCase{"Wide", Facts(2560, 1440), nullptr},
                                         DisplayCase{"Narrow", Facts(799, 600), kTooSmall},
                                         DisplayCase{"Low", Facts(800, 599), kTooSmall},
                                         DisplayCase{"LargeFontsFirst", Facts(640, 480, false), kLargeFonts}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColourDepth, SixteenColoursStopAndTheOthersChooseTheChipPictures) {
    const auto stop = CheckColourDepth(4, "Feltwise");
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->text,
              "Sorry, Feltwise requires a minimum of 256 Colors.The game is best enjoyed at 1024 X 768 with High Color.");
    // Every depth from 8 upward passes the colour check.
    for (int depth : {8, 15, 16, 24, 30, 32}) EXPECT_FALSE(CheckColourDepth(depth, "Feltwise")) << depth;

    EXPECT_EQ(HighColorFor(8), false);
    EXPECT_EQ(HighColorFor(16), true);
    EXPECT_EQ(HighColorFor(24), true);
    EXPECT_EQ(HighColorFor(32), true);
    // HighColorFor returns an optional: 8 gives false, 16, 24 and 32 give true, and 30 gives no
    // answer.
    EXPECT_FALSE(HighColorFor(30).has_value());
}

TEST(TablePosition, CentredAndMovedRightForTheCharacterOnlyOnNarrowScreens) {
    // window 647 x 444, character 128 wide
    EXPECT_EQ(CentredTablePosition(1024, 768, 647, 444, 128).left, 188);
    EXPECT_EQ(CentredTablePosition(1024, 768, 647, 444, 128).top, 162);
    // At 800 wide, (800 - 647) / 2 gives 76, plus 64, which is half the character's width of 128.
    // At 900 the shift still applies, while at 901 the table is only centred. A character width of
    // 0 adds nothing.
    EXPECT_EQ(CentredTablePosition(800, 600, 647, 444, 128).left, 76 + 64);
    EXPECT_EQ(CentredTablePosition(900, 600, 647, 444, 128).left, 126 + 64);
    EXPECT_EQ(CentredTablePosition(901, 600, 647, 444, 128).left, 127);
    EXPECT_EQ(CentredTablePosition(800, 600, 647, 444, 0).left, 76);
}

}  // namespace
}  // namespace fw
