/*
 * Tests TableWindowSize: saving and loading the table window size through a CIniManager file, with
 * bad stored values listed in SettingProblems, choosing a first-start size from the screen limits,
 * and fitting a stored size onto the screen. Limits carry the design size, the menu bar height and
 * the screen size.
 */
#include <gtest/gtest.h>

#include "doubles/TempFolder.h"
#include "settings/CIniManager.h"
#include "settings/SettingProblems.h"
#include "settings/TableWindowSize.h"

namespace fw {
namespace {

// The table at its design size (642 x 439) under a 19-pixel menu bar.
TableWindowSize::Limits Screen(int width, int height) { return {642, 458, 19, width, height}; }

class TableWindowSizeStore : public ::testing::Test {
protected:
    // Each test gets a fresh MRV.DAT in its own temporary folder, so no stored size carries over.
    void SetUp() override { file.Init((folder.Path() / "MRV.DAT").string()); }

    test::TempFolder folder;
    CIniManager file;
    SettingProblems problems;
};

TEST_F(TableWindowSizeStore, ASavedSizeComesBack) {
    // Save reports success as a bool, and Load gives back the same pair.
    ASSERT_TRUE((TableWindowSize{1025, 720}.Save(file)));
    EXPECT_EQ(TableWindowSize::Load(file, problems), (TableWindowSize{1025, 720}));
    EXPECT_TRUE(problems.Empty());
}

TEST_F(TableWindowSizeStore, NothingStoredMeansNoSizeAndNoProblem) {
    EXPECT_EQ(TableWindowSize::Load(file, problems), std::nullopt);
    EXPECT_TRUE(problems.Empty());
}

TEST_F(TableWindowSizeStore, AHandEditedValueIsListedAndNotUsed) {
    // Letters, a negative number and zero are each refused as a whole: Load returns no size and
    // lists exactly one problem, whose text asks for a size that fits the screen.
    const struct {
        const char* name;
        const char* width;
        const char* height;
    } rows[] = {{"Letters", "wide", "720"}, {"Negative", "1025", "-3"}, {"Zero", "0", "720"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SettingProblems listed;
        file.SaveSetting("Window", "TableWidth", row.width);
        file.SaveSetting("Window", "TableHeight", row.height);
        EXPECT_EQ(TableWindowSize::Load(file, listed), std::nullopt);
        ASSERT_EQ(listed.All().size(), 1u);
        EXPECT_NE(listed.Text().find("a size that fits the screen"), std::string::npos);
    }
}

TEST(TableWindowSizeFirstStart, TakesTwoThirdsOfTheScreenHeightAndKeepsTheTablesProportions) {
    // Two thirds of 1080 is 720; the table area is then 720 - 19 = 701 high, and 701 * 642 / 439
    // is about 1025 wide.
    const TableWindowSize size = TableWindowSize::FirstStart(Screen(1920, 1080));
    EXPECT_EQ(size.height, 720);
    EXPECT_NEAR(double(size.width) / (size.height - 19), 642.0 / 439.0, 0.002);
}

TEST(TableWindowSizeFirstStart, NeverBelowTheDesignNorWiderThanTheScreen) {
    // Two thirds of 600 is 400, below the 458 design height, so the design size is used.
    EXPECT_EQ(TableWindowSize::FirstStart(Screen(800, 600)), (TableWindowSize{642, 458}));
    // On a 1080 x 1920 screen the height rule alone would call for about 1844 pixels of width, so
    // the width is capped at the screen and the height follows the table's proportions.
    const TableWindowSize upright = TableWindowSize::FirstStart(Screen(1080, 1920));
    EXPECT_LE(upright.width, 1080);
    EXPECT_NEAR(double(upright.width) / (upright.height - 19), 642.0 / 439.0, 0.002);
}

TEST(TableWindowSizeFitting, AStoredSizeIsBroughtOntoTheScreenAndNotBelowTheDesign) {
    // A size larger than the screen is clamped to the screen in both directions, even where that
    // changes its proportions; a size below the design is raised to it, and one that fits is kept
    // as it is.
    EXPECT_EQ((TableWindowSize{3000, 2000}.FittedTo(Screen(1920, 1080))), (TableWindowSize{1920, 1080}));
    EXPECT_EQ((TableWindowSize{300, 200}.FittedTo(Screen(1920, 1080))), (TableWindowSize{642, 458}));
    EXPECT_EQ((TableWindowSize{1200, 840}.FittedTo(Screen(1920, 1080))), (TableWindowSize{1200, 840}));
}

}  // namespace
}  // namespace fw
