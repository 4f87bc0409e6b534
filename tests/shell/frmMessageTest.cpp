/*
 * Exercises frmMessage and the Qt adapters that show prompts, boxes and clipboard text. One test
 * checks the box's fixed layout, colours and font. ShowModal blocks in the box's own event loop,
 * so each QtMessageWindow test queues its actions beforehand with WhenOpen, which acts on the
 * visible frmMessage once that loop runs. Together the tests show how OK, the close box, Escape
 * and the don't-show box feed MessageWindowResult, and that a second ShowModal while one is open
 * throws until Unload. They also check where the box stands over the table. The QtMessageBoxes and
 * QtClipboard tests check titles, line endings, icons and the dialog frame flags.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/AppError.h"
#include "doubles/SimpleDoubles.h"
#include "shell/QtClipboard.h"
#include "shell/QtMessageBoxes.h"
#include "shell/QtMessageWindow.h"
#include "shell/frmMessage.h"
#include "table/TableWidget.h"

using namespace fw;

namespace {

// Typed findChild by object name; it returns null when the child is absent.
template <class Widget>
Widget* Child(QWidget* parent, const char* name) {
    return parent->findChild<Widget*>(QString::fromLatin1(name));
}

// Returns the first visible top-level widget of the given type, or null. The tests also use null
// to confirm that no box is left open after ShowModal returns.
template <class Window>
Window* OpenWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(w); window && window->isVisible()) return window;
    return nullptr;
}

// Acts on the modal window once its event loop runs; fails the test if none is open.
template <class Window>
void WhenOpen(std::function<void(Window&)> act) {
    // A zero-delay timer fires only when an event loop processes events, which here is inside the
    // modal loop started after WhenOpen returns. Calling act directly would find no window yet.
    QTimer::singleShot(0, [act] {
        Window* window = OpenWindow<Window>();
        if (!window) {
            ADD_FAILURE() << "no window open";
            return;
        }
        act(*window);
    });
}

TEST(frmMessage, HasItsControlsCaptionsAndFixedSize) {
    frmMessage box;
    EXPECT_EQ(box.windowTitle(), "Feltwise");
    // The box is 323 by 203, and equal minimum and maximum sizes mean the player cannot resize it.
    EXPECT_EQ(box.size(), QSize(323, 203));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(box.MessageID(), 0);

    auto* picture = Child<QLabel>(&box, "Picture2");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(86, 164));
    EXPECT_FALSE(picture->pixmap().isNull());

    auto* label = Child<QLabel>(&box, "lblMessage");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->size(), QSize(221, 164));
    // The label must start right of the picture's right edge, so the two never overlap.
    EXPECT_GT(label->x(), picture->geometry().right());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 64, 0));
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_EQ(label->font().family(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 11.25);
    EXPECT_EQ(label->frameShape(), QFrame::Box);

    auto* check = Child<QCheckBox>(&box, "chkDontShow");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text(), "&Don't Show This Message Again.");
    EXPECT_FALSE(check->isChecked());
    EXPECT_GT(check->y(), picture->geometry().bottom());

    auto* ok = Child<QPushButton>(&box, "cmdOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_TRUE(ok->isDefault());
    // Each control's geometry must lie inside the box's own rectangle so nothing is clipped; a
    // failure prints that control's name.
    for (QWidget* control : {static_cast<QWidget*>(picture), static_cast<QWidget*>(label),
                             static_cast<QWidget*>(check), static_cast<QWidget*>(ok)})
        EXPECT_TRUE(QRect(QPoint(0, 0), box.size()).contains(control->geometry())) << control->objectName().toStdString();
}

TEST(QtMessageWindow, OkReportsTheCheckedBoxOfANotice) {
    QtMessageWindow window;
    QString shownText;
    std::int16_t shownId = 0;
    WhenOpen<frmMessage>([&](frmMessage& box) {
        shownText = Child<QLabel>(&box, "lblMessage")->text();
        shownId = box.MessageID();
        auto* check = Child<QCheckBox>(&box, "chkDontShow");
        EXPECT_TRUE(check->isEnabled());
        EXPECT_FALSE(check->isChecked());
        QTest::mouseClick(check, Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(&box, "cmdOK"), Qt::LeftButton);
    });
    // The text passed in uses \r\n, but the label must show \n. Passing true makes this a notice
    // whose check box is enabled, and 2 is the MessageID the box must report.
    const MessageWindowResult result = window.ShowModal("256 Colors. \r\nHigh Color.", true, 2);
    EXPECT_TRUE(result.okClicked);
    EXPECT_TRUE(result.dontShowChecked);
    EXPECT_EQ(shownText, "256 Colors. \nHigh Color.");
    EXPECT_EQ(shownId, 2);
    EXPECT_EQ(OpenWindow<frmMessage>(), nullptr);
}

TEST(frmMessage, ALongTextKeepsClearOfTheFrame) {
    frmMessage box;
    const QString text = QStringLiteral(
        "To get you started, an animated, speaking character can take you on a Tour of the Game.  Getting "
        "Started, Basic Strategy and Card Counting Tours are available from the Training menu.  You can take "
        "a Tour now or anytime in the future.");
    box.SetMessage(text);
    auto* label = Child<QLabel>(&box, "lblMessage");
    // room is the area inside both the frame and the margin; the words must sit at least 6 pixels
    // in from the frame.
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    EXPECT_GE(room.left() - label->frameWidth(), 6) << "room between the words and the frame";
    // A height of 10000 is only a tall bound, so word wrap alone decides the needed height, which
    // must then fit in room.
    const QRect needed = QFontMetrics(label->font()).boundingRect(QRect(0, 0, room.width(), 10000),
                                                                  Qt::AlignCenter | Qt::TextWordWrap, text);
    EXPECT_LE(needed.height(), room.height());
}

TEST(QtMessageWindow, OverTheTableTheBoxStandsBelowTheInsuranceChips) {
    test::ScriptedRandomness random;
    QMainWindow owner;
    auto* table = new TableWidget(random);
    owner.setCentralWidget(table);
    // SizeAt(1.5) sizes the window for the table, and processEvents lets it lay out before any
    // positions are measured.
    owner.resize(TableWidget::SizeAt(1.5));
    owner.show();
    QApplication::processEvents();
    QtMessageWindow window(&owner);
    QRect boxOnScreen;
    WhenOpen<frmMessage>([&](frmMessage& box) {
        boxOnScreen = box.frameGeometry();
        box.accept();
    });
    window.ShowModal("Dealer does not have BlackJack.", false, 0);
    // insuranceArea is in table coordinates, so its top-left corner is mapped to global
    // coordinates to compare it with the box's on-screen frame.
    const QRect insurance(table->mapToGlobal(table->insuranceArea().topLeft()), table->insuranceArea().size());
    EXPECT_FALSE(boxOnScreen.intersects(insurance));
    EXPECT_GT(boxOnScreen.top(), insurance.bottom());
    // Horizontally, the box must be centred on the table to within 2 pixels.
    EXPECT_NEAR(boxOnScreen.center().x(), table->mapToGlobal(table->rect().center()).x(), 2);
}

TEST(QtMessageWindow, AMessageGreysTheCheckBoxAndIgnoresIt) {
    QtMessageWindow window;
    // Passing false disables the check box, so clicking it changes nothing. Return still counts as
    // OK, with dontShowChecked left false.
    WhenOpen<frmMessage>([](frmMessage& box) {
        auto* check = Child<QCheckBox>(&box, "chkDontShow");
        EXPECT_FALSE(check->isEnabled());
        QTest::mouseClick(check, Qt::LeftButton);
        EXPECT_FALSE(check->isChecked());
        QTest::keyClick(&box, Qt::Key_Return);
    });
    const MessageWindowResult result = window.ShowModal("Push.", false, 0);
    EXPECT_TRUE(result.okClicked);
    EXPECT_FALSE(result.dontShowChecked);
}

TEST(QtMessageWindow, EscapeDoesNothingAndTheCloseBoxClosesWithoutOk) {
    QtMessageWindow window;
    bool stillOpenAfterEscape = false;
    WhenOpen<frmMessage>([&](frmMessage& box) {
        QTest::mouseClick(Child<QCheckBox>(&box, "chkDontShow"), Qt::LeftButton);
        QTest::keyClick(&box, Qt::Key_Escape);
        stillOpenAfterEscape = box.isVisible();
        // close() stands in for the close box; even though the check box was clicked, the result
        // has okClicked false.
        box.close();
    });
    const MessageWindowResult result = window.ShowModal("Notice", true, 1);
    EXPECT_TRUE(stillOpenAfterEscape);
    EXPECT_FALSE(result.okClicked);
}

TEST(QtMessageWindow, ASecondBoxWhileOneIsOpenFailsUntilTheFirstIsUnloaded) {
    QtMessageWindow window;
    std::int32_t secondError = 0;
    MessageWindowResult third;
    // This runs inside the first box's loop. A second ShowModal must throw AppError with
    // kFormAlreadyDisplayed. After Unload a third ShowModal works and is confirmed, while the
    // first call returns with okClicked false.
    WhenOpen<frmMessage>([&](frmMessage&) {
        try {
            window.ShowModal("second", false, 0);
        } catch (const AppError& e) {
            secondError = e.Number();
        }
        window.Unload();
        WhenOpen<frmMessage>([](frmMessage& box) {
            EXPECT_EQ(Child<QLabel>(&box, "lblMessage")->text(), "third");
            QTest::mouseClick(Child<QPushButton>(&box, "cmdOK"), Qt::LeftButton);
        });
        third = window.ShowModal("third", false, 0);
    });
    const MessageWindowResult first = window.ShowModal("first", false, 0);
    EXPECT_EQ(secondError, kFormAlreadyDisplayed);
    EXPECT_TRUE(third.okClicked);
    EXPECT_FALSE(first.okClicked);
    EXPECT_EQ(OpenWindow<frmMessage>(), nullptr);
}

TEST(QtMessageBoxes, AsksWithTheGivenTitleAndAnswersYesOrNo) {
    QtMessageBoxes boxes;
    // Runs once per answer, to see the returned bool follow the clicked button. The title argument
    // must become the window title, and CRLF in the text must become LF.
    for (bool yes : {true, false}) {
        QString title, text;
        WhenOpen<QMessageBox>([&, yes](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        EXPECT_EQ(boxes.AskYesNo("Quit?\r\nReally?", "Attention"), yes);
        EXPECT_EQ(title, "Attention");
        EXPECT_EQ(text, "Quit?\nReally?");
    }
}

TEST(QtMessageBoxes, InformsWithTheIconOfItsKind) {
    QtMessageBoxes boxes;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenOpen<QMessageBox>([&](QMessageBox& box) {
        icon = box.icon();
        box.button(QMessageBox::Ok)->click();
    });
    // PromptIcon::Error must show as QMessageBox::Critical.
    boxes.Inform("Gone.", "Attention", PromptIcon::Error);
    EXPECT_EQ(icon, QMessageBox::Critical);
}

// What the window manager is asked for: the owner's dialog, no minimise or maximise
// button, and a size the player cannot change (some managers draw the buttons anyway,
// but none offers to maximise a window of fixed size).
void ExpectDialogFrame(const QWidget& box, const QWidget* owner) {
    EXPECT_EQ(box.windowType(), Qt::Dialog);
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
    // The box's parent must be the owner given to the adapter.
    EXPECT_EQ(box.parentWidget(), owner);
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
}

TEST(QtMessageBoxes, QuestionsAndInformationAreFixedDialogsOfTheirOwner) {
    QWidget owner;
    QtMessageBoxes boxes(&owner);
    int checked = 0;
    WhenOpen<QMessageBox>([&](QMessageBox& box) {
        ExpectDialogFrame(box, &owner);
        ++checked;
        box.button(QMessageBox::No)->click();
    });
    boxes.AskYesNo("Quit?", "Attention");
    WhenOpen<QMessageBox>([&](QMessageBox& box) {
        ExpectDialogFrame(box, &owner);
        ++checked;
        box.button(QMessageBox::Ok)->click();
    });
    boxes.Inform("Gone.", "Attention", PromptIcon::Information);
    // checked shows that both queued actions ran; if a callback never fired, the frame would
    // silently go unchecked.
    EXPECT_EQ(checked, 2);
}

TEST(QtMessageWindow, TheMessageBoxIsAFixedDialogOfItsOwner) {
    QWidget owner;
    // The box is built directly with an owner and checked right after construction, without
    // opening a modal loop.
    frmMessage box(&owner);
    ExpectDialogFrame(box, &owner);
}

TEST(QtClipboard, PutsTheTextOnExactly) {
    // The clipboard is seeded with other text, so the check proves SetText replaced it. The CRLF
    // endings and trailing blank line must come back unchanged.
    QGuiApplication::clipboard()->setText("old");
    QtClipboard().SetText("Error # 5\r\nEmail: x\r\n\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Error # 5\r\nEmail: x\r\n\r\n");
}

}  // namespace
