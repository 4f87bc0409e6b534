#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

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
    const char* shortcut;
    bool enabled;
};

// Items whose windows come later stay visible but greyed.
const ItemCase kItems[] = {
    {"mnuFileItem(0)", "&New Game", "Ctrl+N", true},
    {"mnuFileItem(1)", "B&ank && Players", "Ctrl+A", true},
    {"mnuFileItem(2)", "E&xit", "Ctrl+X", true},
    {"mnuOptionsItem(0)", "&House Rules", "", false},
    {"mnuOptionsItem(1)", "&Game Options", "", false},
    {"mnuOptionsItem(2)", "&Play Sets", "", false},
    {"mnuToolsItem(0)", "&Play Stake Calculator...", "", false},
    {"mnuColorItem(0)", "Status Window", "", true},
    {"mnuColorItem(1)", "Current Bet", "", true},
    {"mnuColorItem(2)", "Hand Count", "", true},
    {"mnuColorItem(4)", "Restore Defaults", "", true},
    {"mnuTourItem(0)", "Getting Started", "", true},
    {"mnuTourItem(1)", "Basic Strategy", "", true},
    {"mnuTourItem(2)", "Card Counting", "", true},
    {"mnuStrategy(0)", "Select/Create &Basic Strategies", "", true},
    {"mnuDrills", "Strategy &Drills", "", false},
    {"mnuCardCountingStrategy", "Counting &Systems", "", true},
    {"mnuFlashCards", "&Flash Cards", "", false},
    {"mnuErrorLoggingItem(0)", "Start Logging", "", true},
    {"mnuErrorLoggingItem(1)", "View Log", "Ctrl+V", true},
    {"mnuErrorLoggingItem(2)", "Stop Logging", "", true},
    {"mnuHelpItem(0)", "&Contents...", "", true},
    {"mnuHelpItem(1)", "About Feltwise", "", true},
};

class TableMenuBar : public testing::Test {
protected:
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
        if (std::string(item.name) != "mnuColorItem(4)") {
            EXPECT_FALSE(action->icon().isNull());
        }
    }
    std::vector<std::string> titles;
    for (const char* name : {"mnuFile", "mnuOptions", "mnuTools", "mnuTraining", "mnuHelp"})
        titles.push_back(menu.Menu(name)->title().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Options", "Too&ls", "&Training", "&Help"}));
    EXPECT_EQ(menu.Menu("mnuErrorLogging")->title().toStdString(), "Error  Logging");
    EXPECT_TRUE(menu.Menu("mnuWizardTool")->menuAction()->isVisible());
    EXPECT_EQ(app->MainWindow().windowTitle().toStdString(), "Brenholt's Feltwise");
}

TEST_F(TableMenuBar, RestoreDefaultsSavesTheYellowTexts) {
    folder.Write("Data/MRV.DAT", "[Options]\r\nColorBet=255\r\n");
    ASSERT_TRUE(app->Start());
    app->MainWindow().Menu().Action("mnuColorItem(4)")->trigger();
    EXPECT_EQ(app->Files().MainSettings.GetSetting("Options", "ColorBet"), "65535");
}

TEST_F(TableMenuBar, HandlersDoNothingWhileTheCharacterIsBusy) {
    ASSERT_TRUE(app->Start());
    QAction* exit = app->MainWindow().Menu().Action("mnuFileItem(2)");
    app->State().CharacterBusy = true;
    exit->trigger();
    EXPECT_TRUE(app->MainWindow().isVisible());
    app->State().CharacterBusy = false;
    exit->trigger();
    EXPECT_FALSE(app->MainWindow().isVisible());
}

// The app folder here holds no character: a tour that may start says so.
TEST_F(TableMenuBar, TheToursIgnoreClicksWhileTheCharacterIsBusy) {
    ASSERT_TRUE(app->Start());
    QAction* tour = app->MainWindow().Menu().Action("mnuTourItem(0)");
    boxes.boxes.clear();
    app->State().CharacterBusy = true;
    tour->trigger();
    EXPECT_TRUE(boxes.boxes.empty());
    app->State().CharacterBusy = false;
    tour->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_NE(boxes.boxes[0].text.find("Characters"), std::string::npos);
    EXPECT_FALSE(app->State().TourActive);
}

}  // namespace
}  // namespace fw
