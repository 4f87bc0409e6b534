// The start-up load over a main settings file of any bytes: it ends, leaves the file as
// it was, and never writes or binds a file outside the app folder.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzFolder.h"
#include "core/ErrorReporter.h"
#include "doubles/RecordingCardImages.h"
#include "doubles/RecordingTableView.h"
#include "doubles/SimpleDoubles.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsLoadHooks.h"
#include "settings/SettingsLoader.h"
#include "settings/TableSettings.h"

using namespace fw;

namespace {
// Every hook is a no-op, so the loader's calls out of the settings load have no effect beyond the
// settings and files under test.
class NoHooks : public SettingsLoadHooks {
public:
    void LoadStrategy(const std::string&) override {}
    void LoadCountingSystem(const std::string&) override {}
    void UpdateTrainingMode(const std::string&) override {}
    void CloseSplash() override {}
};

// Reads the whole file as bytes, so the before-and-after comparison sees every byte change.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An empty path names no file and so passes. Both sides are resolved with weakly_canonical, which
// settles dot segments and existing links. rfind at position 0 only tests that the resolved path
// begins with the resolved folder.
bool Inside(const std::filesystem::path& folder, const std::string& path) {
    if (path.empty()) return true;
    const std::string root = std::filesystem::weakly_canonical(folder).string();
    return std::filesystem::weakly_canonical(path).string().rfind(root, 0) == 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both statics outlive a single input. The folder is reset for each input, and the silent
    // error sink is installed once, on the first call.
    static fuzz::FuzzFolder folder;
    static const ErrorSink quiet = SetErrorSink([](const std::string&, const ErrorInfo&) {});
    const auto mainFile = folder.Reset("Data/MRV.DAT", data, size);
    // The snapshot is taken before any loading, so any write the load makes shows up in the
    // comparison after it.
    const std::string before = Contents(mainFile);

    TableSettings settings;
    SettingsFiles files(folder.Path());
    files.BindMainSettings();
    test::RecordingTableView view;
    test::RecordingSounds sounds;
    test::RecordingCardImages cards;
    NoHooks hooks;
    SettingsLoader(settings, files, view, sounds, cards, hooks).LoadRulesAndOptions();

    if (Contents(mainFile) != before) fuzz::Broken("loading changed the main settings file");
    // Each path the loaded settings or the bound files now hold is checked.
    for (const std::string& path : {settings.BasicStrategy, settings.HouseRules, settings.GameOptions,
                                    settings.CountingSystem, settings.PlaySet, files.OptionsFile.IniFile(),
                                    files.HouseRulesFile.IniFile()})
        if (!Inside(folder.Path(), path)) fuzz::Broken("a stored path leaves the app folder: " + path);
    // The player file is bound only in some loads, so it is checked only when present.
    if (files.GamblerFile && !Inside(folder.Path(), files.GamblerFile->IniFile()))
        fuzz::Broken("the player file lies outside the app folder");
    folder.CheckNothingWrittenOutside();
    (void)quiet;
    return 0;
}
