#include <gtest/gtest.h>
#include <ostream>

#include <QDialog>

#include "widgets/DialogFrame.h"

using namespace fw;

namespace {

struct FrameCase {
    const char* name;
    DialogFrame::CloseBox closeBox;
    bool closeButton;
};

// Keeps ctest's listing readable (the default prints the case's raw bytes).
void PrintTo(const FrameCase& frameCase, std::ostream* out) { *out << frameCase.name; }

class DialogFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(DialogFrameTest, AsksForATitleBarWithoutMinimiseOrMaximise) {
    const Qt::WindowFlags flags = DialogFrame::Flags(GetParam().closeBox);
    // Applied to a real dialog, so the flags Qt keeps are checked, not only those asked.
    QDialog dialog(nullptr, flags);
    const Qt::WindowFlags kept = dialog.windowFlags();
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    EXPECT_TRUE(kept & Qt::WindowTitleHint);
    EXPECT_FALSE(kept & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(kept & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(static_cast<bool>(kept & Qt::WindowCloseButtonHint), GetParam().closeButton);
}

INSTANTIATE_TEST_SUITE_P(CloseBoxes, DialogFrameTest,
                         ::testing::Values(FrameCase{"Shown", DialogFrame::CloseBox::Shown, true},
                                           FrameCase{"Hidden", DialogFrame::CloseBox::Hidden, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
