/*
 * Checks the key filters TextEntryFilter attaches to QLineEdit boxes by sending them real key
 * events. The filters cover proper-case names, whole numbers with an optional leading minus, and
 * numbers limited to a set count of decimals. A table of rows pairs a starting text and a key
 * sequence with the text expected, all run in one loop. Separate tests check that Enter still
 * reaches a dialog's default button, that focus selects the whole text, and that the box state is
 * counted in characters rather than UTF-16 units.
 */
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "widgets/TextEntryFilter.h"

using namespace fw;

namespace {
enum class Filter { ProperCase, Numeric, NumericDecimals };

struct Typing {
    const char* label;
    Filter filter;
    const char* start;
    std::function<void(QLineEdit&)> keys;
    const char* expected;
};

// Types text as key presses carrying it (QTest::keyClicks knows only ASCII).
void TypeText(QLineEdit& box, const QString& text) {
    for (const QChar c : text) {
        // The key code is Key_unknown, so only the event's text carries the letter to the filter.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&box, &press);
    }
}

QLineEdit& Filtered(QLineEdit& box, Filter filter) {
    if (filter == Filter::ProperCase) TextEntryFilter::ProperCaseKey(box);
    if (filter == Filter::Numeric) TextEntryFilter::NumericKey(box, false);
    // Allows two decimals and fixes the separator to "." for the rows' input.
    if (filter == Filter::NumericDecimals) TextEntryFilter::NumericKey(box, true, 2).SetDecimalSeparator(".");
    return box;
}

const Typing kTyping[] = {
    {"names take capitals", Filter::ProperCase, "", [](QLineEdit& b) { QTest::keyClicks(&b, "john smith"); },
     "John Smith"},
    {"no leading blank", Filter::ProperCase, "", [](QLineEdit& b) { QTest::keyClicks(&b, "  ann"); }, "Ann"},
    {"inside a word as typed", Filter::ProperCase, "", [](QLineEdit& b) { QTest::keyClicks(&b, "mcDonald"); },
     "McDonald"},
    {"letters beyond ASCII", Filter::ProperCase, "", [](QLineEdit& b) { TypeText(b, QString::fromUtf8("élise")); },
     "Élise"},
    {"digits only", Filter::Numeric, "", [](QLineEdit& b) { QTest::keyClicks(&b, "1a2 .3,-4"); }, "1234"},
    {"a sign at the start", Filter::Numeric, "12",
     [](QLineEdit& b) {
         // Home puts the cursor at the start, the only place a minus is let through.
         QTest::keyClick(&b, Qt::Key_Home);
         QTest::keyClicks(&b, "-");
     },
     "-12"},
    {"backspace and delete still edit", Filter::Numeric, "123",
     [](QLineEdit& b) {
         // Backspace at the end removes 3, then Home and Delete remove 1, leaving "2".
         QTest::keyClick(&b, Qt::Key_Backspace);
         QTest::keyClick(&b, Qt::Key_Home);
         QTest::keyClick(&b, Qt::Key_Delete);
     },
     "2"},
    {"two decimals at most", Filter::NumericDecimals, "", [](QLineEdit& b) { QTest::keyClicks(&b, "1.2.345"); },
     "1.23"},
    {"copy is refused like any other control key", Filter::Numeric, "5",
     [](QLineEdit& b) {
         // Ctrl+X on the selected text leaves "5" in place, because the control key combination is
         // refused.
         b.selectAll();
         QTest::keyClick(&b, Qt::Key_X, Qt::ControlModifier);
     },
     "5"},
};
}  // namespace

TEST(TextEntryFilter, KeysTypedIntoFilteredBoxes) {
    // Each row gets a fresh box, so filters from earlier rows never stack up.
    for (const Typing& row : kTyping) {
        QLineEdit box;
        box.setText(row.start);
        row.keys(Filtered(box, row.filter));
        EXPECT_EQ(box.text().toStdString(), row.expected) << row.label;
    }
}

TEST(TextEntryFilter, EnterStillReachesTheDialogsDefaultButton) {
    QDialog dialog;
    auto* box = new QLineEdit(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    bool clicked = false;
    QObject::connect(ok, &QPushButton::clicked, [&] { clicked = true; });
    // Installed after the button is made default, the filter must still let Return through to
    // trigger the click.
    TextEntryFilter::NumericKey(*box, false);
    dialog.show();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(clicked);
}

TEST(TextEntryFilter, FocusSelectsTheWholeTextOfAnEnabledBox) {
    QLineEdit box;
    box.setText("100");
    TextEntryFilter::SelectAllText(box);
    box.setCursorPosition(1);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(&box, &focusIn);
    // The selection is checked only after pending events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(box.selectedText(), "100");

    // An empty box has nothing to select after focus.
    QLineEdit empty;
    TextEntryFilter::SelectAllText(empty);
    QCoreApplication::sendEvent(&empty, &focusIn);
    QCoreApplication::processEvents();
    EXPECT_FALSE(empty.hasSelectedText());
}

TEST(TextEntryFilter, TheBoxStateCountsCharactersNotCodeUnits) {
    QLineEdit box;
    box.setText(QString::fromUtf8("\U0001F0A1x9"));  // a playing card needs two UTF-16 units
    // UTF-16 positions 2 and 3 hold "x9", which the state reports as characters 1 and 2, after the
    // card.
    box.setSelection(2, 2);
    const TextBoxState state = TextEntryFilter::StateOf(box);
    EXPECT_EQ(state.text.size(), 3u);
    EXPECT_EQ(state.selectionStart, 1);
    EXPECT_EQ(state.selectionLength, 2);
}
