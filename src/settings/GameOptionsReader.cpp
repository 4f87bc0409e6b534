/*
 * Reads the options section into a TableSettings record by walking one fixed table of 19 keys.
 * Each key is paired with a function that reads and range-checks its value through a SectionReader
 * and stores it. Read builds one Context for the whole pass and hands each key's function to a
 * step runner, so the caller decides whether a failure is reported and passed over or ends the
 * read. The editor flag in the Context changes how TableMax is read, skips the start-up-only key
 * and puts DeckBack to use on the card images.
 */
#include "settings/GameOptionsReader.h"

#include <algorithm>
#include <array>

#include "core/AppError.h"
#include "core/CardImages.h"
#include "settings/CIniManager.h"
#include "settings/DisplayHelpers.h"
#include "settings/OptionRules.h"
#include "settings/SectionReader.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsKeys.h"
#include "settings/TableSettings.h"

namespace fw {

namespace {

constexpr int kCardBacks = 6;

// References to the caller's objects, plus one SectionReader built for the pass and shared by
// every key's step.
struct Context {
    TableSettings& s;
    const SettingsFiles& files;
    Sounds& sounds;
    CardImages& cards;
    SectionReader options;
    bool editor;
};

// The key name is passed to its read function, so each function names its key only here.
// startUpOnly keys are skipped by the editor's read.
struct OptionKey {
    const char* key;
    void (*read)(Context& c, const char* key);
    bool startUpOnly;
};

void PutCardBackToUse(Context& c) {
    // Valid backs run from 1 to kCardBacks. Outside that range the error is raised, and in the
    // editor it ends the read.
    if (c.s.DeckBack < 1 || c.s.DeckBack > kCardBacks) throw AppError(kSubscriptOutOfRange);
    c.cards.SetCurrentBack(c.s.DeckBack);
}

// In the order the start-up load reads them.
constexpr std::array<OptionKey, 19> kOptionKeys = {{
    {"NumDecks",
     [](Context& c, const char* k) {
         c.s.NumDecks = SupportedDeckCount(c.options.Int16(
             k, OptionDefaults::NumDecks, OptionRanges::LowestDecks, OptionRanges::HighestDecks));
     },
     false},
    {"NumPlayers",
     [](Context& c, const char* k) {
         c.s.NumPlayers = c.options.Int16(k, OptionDefaults::NumPlayers, OptionRanges::LowestPlayers,
                                          OptionRanges::HighestPlayers);
     },
     false},
    {"DealSpeed",
     [](Context& c, const char* k) { c.s.DealSpeed = c.options.Text(k, OptionDefaults::DealSpeed); }, false},
    {"TableMin",
     [](Context& c, const char* k) {
         c.s.TableMin =
             c.options.Int32(k, OptionDefaults::TableMin, OptionRanges::LowestBet, OptionRanges::HighestBet);
     },
     false},
    {"TableMax",
     [](Context& c, const char* k) {
         // In the editor, a file value of 5000 becomes HighestTableMax, and a missing key also
         // gives HighestTableMax. At start-up, 5000 is kept as read, and a missing key gives
         // OptionDefaults::TableMax.
         c.s.TableMax = c.editor
                            ? std::min(c.options.Int32(k, OptionDefaults::HighestTableMax,
                                                       OptionRanges::LowestBet, OptionRanges::HighestBet),
                                       OptionDefaults::HighestTableMax)
                            : c.options.Int32(k, OptionDefaults::TableMax, OptionRanges::LowestBet,
                                              OptionRanges::HighestBet);
     },
     false},
    {"BetIncrement",
     [](Context& c, const char* k) {
         c.s.BetIncrement = c.options.Int16(k, OptionDefaults::BetIncrement, OptionRanges::LowestIncrement,
                                            OptionRanges::HighestIncrement);
     },
     false},
    {"LoggingMode",
     [](Context& c, const char* k) {
         c.s.LoggingMode = c.options.YesNoWords(k, OptionDefaults::LoggingMode);
     },
     true},
    {"Sounds",
     [](Context& c, const char* k) {
         c.s.Sounds =
             c.options.Int16(k, OptionDefaults::Sounds, OptionRanges::Unchecked, OptionRanges::Checked);
     },
     false},
    {"WinLoseSounds",
     [](Context& c, const char* k) {
         c.s.WinLoseSounds = c.options.Int16(k, OptionDefaults::WinLoseSounds, OptionRanges::Unchecked,
                                             OptionRanges::Checked);
     },
     false},
    {"Music",
     [](Context& c, const char* k) {
         c.s.Music =
             c.options.Int16(k, OptionDefaults::Music, OptionRanges::Unchecked, OptionRanges::Checked);
     },
     false},
    {"RandomizeTracks",
     [](Context& c, const char* k) {
         c.s.RandomizeTracks = c.options.Int16(k, OptionDefaults::RandomizeTracks, OptionRanges::Unchecked,
                                               OptionRanges::Checked);
     },
     false},
    {"MusicFile",
     [](Context& c, const char* k) {
         // The stored, usually relative, text becomes an absolute path in the record.
         c.s.MusicFile = c.files.AbsolutePath(c.options.Text(k, OptionDefaults::MusicFile));
     },
     false},
    {"MusicVolume",
     [](Context& c, const char* k) {
         // Read with no range, so any whole number is taken as it stands.
         c.s.MusicVolume = c.options.Int32(k, OptionDefaults::MusicVolume);
         // 0 leaves the system's volume alone.
         if (c.s.MusicVolume != 0) SetMidiVolume(c.sounds, c.s.MusicVolume);
     },
     false},
    {"MusicPause",
     [](Context& c, const char* k) {
         c.s.MusicPause =
             c.options.Int16(k, OptionDefaults::MusicPause, OptionRanges::Unchecked, OptionRanges::Checked);
     },
     false},
    {"DeckBack",
     [](Context& c, const char* k) {
         // DeckBack is read in both modes. In the editor, a failure in PutCardBackToUse ends the
         // read, so ToughHands, ShufflePointText, ShowHandTotals and LetItRide keep their old
         // values.
         c.s.DeckBack =
             c.options.Int16(k, OptionDefaults::DeckBack, OptionRanges::FirstBack, OptionRanges::LastBack);
         if (c.editor) PutCardBackToUse(c);
     },
     false},
    {"ToughHands",
     [](Context& c, const char* k) {
         c.s.ToughHands =
             c.options.Int16(k, OptionDefaults::ToughHands, OptionRanges::Unchecked, OptionRanges::Checked);
     },
     false},
    {"ShufflePointText",
     [](Context& c, const char* k) {
         c.s.ShufflePointText = c.options.Text(k, OptionDefaults::ShufflePointText);
     },
     false},
    {"ShowHandTotals",
     [](Context& c, const char* k) {
         c.s.ShowHandTotals = c.options.Int16(k, OptionDefaults::ShowHandTotals, OptionRanges::Unchecked,
                                              OptionRanges::Checked);
     },
     false},
    {"LetItRide",
     [](Context& c, const char* k) {
         c.s.LetItRide =
             c.options.Int16(k, OptionDefaults::LetItRide, OptionRanges::Unchecked, OptionRanges::Checked);
     },
     false},
}};

}  // namespace

GameOptionsReader::GameOptionsReader(TableSettings& settings, const SettingsFiles& files, Sounds& sounds,
                                     CardImages& cards, SettingProblems* problems)
    : settings_(settings), files_(files), sounds_(sounds), cards_(cards), problems_(problems) {}

void GameOptionsReader::ReadAtStartUp(const CIniManager& options, const StepRunner& run) {
    Read(options, Rules::StartUp, run);
}

void GameOptionsReader::ReadAsEditor(const CIniManager& options) {
    // This runner catches nothing, so the first error thrown by a step leaves the loop in Read.
    Read(options, Rules::Editor, [](const std::function<void()>& body) { body(); });
}

void GameOptionsReader::Read(const CIniManager& options, Rules rules, const StepRunner& run) {
    // problems_ may be null and is handed to the SectionReader as it is.
    Context context{settings_,
                    files_,
                    sounds_,
                    cards_,
                    SectionReader(options, kOptionsSection, problems_),
                    rules == Rules::Editor};
    for (const auto& option : kOptionKeys) {
        // Only LoggingMode is marked startUpOnly, so the editor leaves it untouched.
        if (option.startUpOnly && context.editor) continue;
        run([&] { option.read(context, option.key); });
    }
}

}  // namespace fw
