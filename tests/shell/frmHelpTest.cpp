/*
 * Checks that a plain Escape closes the help window whichever widget receives it: the window
 * itself, the txtHelp page or the cmdContents button. Other keys, including Shift+Escape, leave it
 * open. Each case opens the contents over an empty temporary folder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "doubles/TempFolder.h"
#include "shell/frmHelp.h"

using namespace fw;

namespace {

// The key goes where the player's keystrokes go: the focused page, or the window itself.
struct EscapeCase {
    const char* name;
    const char* receiver;  // objectName of the child that has the key, or "" for the window
};

class frmHelpEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(frmHelpEscape, ClosesTheWindow) {
    test::TempFolder folder;
    frmHelp help(folder.Path(), nullptr);
    help.ShowContents();
    ASSERT_TRUE(help.isVisible());
    QWidget* receiver = &help;
    // An empty receiver string keeps the window as the receiver; otherwise the named child must
    // exist.
    if (*GetParam().receiver) receiver = help.findChild<QWidget*>(GetParam().receiver);
    ASSERT_NE(receiver, nullptr);
    receiver->setFocus();
    QTest::keyClick(receiver, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Receivers, frmHelpEscape,
                         ::testing::Values(EscapeCase{"Window", ""}, EscapeCase{"Page", "txtHelp"},
                                           EscapeCase{"Button", "cmdContents"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(frmHelp, OtherKeysLeaveItOpen) {
    test::TempFolder folder;
    frmHelp help(folder.Path(), nullptr);
    help.ShowContents();
    QTest::keyClick(help.findChild<QTextBrowser*>("txtHelp"), Qt::Key_Down);
    // With Shift held, Escape must not close the window; only the unmodified key does.
    QTest::keyClick(&help, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(help.isVisible());
}

}  // namespace
