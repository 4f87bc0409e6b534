/*
 * Stores the three strategy arrays and moves them to and from a settings file one section at a
 * time, in the order Soft, Pairs, Hard. Cell access checks the range 1 to 100 and maps a kind to
 * its array, and the non-const overloads reuse the const ones. Load and Save both set Source to
 * the file's name, which the editor compares with the strategy setting.
 */
#include "training/StrategyTable.h"

#include <map>
#include <vector>

#include "core/AppError.h"
#include "core/Convert.h"
#include "settings/CIniManager.h"

namespace fw {

namespace {

constexpr const char* kDefaultCode = "S";
// The order the sections are read and written in.
constexpr StrategyKind kFileOrder[] = {StrategyKind::Soft, StrategyKind::Pairs, StrategyKind::Hard};

// One section read in a single pass over the file. A listing shows an empty value as
// "True" and may stop short in an oversized section, so those keys are read one by one.
void LoadSection(const CIniManager& file, const char* section, StrategyTable::Cells& cells) {
    std::vector<IniEntry> entries;
    const bool sectionListed = file.GetSectionEntries(section, entries) > 0;
    const std::string defaultCode(kDefaultCode);
    std::map<std::string, std::string> listed;
    // Keys that collide after upper-casing keep the first value, because emplace does not
    // overwrite.
    for (auto& [key, value] : entries) listed.emplace(ToUpper(key), std::move(value));
    for (int cell = 1; cell <= StrategyTable::kCells; ++cell) {
        const std::string key = std::to_string(cell);
        const auto found = listed.find(key);
        std::string& code = cells[static_cast<std::size_t>(cell - 1)];
        // A listed "True" may stand for an empty value, so that key is read on its own. A section
        // that was not listed at all, as for a missing file, gives "S" without any per-key reads.
        if (found != listed.end() && found->second != BoolText(true))
            code = found->second;
        else if (sectionListed)
            code = file.GetSetting(section, key, defaultCode);
        else
            code = defaultCode;
    }
}

}  // namespace

const char* StrategyTable::SectionName(StrategyKind kind) {
    switch (kind) {
        case StrategyKind::Hard: return "Hard";
        case StrategyKind::Soft: return "Soft";
        case StrategyKind::Pairs: return "Pairs";
    }
    return "";
}

StrategyTable::Cells& StrategyTable::Array(StrategyKind kind) {
    // The non-const overload calls the const one and casts the constness off its result.
    return const_cast<Cells&>(static_cast<const StrategyTable&>(*this).Array(kind));
}

const StrategyTable::Cells& StrategyTable::Array(StrategyKind kind) const {
    switch (kind) {
        case StrategyKind::Soft: return Soft;
        case StrategyKind::Pairs: return Pairs;
        case StrategyKind::Hard: break;
    }
    // Any kind value outside the three named ones falls back to Hard.
    return Hard;
}

std::string& StrategyTable::Cell(StrategyKind kind, int cell) {
    return const_cast<std::string&>(static_cast<const StrategyTable&>(*this).Cell(kind, cell));
}

const std::string& StrategyTable::Cell(StrategyKind kind, int cell) const {
    // Cell 0 or 101 throws before any indexing happens.
    if (cell < 1 || cell > kCells) throw AppError(kSubscriptOutOfRange);
    return Array(kind)[static_cast<std::size_t>(cell - 1)];
}

void StrategyTable::Clear() {
    for (Cells* cells : {&Hard, &Soft, &Pairs})
        for (std::string& code : *cells) code.clear();
    // Forgetting the source makes a later FormLoad read from file again.
    Source.clear();
}

void StrategyTable::Load(const CIniManager& file) {
    for (StrategyKind kind : kFileOrder) LoadSection(file, SectionName(kind), Array(kind));
    Source = file.IniFile();
}

void StrategyTable::Save(const CIniManager& file) {
    for (StrategyKind kind : kFileOrder) {
        std::vector<IniEntry> entries;
        entries.reserve(kCells);
        const Cells& cells = Array(kind);
        for (int cell = 1; cell <= kCells; ++cell)
            entries.emplace_back(std::to_string(cell), cells[static_cast<std::size_t>(cell - 1)]);
        file.SaveSettings(SectionName(kind), entries);
    }
    // The saved file becomes the source, so the editor shows the table in memory instead of
    // rereading it.
    Source = file.IniFile();
}

}  // namespace fw
