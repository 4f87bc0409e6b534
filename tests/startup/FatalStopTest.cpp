/*
 * Starts FeltwiseApp with three displays it must refuse: large fonts, a 640 by 480 screen and a
 * colour depth of 4. Each case differs in one fact from a 1024 by 768, 32-bit, small-font display.
 * Start must return false after exactly one Attention warning box whose text begins with the
 * case's sentence. The main window must never be shown, nothing may be said through the prompts
 * and no error may be reported.
 */
#include <gtest/gtest.h>

#include "doubles/ErrorRecorder.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/TempFolder.h"
#include "shell/FeltwiseApp.h"
#include "shell/frmMain.h"
#include "startup/RecordingBoxes.h"

namespace fw {
namespace {

struct FatalCase {
    const char* name;
    int width, height, depth;
    bool smallFonts;
    const char* textStart;
};

class FatalDisplay : public testing::TestWithParam<FatalCase> {};

TEST_P(FatalDisplay, EndsStartUpAfterOneBoxAndNeverShowsTheTable) {
    test::TempFolder folder;
    test::ErrorRecorder errors;
    test::ScriptedPrompts prompts;
    test::RecordingBoxes boxes;
    StartOptions options;
    options.appFolder = folder.Path();
    options.prompts = &prompts;
    options.boxes = &boxes;
    options.installErrorReporter = false;
    options.showSplash = false;
    DisplayFacts display;
    display.screenWidth = GetParam().width;
    display.screenHeight = GetParam().height;
    display.colourDepth = GetParam().depth;
    display.smallFonts = GetParam().smallFonts;
    // The display facts come from the case and are handed to the app through the start options.
    options.display = display;
    FeltwiseApp app(options);

    EXPECT_FALSE(app.Start());
    EXPECT_FALSE(app.MainWindow().isVisible());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Attention");
    EXPECT_EQ(boxes.boxes[0].icon, PromptIcon::Warning);
    // rfind with position 0 only looks for a match at the start, so a result of 0 means the text
    // begins with textStart; the full text is printed on failure.
    EXPECT_EQ(boxes.boxes[0].text.rfind(GetParam().textStart, 0), 0u) << boxes.boxes[0].text;
    EXPECT_TRUE(prompts.said.empty());
    EXPECT_TRUE(errors.reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Displays, FatalDisplay,
    testing::Values(FatalCase{"LargeFonts", 1024, 768, 32, false, "Sorry, Feltwise can not run with Large Fonts"},
                    FatalCase{"SmallScreen", 640, 480, 32, true, "Sorry, Feltwise requires a minimum 800 X 600"},
                    FatalCase{"SixteenColours", 1024, 768, 4, true, "Sorry, Feltwise requires a minimum of 256"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fw
