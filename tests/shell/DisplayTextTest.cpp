/*
 * Checks the two text conversions: DisplayText turns CRLF into LF and keeps "&&" and the
 * backslash, while LabelDisplayText also collapses "&&" to "&".
 */
#include <gtest/gtest.h>

#include <QString>

#include "shell/DisplayText.h"

namespace fw {

TEST(DisplayText, BoxesShowLineBreaksAndLabelsCollapseDoubledAmpersands) {
    const std::string text = "Line one\r\nFile \\ Bank && Players menu.";
    EXPECT_EQ(DisplayText(text), QString("Line one\nFile \\ Bank && Players menu."));
    EXPECT_EQ(LabelDisplayText(text), QString("Line one\nFile \\ Bank & Players menu."));
}

}  // namespace fw
