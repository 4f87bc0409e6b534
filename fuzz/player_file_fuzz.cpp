// A player file of any bytes: inspecting it never fails, statistics written read back
// exactly with the player's name left alone, and a repair leaves a playable file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "players/PlayerFile.h"
#include "players/PlayerFileContents.h"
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
    try {
        (void)file.Inspect();
    } catch (...) {
        fuzz::Broken("inspecting a player file failed");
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
    const PlayerFileContents written = file.Inspect();
    if (!written.Playable() && !file.Repair(written, "Ann", 500, 50)) fuzz::Broken("a repair could not be written");
    if (!file.Inspect().Playable()) fuzz::Broken("a repaired file is still damaged");
    folder.CheckNothingWrittenOutside();
    return 0;
}
