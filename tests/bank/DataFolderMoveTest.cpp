/*
 * Tests moving loose files from the app folder into Data and Sounds on a real temporary folder.
 * Each test lays out files, runs DataFolderMove over a StoredPath, then checks folder listings,
 * settings values re-read from disk and recorded errors. Settings files go to Data, with the paths
 * stored in them rewritten as upper-case paths under \DATA or \SOUNDS, and the .wav file goes to
 * Sounds. A folder that cannot be made is reported under one label, and a splash-closing callback
 * runs before that report.
 */
#include <gtest/gtest.h>

#include "core/AppError.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/TempFolder.h"
#include "settings/CIniManager.h"
#include "settings/DataFolderMove.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {
// Value reads a key through a new CIniManager on the file, and Entries sorts names so listings
// compare without depending on directory order.
class DataFolderMoveTest : public ::testing::Test {
protected:
    test::TempFolder app;
    StoredPath paths{app.Path()};
    test::ErrorRecorder errors;

    std::string AppPath(const std::string& name) const { return (app.Path() / name).string(); }
    std::string Value(const std::string& file, const std::string& section, const std::string& key) const {
        CIniManager ini;
        ini.Init((app.Path() / file).string());
        return ini.GetSetting(section, key);
    }
    std::vector<std::string> Entries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};
}  // namespace

TEST_F(DataFolderMoveTest, MovesDataFilesAndRewritesTheirStoredPaths) {
    fs::create_directory(app.Path() / "data");  // found whatever its case
    app.Write("Vegas.HRL", "[House Rules]\r\nNumSplits=3\r\n");
    app.Write("Ann.GAM", "[Gambler]\r\nName=Ann\r\n");
    app.Write("MRV.DAT", "[Options]\r\nHouseRules=" + AppPath("Vegas.HRL") + "\r\nBasicStrategy=\\Data\\Single Deck.SBS\r\n"
                         "MusicFile=" + AppPath("Echoes.mid") + "\r\n");
    app.Write("Trip.SET", "[Play Set]\r\nStrategy=" + AppPath("Multi.SBS") + "\r\n");
    app.Write("Fast.OPT", "[Options]\r\nMusicFile=" + AppPath("Blues.mid") + "\r\nHouseRules=" + AppPath("x.HRL") +
                              "\r\n");
    app.Write("chip.wav", "RIFF");

    DataFolderMove(paths).MoveDataFiles();

    EXPECT_TRUE(errors.reports.empty());
    EXPECT_EQ(Entries(app.Path() / "data"),
              (std::vector<std::string>{"Ann.GAM", "Fast.OPT", "MRV.DAT", "Trip.SET", "Vegas.HRL"}));
    EXPECT_EQ(Entries(app.Path() / "Sounds"), (std::vector<std::string>{"chip.wav"}));
    EXPECT_EQ(Value("data/MRV.DAT", "Options", "HouseRules"), "\\DATA\\VEGAS.HRL");
    EXPECT_EQ(Value("data/MRV.DAT", "Options", "BasicStrategy"), "\\DATA\\SINGLE DECK.SBS");  // upper-cased only
    EXPECT_EQ(Value("data/MRV.DAT", "Options", "MusicFile"), "\\SOUNDS\\ECHOES.MID");
    EXPECT_EQ(Value("data/Trip.SET", "Play Set", "Strategy"), "\\DATA\\MULTI.SBS");
    EXPECT_EQ(Value("data/Fast.OPT", "Options", "MusicFile"), "\\SOUNDS\\BLUES.MID");
    EXPECT_EQ(Value("data/Fast.OPT", "Options", "HouseRules"), AppPath("x.HRL"));  // options keep other keys
    EXPECT_EQ(Value("data/Vegas.HRL", "House Rules", "NumSplits"), "3");
    // An absent key comes back as an empty value.
    EXPECT_EQ(Value("data/MRV.DAT", "Options", "PlaySet"), "");
    // The absent key is still present in the moved MRV.DAT, written with an empty value.
    EXPECT_NE(app.Read("data/MRV.DAT").find("PlaySet="), std::string::npos);
}

// Data already holds ann.gam: the moved ANN.GAM replaces its content but the existing lower-case
// spelling stays, leaving one entry.
TEST_F(DataFolderMoveTest, AMovedFileReplacesOneOfThatNameInAnyCase) {
    app.Write("Data/ann.gam", "old");
    app.Write("ANN.GAM", "new");
    DataFolderMove(paths).MoveDataFiles();
    EXPECT_EQ(Entries(app.Path() / "Data"), (std::vector<std::string>{"ann.gam"}));
    EXPECT_EQ(app.Read("Data/ann.gam"), "new");
}

TEST_F(DataFolderMoveTest, NothingToMoveChangesNothing) {
    app.Write("Data/MRV.DAT", "[Options]\r\nHouseRules=\\Data\\Vegas.HRL\r\n");
    app.Write("feltwise", "program");
    app.Write(".hidden.DAT", "x");
    DataFolderMove(paths).MoveDataFiles();
    EXPECT_EQ(app.Read("Data/MRV.DAT"), "[Options]\r\nHouseRules=\\Data\\Vegas.HRL\r\n");
    EXPECT_EQ(Entries(app.Path()), (std::vector<std::string>{".hidden.DAT", "Data", "Sounds", "feltwise"}));
    EXPECT_TRUE(errors.reports.empty());
}

TEST_F(DataFolderMoveTest, WithoutADataFolderTheFolderIsMadeAndTheFilesMoveIn) {
    app.Write("MRV.DAT", "[Options]\r\n");
    app.Write("Vegas.HRL", "x");
    app.Write("chip.wav", "RIFF");
    DataFolderMove(paths).MoveDataFiles();
    EXPECT_TRUE(errors.reports.empty());
    EXPECT_EQ(Entries(app.Path() / "Data"), (std::vector<std::string>{"MRV.DAT", "Vegas.HRL"}));
    EXPECT_EQ(Entries(app.Path() / "Sounds"), (std::vector<std::string>{"chip.wav"}));
}

TEST_F(DataFolderMoveTest, ADataFolderThatCannotBeMadeIsReportedAndTheFilesStay) {
    app.Write("Data", "a file where the folder should be");
    app.Write("MRV.DAT", "[Options]\r\n");
    DataFolderMove(paths).MoveDataFiles();
    EXPECT_EQ(errors.Labels(), (std::vector<std::string>{"frmMain.MoveDataFiles"}));
    EXPECT_TRUE(fs::exists(app.Path() / "MRV.DAT"));
}

// The error sink is swapped to record the order of events, then put back; the callback handed to
// DataFolderMove closes the splash and runs before the label is recorded.
TEST_F(DataFolderMoveTest, AFailureOfTheWholeMoveClosesTheSplashBeforeTheReport) {
    app.Write("Sounds", "a file where the folder should be");
    std::vector<std::string> order;
    const ErrorSink previous = SetErrorSink([&](const std::string& label, const ErrorInfo&) { order.push_back(label); });
    DataFolderMove(paths, [&] { order.push_back("splash closed"); }).MoveDataFiles();
    SetErrorSink(previous);
    EXPECT_EQ(order, (std::vector<std::string>{"splash closed", "frmMain.MoveDataFiles"}));
}
