/*
 * Checks StoredPath::Resolve, which maps a stored path using either slash onto the app folder. It
 * matches existing components case-insensitively, gives missing folders a fixed spelling, and
 * throws kPathFileAccessError for any path that would leave the folder.
 */
#include <gtest/gtest.h>

#include "core/AppError.h"
#include "core/StoredPath.h"
#include "doubles/TempFolder.h"

using namespace fw;
namespace fs = std::filesystem;

// Both separators work, and the result uses the spelling found on disk.
TEST(StoredPath, MatchesEachComponentIgnoringCase) {
    test::TempFolder app;
    app.Write("data/single deck.sbs", "x");
    StoredPath paths(app.Path());
    EXPECT_EQ(paths.Resolve("\\DATA\\Single Deck.SBS"), app.Path() / "data" / "single deck.sbs");
    EXPECT_EQ(paths.Resolve("/Data/SINGLE DECK.sbs"), app.Path() / "data" / "single deck.sbs");
}

// With nothing on disk, DATA becomes Data and sounds becomes Sounds, while the file name keeps its
// stored case.
TEST(StoredPath, MissingFoldersTakeTheirCanonicalNames) {
    test::TempFolder app;
    StoredPath paths(app.Path());
    EXPECT_EQ(paths.Resolve("\\DATA\\Bob.GAM"), app.Path() / "Data" / "Bob.GAM");
    EXPECT_EQ(paths.Resolve("\\sounds\\Echoes.mid"), app.Path() / "Sounds" / "Echoes.mid");
}

TEST(StoredPath, AcceptsPathsAlreadyUnderTheAppFolder) {
    test::TempFolder app;
    app.Write("Data/MRV.DAT", "");
    StoredPath paths(app.Path());
    EXPECT_EQ(paths.Resolve((app.Path() / "Data" / "mrv.dat").string()), app.Path() / "Data" / "MRV.DAT");
}

// Parent steps, a drive inside the path, an empty path and a bare root are all refused.
TEST(StoredPath, RefusesPathsThatLeaveTheAppFolder) {
    test::TempFolder app;
    StoredPath paths(app.Path());
    for (const char* stored : {"\\DATA\\..\\..\\etc\\passwd", "..\\x", "\\DATA\\C:\\x", "", "\\"}) {
        try {
            paths.Resolve(stored);
            ADD_FAILURE() << stored << " was accepted";
        } catch (const AppError& e) {
            EXPECT_EQ(e.Number(), kPathFileAccessError) << stored;
        }
    }
}
