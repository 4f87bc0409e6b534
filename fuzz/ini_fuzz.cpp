// The settings-file reader and writer on any bytes: a saved value reads back, every
// other entry survives the save, and nothing is written beside the file but the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "core/Convert.h"
#include "settings/CIniManager.h"

using namespace fw;

namespace {
// The sections the program keeps in its files, and one that no file has.
const std::vector<std::string> kSections = {"Options", "House Rules", "Messages", "Gamblers", "Gambler", "Fuzz"};

std::vector<std::vector<IniEntry>> Listing(const CIniManager& ini) {
    std::vector<std::vector<IniEntry>> all;
    for (const auto& section : kSections) {
        std::vector<IniEntry> entries;
        ini.GetSectionEntries(section, entries);
        all.push_back(entries);
    }
    return all;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzFolder folder;
    const auto file = folder.Reset("Data/MRV.DAT", data, size);
    CIniManager ini;
    ini.Init(file.string());
    const auto before = Listing(ini);

    const std::string value = "fuzz value " + std::to_string(size);
    if (!ini.SaveSetting("Fuzz", "Written", value)) fuzz::Broken("a save in a writable folder failed");
    if (ini.GetSetting("Fuzz", "Written") != value) fuzz::Broken("the saved value does not read back");

    const auto after = Listing(ini);
    for (std::size_t i = 0; i + 1 < kSections.size(); ++i)
        if (after[i] != before[i]) fuzz::Broken("the save changed section [" + kSections[i] + "]");
    if (folder.Files() != std::vector<std::string>{"Data/MRV.DAT"}) fuzz::Broken("the save left other files behind");
    return 0;
}
