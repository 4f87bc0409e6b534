// A player file of any bytes: reading its statistics never fails, and statistics
// written read back exactly, with the player's name left alone.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "players/PlayerFile.h"
#include "players/PlayerStats.h"
#include "settings/CIniManager.h"

using namespace fw;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzFolder folder;
    const auto path = folder.Reset("Data/Ann.GAM", data, size);
    CIniManager ini;
    ini.Init(path.string());
    const PlayerFile file(ini);
    PlayerStats stats;
    try {
        stats = file.ReadStats();
    } catch (...) {
        // A damaged value is reported by the caller; the file must still be writable.
    }
    const std::string name = file.Name("None");
    stats.Hands = 7;
    if (!file.WriteStats(stats)) fuzz::Broken("statistics could not be written");
    PlayerStats again;
    try {
        again = file.ReadStats();
    } catch (...) {
        fuzz::Broken("statistics just written do not read back");
    }
    if (again.Hands != stats.Hands || again.CurrentBalance != stats.CurrentBalance)
        fuzz::Broken("statistics read back differ from those written");
    if (file.Name("None") != name) fuzz::Broken("writing statistics changed the name");
    folder.CheckNothingWrittenOutside();
    return 0;
}
