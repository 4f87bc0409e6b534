/*
 * Tests how the main window's size is chosen and carried from one run to the next on a 1920 by
 * 1080 screen. Each Run starts a fresh application on the same data folder and lets pending events
 * run. Stored then reads the Window section of the settings file straight from disk. The first run
 * fills two thirds of the screen height and keeps the table's proportions. A size left on close is
 * saved and restored, and an unreadable saved size is listed and replaced by the screen-based
 * size.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>

#include "doubles/ErrorRecorder.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/TempFolder.h"
#include "settings/CIniManager.h"
#include "shell/FeltwiseApp.h"
#include "shell/frmMain.h"
#include "startup/RecordingBoxes.h"
#include "table/TableWidget.h"

namespace fw {
namespace {

// Runs of the program on one data folder and a 1920 x 1080 screen.
class TableWindowSizeAcrossRuns : public testing::Test {
protected:
    std::unique_ptr<FeltwiseApp> Run() {
        StartOptions options;
        options.appFolder = folder.Path();
        options.prompts = &prompts;
        options.boxes = &boxes;
        options.installErrorReporter = false;
        options.showSplash = false;
        DisplayFacts display;
        display.screenWidth = 1920;
        display.screenHeight = 1080;
        options.display = display;
        auto app = std::make_unique<FeltwiseApp>(options);
        EXPECT_TRUE(app->Start());
        // This lets pending resize and layout events run before the sizes are checked.
        QApplication::processEvents();
        return app;
    }

    std::string Stored(const char* key) const {
        CIniManager file;
        // A fresh reader each time gets what is currently on disk, not a cached copy.
        file.Init((folder.Path() / "Data" / "MRV.DAT").string());
        return file.GetSetting("Window", key);
    }

    test::TempFolder folder;
    test::ErrorRecorder errors;
    test::ScriptedPrompts prompts;
    test::RecordingBoxes boxes;
};

TEST_F(TableWindowSizeAcrossRuns, TheFirstStartFillsTwoThirdsOfTheScreenHeight) {
    auto app = Run();
    frmMain& window = app->MainWindow();
    // 720 is two thirds of 1080.
    EXPECT_EQ(window.height(), 720);
    // The menu bar is taken off, so the ratio and the scale apply only to the table area below it.
    const int tableHeight = window.height() - window.menuBar()->height();
    EXPECT_NEAR(double(window.width()) / tableHeight, double(TableWidget::kWidth) / TableWidget::kHeight, 0.005);
    EXPECT_NEAR(app->Table().scale(), tableHeight / double(TableWidget::kHeight), 0.005);
}

TEST_F(TableWindowSizeAcrossRuns, TheSizeTheWindowIsLeftAtComesBackNextTime) {
    {
        auto app = Run();
        // The size is saved on close. The enclosing braces destroy this first app before the
        // second run starts.
        app->MainWindow().resize(1100, 790);
        QApplication::processEvents();
        EXPECT_TRUE(app->MainWindow().close());
    }
    EXPECT_EQ(Stored("TableWidth"), "1100");
    EXPECT_EQ(Stored("TableHeight"), "790");
    auto app = Run();
    EXPECT_EQ(app->MainWindow().size(), QSize(1100, 790));
}

TEST_F(TableWindowSizeAcrossRuns, AHandEditedSizeIsListedAndTheScreenDecides) {
    // Width is unreadable here. Height alone is readable, yet the check below expects 720 from the
    // screen rather than 790.
    folder.Write("Data/MRV.DAT", "[Window]\r\nTableWidth=huge\r\nTableHeight=790\r\n");
    auto app = Run();
    EXPECT_EQ(app->MainWindow().height(), 720);
    int listings = 0;
    for (const auto& said : prompts.said)
        if (said.text.find("TableWidth=huge") != std::string::npos) ++listings;
    EXPECT_EQ(listings, 1);
    EXPECT_TRUE(errors.reports.empty());
}

}  // namespace
}  // namespace fw
