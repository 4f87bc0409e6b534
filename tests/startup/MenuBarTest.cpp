/*
 * Checks the table's menu bar on a FeltwiseApp started over a fresh temporary folder. It covers
 * every item in kItems with its caption, shortcut, enabled state, visibility and icon, plus the
 * menu titles and the window title. Other tests check that Restore Defaults writes its colour to
 * the main settings and that a handler ignores triggers while CharacterBusy is set. Drills and
 * flash cards must refuse with one information prompt when their mode is off, and drills, flash
 * cards and the stake calculator must open as modal windows. The parameterised fixtures reuse
 * TableMenuBar through WithParamInterface, so each case gets its own app.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "doubles/ErrorRecorder.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/TempFolder.h"
#include "shell/FeltwiseApp.h"
#include "shell/MainMenu.h"
#include "shell/frmMain.h"
#include "startup/RecordingBoxes.h"

namespace fw {
namespace {

struct ItemCase {
    const char* name;
    const char* caption;
    // An empty string means the item has no shortcut.
    const char* shortcut;
    bool enabled;
};

// Items whose windows come later stay visible but greyed.
const ItemCase kItems[] = {
    {"mnuFileItem(0)", "&New Game", "Ctrl+N", true},
    {"mnuFileItem(1)", "B&ank && Players", "Ctrl+A", true},
    {"mnuFileItem(2)", "E&xit", "Ctrl+X", true},
    {"mnuOptionsItem(0)", "&House Rules", "", true},
    {"mnuOptionsItem(1)", "&Game Options", "", true},
    {"mnuOptionsItem(2)", "&Play Sets", "", true},
    {"mnuToolsItem(0)", "&Play Stake Calculator...", "", true},
    {"mnuColorItem(0)", "Status Window", "", true},
    {"mnuColorItem(1)", "Current Bet", "", true},
    {"mnuColorItem(2)", "Hand Count", "", true},
    {"mnuColorItem(4)", "Restore Defaults", "", true},
    {"mnuTourItem(0)", "Getting Started", "", true},
    {"mnuTourItem(1)", "Basic Strategy", "", true},
    {"mnuTourItem(2)", "Card Counting", "", true},
    {"mnuStrategy(0)", "Select/Create &Basic Strategies", "", true},
    {"mnuDrills", "Strategy &Drills", "", true},
    {"mnuCardCountingStrategy", "Counting &Systems", "", true},
    {"mnuFlashCards", "&Flash Cards", "", true},
    {"mnuErrorLoggingItem(0)", "Start Logging", "", true},
    {"mnuErrorLoggingItem(1)", "View Log", "Ctrl+V", true},
    {"mnuErrorLoggingItem(2)", "Stop Logging", "", true},
    {"mnuHelpItem(0)", "&Contents...", "", true},
    {"mnuHelpItem(1)", "About Feltwise", "", true},
};

class TableMenuBar : public testing::Test {
protected:
    // Only the app is built here, and each test calls Start itself, so files can be written into
    // the folder first, as the Restore Defaults test does.
    TableMenuBar() {
        StartOptions options;
        options.appFolder = folder.Path();
        options.prompts = &prompts;
        options.boxes = &boxes;
        options.installErrorReporter = false;
        options.showSplash = false;
        app = std::make_unique<FeltwiseApp>(options);
    }

    test::TempFolder folder;
    test::ErrorRecorder errors;
    test::ScriptedPrompts prompts;
    test::RecordingBoxes boxes;
    std::unique_ptr<FeltwiseApp> app;
};

TEST_F(TableMenuBar, HoldsEveryItemWithItsCaptionShortcutAndState) {
    ASSERT_TRUE(app->Start());
    MainMenu& menu = app->MainWindow().Menu();
    emit menu.Menu("mnuHelp")->aboutToShow();  // the pictures come with the first opened menu
    for (const ItemCase& item : kItems) {
        SCOPED_TRACE(item.name);
        QAction* action = menu.Action(item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text().toStdString(), item.caption);
        EXPECT_EQ(action->shortcut().toString().toStdString(), item.shortcut);
        EXPECT_EQ(action->isEnabled(), item.enabled);
        EXPECT_TRUE(action->isVisible());
        // Restore Defaults is the one item not checked for a picture.
        if (std::string(item.name) != "mnuColorItem(4)") {
            EXPECT_FALSE(action->icon().isNull());
        }
    }
    std::vector<std::string> titles;
    for (const char* name : {"mnuFile", "mnuOptions", "mnuTools", "mnuTraining", "mnuHelp"})
        titles.push_back(menu.Menu(name)->title().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Options", "Too&ls", "&Training", "&Help"}));
    // The two spaces are part of the expected title.
    EXPECT_EQ(menu.Menu("mnuErrorLogging")->title().toStdString(), "Error  Logging");
    EXPECT_TRUE(menu.Menu("mnuWizardTool")->menuAction()->isVisible());
    EXPECT_EQ(app->MainWindow().windowTitle().toStdString(), "Brenholt's Feltwise");
}

TEST_F(TableMenuBar, RestoreDefaultsSavesTheYellowTexts) {
    // ColorBet starts at 255, so writing the default value of 65535 is an observable change.
    folder.Write("Data/MRV.DAT", "[Options]\r\nColorBet=255\r\n");
    ASSERT_TRUE(app->Start());
    app->MainWindow().Menu().Action("mnuColorItem(4)")->trigger();
    EXPECT_EQ(app->Files().MainSettings.GetSetting("Options", "ColorBet"), "65535");
}

TEST_F(TableMenuBar, HandlersDoNothingWhileTheCharacterIsBusy) {
    ASSERT_TRUE(app->Start());
    QAction* exit = app->MainWindow().Menu().Action("mnuFileItem(2)");
    // Exit is triggered once with CharacterBusy set, which must leave the window shown, and again
    // with it cleared, which must hide it.
    app->State().CharacterBusy = true;
    exit->trigger();
    EXPECT_TRUE(app->MainWindow().isVisible());
    app->State().CharacterBusy = false;
    exit->trigger();
    EXPECT_FALSE(app->MainWindow().isVisible());
}

struct RefusalCase {
    const char* item;
    const char* text;
};

class PracticeMenuRefusal : public TableMenuBar, public testing::WithParamInterface<RefusalCase> {};

TEST_P(PracticeMenuRefusal, AsksForTheModeFirst) {
    ASSERT_TRUE(app->Start());
    app->Settings().TrainingMode = false;
    app->Settings().CountingMode = false;
    // Both modes are switched off after Start, and earlier prompts are cleared, so only the prompt
    // from this trigger is counted.
    prompts.said.clear();
    app->MainWindow().Menu().Action(GetParam().item)->trigger();
    ASSERT_EQ(prompts.said.size(), 1u);
    EXPECT_EQ(prompts.said[0].kind, "inform");
    EXPECT_EQ(prompts.said[0].text, GetParam().text);
    EXPECT_EQ(prompts.said[0].extra, "Attention");
    EXPECT_EQ(prompts.said[0].icon, PromptIcon::Information);
}

// Drills must ask for a basic strategy, and flash cards for a counting system.
INSTANTIATE_TEST_SUITE_P(Items, PracticeMenuRefusal,
                         testing::Values(RefusalCase{"mnuDrills", "Please Select a Basic Strategy."},
                                         RefusalCase{"mnuFlashCards", "Please Select a Counting System."}));

// Names the modal window that shows next, then closes it.
void CloseNextModal(std::string& name) {
    // Requeues itself until a modal widget is active. name is captured by reference, which holds
    // because the trigger that opens the window returns only after the window is closed.
    QTimer::singleShot(0, [&name] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            name = modal->objectName().toStdString();
            modal->close();
            return;
        }
        CloseNextModal(name);
    });
}

struct OpeningCase {
    const char* item;
    const char* window;
};

class PracticeMenuOpening : public TableMenuBar, public testing::WithParamInterface<OpeningCase> {};

TEST_P(PracticeMenuOpening, ShowsTheWindowModally) {
    ASSERT_TRUE(app->Start());
    app->Settings().TrainingMode = true;
    // With both modes on, a strategy path inside the folder and two decks, the items must open
    // their windows rather than refuse. No Mine.SBS file is written.
    app->Settings().BasicStrategy = (folder.Path() / "Data" / "Mine.SBS").string();
    app->Settings().CountingMode = true;
    app->Settings().NumDecks = 2;
    std::string shown;
    // The closer is queued before the trigger, because the trigger returns only once the modal
    // window is closed.
    CloseNextModal(shown);
    app->MainWindow().Menu().Action(GetParam().item)->trigger();
    // The closed window's object name identifies which window the item opened.
    EXPECT_EQ(shown, GetParam().window);
    EXPECT_TRUE(errors.reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Items, PracticeMenuOpening,
                         testing::Values(OpeningCase{"mnuDrills", "frmDrills"},
                                         OpeningCase{"mnuFlashCards", "frmFlashCards"},
                                         OpeningCase{"mnuToolsItem(0)", "frmStakeCalculator"}));

}  // namespace
}  // namespace fw
