/*
 * Checks the About box captions and its system-information button. The button asks the supplied
 * function for text; when the function returns nothing, an Attention box saying the information is
 * unavailable is shown instead. A second test checks that every href or src target in the shipped
 * help pages names a file that exists.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/frmAbout.h"
#include "startup/RecordingBoxes.h"

namespace fw {
namespace {

TEST(AboutBox, ShowsTitleAndVersionAndTheSystemInformationOrWhyNot) {
    test::RecordingBoxes boxes;
    std::optional<std::string> info;
    // The lambda captures info by reference, so each click sees its value at that moment: empty
    // for the first click, the kernel line for the second.
    frmAbout about("Feltwise", boxes, [&] { return info; }, nullptr);
    EXPECT_EQ(about.windowTitle().toStdString(), "About Feltwise");
    EXPECT_EQ(about.findChild<QLabel*>("lblTitle")->text().toStdString(), "Feltwise");
    EXPECT_EQ(about.findChild<QLabel*>("lblVersion")->text().toStdString(), "Version 2.0.4");
    auto* sysInfo = about.findChild<QPushButton*>("cmdSysInfo");
    ASSERT_NE(sysInfo, nullptr);

    sysInfo->click();
    info = "Kernel: Linux\n";
    sysInfo->click();
    // Two clicks must give two boxes: first the unavailable notice titled Attention, then the
    // returned text unchanged.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(boxes.boxes[0].title, "Attention");
    EXPECT_EQ(boxes.boxes[1].text, "Kernel: Linux\n");
}

// Every link of the shipped help pages leads to a shipped page.
TEST(HelpPages, LinkOnlyToPagesThatExist) {
    const std::filesystem::path help = std::filesystem::path(FELTWISE_ASSETS) / "help";
    ASSERT_TRUE(std::filesystem::exists(help / "index.html"));
    // Captures the target up to a quote or '#', so "page.html#part" is checked as page.html, and a
    // bare "#part" anchor does not match at all.
    const QRegularExpression link(R"((?:href|src)="([^"#]+))");
    int links = 0;
    for (const auto& page : std::filesystem::directory_iterator(help)) {
        // Only .html files are scanned for links; other files count only as targets.
        if (page.path().extension() != ".html") continue;
        std::ifstream in(page.path());
        std::stringstream text;
        text << in.rdbuf();
        auto matches = link.globalMatch(QString::fromStdString(text.str()));
        while (matches.hasNext()) {
            const std::string target = matches.next().captured(1).toStdString();
            EXPECT_TRUE(std::filesystem::exists(help / target)) << page.path() << " -> " << target;
            ++links;
        }
    }
    // More than 8 links must be found, so an empty or unreadable folder cannot pass vacuously.
    EXPECT_GT(links, 8);
}

}  // namespace
}  // namespace fw
