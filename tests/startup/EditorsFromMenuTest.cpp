/*
 * Drives the House Rules, Game Options and Play Sets editors through their Options menu items on a
 * started FeltwiseApp. The app's temporary folder holds copies of the shipped Data files. A menu
 * action blocks in its modal editor, so each test queues the dialog steps with WhenModal before
 * triggering it. AnswerFileDialog nests a second WhenModal for the file dialog that a Save or Open
 * click opens. Afterwards the tests check the settings in memory, the shoe dealt for the next
 * game, the values written to the main settings file, and that no error was reported.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "cards/cDeck.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/TempFolder.h"
#include "engine/RoundEngine.h"
#include "shell/FeltwiseApp.h"
#include "shell/MainMenu.h"
#include "shell/frmMain.h"
#include "startup/RecordingBoxes.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

// A new player's app folder with the shipped data files, and the program started on it;
// the editors are reached through the Options menu as the player reaches them.
class EditorsFromMenu : public testing::Test {
  protected:
    EditorsFromMenu() {
        // The shipped Data files are copied before the app is built on this folder. copy_file's
        // default refuses to overwrite, which is fine because each test gets a new folder.
        fs::create_directories(folder.Path() / "Data");
        for (const auto& entry : fs::directory_iterator(fs::path(FELTWISE_ASSETS) / "Data"))
            fs::copy_file(entry.path(), folder.Path() / "Data" / entry.path().filename());
        StartOptions options;
        options.appFolder = folder.Path();
        options.prompts = &prompts;
        options.boxes = &boxes;
        options.installErrorReporter = false;
        options.showSplash = false;
        app = std::make_unique<FeltwiseApp>(options);
    }

    // Triggers the menu item by object name; when the item opens a modal editor, this returns only
    // after that dialog closes.
    void Choose(const char* item) { app->MainWindow().Menu().Action(item)->trigger(); }

    // Runs an action on the next modal dialog once it is shown.
    static void WhenModal(std::function<void(QWidget&)> action) {
        // If no modal widget is active yet, the action requeues itself for the next pass of the
        // event loop, so it waits for the dialog instead of failing.
        QTimer::singleShot(0, [action] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                action(*modal);
                return;
            }
            WhenModal(action);
        });
    }
    static void Click(QWidget& window, const char* name) {
        auto* found = window.findChild<QWidget*>(name);
        ASSERT_NE(found, nullptr) << name;
        // Clicks 6 pixels in from the left edge at mid-height, rather than at the centre; on a
        // 20-pixel-tall button that is the point (6, 10).
        QTest::mouseClick(found, Qt::LeftButton, {}, QPoint(6, found->height() / 2));
    }
    static void AnswerFileDialog(const QString& name) {
        WhenModal([name](QWidget& dialog) {
            // The file dialog is a nested modal; the name is typed into txtFileName and confirmed
            // with cmdOK.
            dialog.findChild<QLineEdit*>("txtFileName")->setText(name);
            Click(dialog, "cmdOK");
        });
    }
    // Returns 0 while the table has no shoe, otherwise the shoe's deck count.
    std::int16_t ShoeDecks() { return app->Engine().TableShoe() ? app->Engine().TableShoe()->NumDecks() : 0; }

    test::TempFolder folder;
    test::ErrorRecorder errors;
    test::ScriptedPrompts prompts;
    test::RecordingBoxes boxes;
    std::unique_ptr<FeltwiseApp> app;
};

TEST_F(EditorsFromMenu, SixDecksChosenInTheGameOptionsDealTheNextGame) {
    ASSERT_TRUE(app->Start());
    WhenModal([](QWidget& dialog) {
        // Inside the Game Options dialog, picks 6 in the deck combo box and confirms.
        dialog.findChild<QComboBox*>("cboNumDecks")->setCurrentText("6");
        Click(dialog, "cmdOK");
    });
    Choose("mnuOptionsItem(1)");
    EXPECT_EQ(app->Settings().NumDecks, 6);
    // New Game deals from a fresh shoe, which must now hold 6 decks.
    Choose("mnuFileItem(0)");
    EXPECT_EQ(ShoeDecks(), 6);
    EXPECT_EQ(app->Files().MainSettings.GetSetting("Options", "NumDecks"), "6");
    EXPECT_TRUE(errors.reports.empty());
}

TEST_F(EditorsFromMenu, HouseRulesSavedUnderANewNameAreTheCurrentRules) {
    ASSERT_TRUE(app->Start());
    WhenModal([](QWidget& dialog) {
        // optSurrender(2) must set Surrender to 2. The file answer is queued before cmdSave is
        // clicked, because the save blocks in the file dialog.
        QTest::mouseClick(dialog.findChild<QRadioButton*>("optSurrender(2)"), Qt::LeftButton, {},
                          QPoint(4, 8));
        AnswerFileDialog("My Shoe Rules");
        Click(dialog, "cmdSave");
        Click(dialog, "cmdOK");
    });
    Choose("mnuOptionsItem(0)");
    EXPECT_EQ(app->Settings().Surrender, 2);
    EXPECT_TRUE(fs::exists(folder.Path() / "Data" / "My Shoe Rules.HRL"));
    // The stored path is in backslash form under \DATA\, with the typed name plus the .HRL
    // extension.
    EXPECT_EQ(app->Files().MainSettings.GetSetting("Options", "HouseRules"), "\\DATA\\My Shoe Rules.HRL");
    EXPECT_TRUE(errors.reports.empty());
}

TEST_F(EditorsFromMenu, AShippedPlaySetSwitchesRulesTrainingAndCounting) {
    ASSERT_TRUE(app->Start());
    WhenModal([](QWidget& dialog) {
        // Opening this shipped play set must change the deck count, the soft-17 rule, both modes,
        // and the strategy and counting files together.
        AnswerFileDialog("Eight Deck H17 DAS Late Surrender.SET");
        Click(dialog, "cmdOpen");
        Click(dialog, "cmdOK");
    });
    Choose("mnuOptionsItem(2)");
    const TableSettings& s = app->Settings();
    EXPECT_EQ(s.NumDecks, 8);
    EXPECT_EQ(s.HitSoft17, 1);
    EXPECT_TRUE(s.TrainingMode);
    EXPECT_TRUE(s.CountingMode);
    EXPECT_EQ(ShoeDecks(), 8);
    EXPECT_EQ(app->Files().MainSettings.GetSetting("Options", "BasicStrategy"), "\\DATA\\Multi Deck H17.SBS");
    EXPECT_EQ(app->Files().MainSettings.GetSetting("Options", "CountingSystem"), "\\DATA\\Hi-Lo.SBC");
    EXPECT_TRUE(errors.reports.empty());
}

}  // namespace
}  // namespace fw
