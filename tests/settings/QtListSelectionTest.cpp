/*
 * Checks that SelectListItem selects the first entry equal to the text ignoring case, so "FAST"
 * picks index 2 and not the later "fast", in both a combo box and a list widget, and that a text
 * matching no entry leaves the selection at -1.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "settings/QtListSelection.h"

using namespace fw;

TEST(QtListSelection, SelectsTheFirstEntryEqualIgnoringCaseOrNothing) {
    QComboBox speeds;
    speeds.addItems({"Slow", "Normal", "Fast", "fast"});
    SelectListItem(speeds, "FAST");
    EXPECT_EQ(speeds.currentIndex(), 2);
    SelectListItem(speeds, "Medium");
    EXPECT_EQ(speeds.currentIndex(), -1);

    QListWidget names;
    names.addItems({"Ann", "Bob"});
    SelectListItem(names, "bob");
    EXPECT_EQ(names.currentRow(), 1);
    SelectListItem(names, "Cy");
    EXPECT_EQ(names.currentRow(), -1);
}
