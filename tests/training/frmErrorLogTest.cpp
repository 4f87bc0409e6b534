/*
 * Checks that the error log window shows an ErrorLog's text in a plain text box named Text1, with
 * each CR-LF line end shown as a single line feed. It also checks that clicking cmdClear empties
 * both the log and the box, and that clicking Command1 hides the window.
 */
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "training/ErrorLog.h"
#include "training/frmErrorLog.h"

using namespace fw;

TEST(frmErrorLogTest, ShowsTheLogAndClearsIt) {
    ErrorLog log;
    log.Append("Player 10 6  vs Dealer's 7     You Stood when you should have Hit.\r\n");
    log.Append("Player 8 8  vs Dealer's 10     You Hit when you should have Split.\r\n");
    frmErrorLog window(nullptr, log, "Feltwise");
    EXPECT_EQ(window.windowTitle(), "Feltwise Error Log");
    auto* text = window.findChild<QPlainTextEdit*>("Text1");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(),
              "Player 10 6  vs Dealer's 7     You Stood when you should have Hit.\n"
              "Player 8 8  vs Dealer's 10     You Hit when you should have Split.\n");
    // Editing the box changes only what is shown. The log still starts with its first entry.
    text->setPlainText("edited");
    EXPECT_EQ(log.ErrorLogText().substr(0, 6), "Player");
    QTest::mouseClick(window.findChild<QPushButton*>("cmdClear"), Qt::LeftButton);
    EXPECT_EQ(log.ErrorLogText(), "");
    EXPECT_EQ(text->toPlainText(), "");
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}
