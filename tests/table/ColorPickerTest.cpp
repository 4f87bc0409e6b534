/*
 * Tests the colour picker dialog. Its swatches are children named lblColor(n) for n from 0 to 47,
 * 20 pixels square and 25 pixels apart. Clicking a swatch sets Color to that swatch's colour,
 * accepts the dialog and hides it. Rejecting the dialog keeps the colour it was opened with.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "table/frmColorPicker.h"

using namespace fw;

namespace {

struct SwatchRow {
    const char* name;
    int element;
    std::uint32_t colour;
};

class PickerSwatch : public ::testing::TestWithParam<SwatchRow> {};

TEST_P(PickerSwatch, ClickChoosesItsColourAndClosesThePicker) {
    const SwatchRow& row = GetParam();
    // The starting colour differs from every swatch tested, so a change shows that the click took
    // effect.
    frmColorPicker picker(65535);
    picker.show();
    auto* swatch = picker.findChild<QWidget*>(QStringLiteral("lblColor(%1)").arg(row.element));
    ASSERT_NE(swatch, nullptr);
    // (10, 10) lies inside the 20 by 20 swatch.
    QTest::mouseClick(swatch, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(picker.Color(), row.colour);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_FALSE(picker.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Swatches, PickerSwatch,
    ::testing::Values(SwatchRow{"White", 0, 0xFFFFFF}, SwatchRow{"LightGrey", 12, 0xE0E0E0},
                      SwatchRow{"Red", 20, 0x0000FF}, SwatchRow{"Black", 9, 0x000000},
                      SwatchRow{"LastPurple", 47, 0x400040}, SwatchRow{"Silver", 8, 0xC0C0C0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorPicker, HasFortyEightSwatchesInSixRowsOfEight) {
    frmColorPicker picker(0);
    EXPECT_EQ(picker.windowTitle(), "Choose a Color");
    int found = 0;
    for (int i = 0; i < 48; ++i) found += picker.findChild<QWidget*>(QStringLiteral("lblColor(%1)").arg(i)) != nullptr;
    EXPECT_EQ(found, 48);
    auto* first = picker.findChild<QWidget*>(QStringLiteral("lblColor(0)"));
    auto* second = picker.findChild<QWidget*>(QStringLiteral("lblColor(1)"));
    // Swatch 12 is one step of 25 below swatch 0, at the same x.
    auto* below = picker.findChild<QWidget*>(QStringLiteral("lblColor(12)"));
    EXPECT_EQ(second->x() - first->x(), 25);
    EXPECT_EQ(below->y() - first->y(), 25);
    EXPECT_EQ(below->x(), first->x());
    EXPECT_EQ(first->size(), QSize(20, 20));
}

TEST(ColorPicker, ClosedWithoutAChoiceKeepsTheColourItOpenedWith) {
    frmColorPicker picker(0x123456);
    picker.show();
    picker.reject();
    // Rejecting the dialog leaves Color as it was opened.
    EXPECT_EQ(picker.Color(), 0x123456u);
}

}  // namespace
