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
#include "settings/TableSettings.h"

namespace fw {

namespace {

constexpr std::int32_t kHighestTableMax = 1000;
constexpr int kCardBacks = 6;

struct Context {
    TableSettings& s;
    const SettingsFiles& files;
    Sounds& sounds;
    CardImages& cards;
    SectionReader options;
    bool editor;
};

struct OptionKey {
    const char* key;
    void (*read)(Context& c, const char* key);
    bool startUpOnly;
};

void PutCardBackToUse(Context& c) {
    if (c.s.DeckBack < 1 || c.s.DeckBack > kCardBacks) throw AppError(kSubscriptOutOfRange);
    c.cards.SetCurrentBack(c.s.DeckBack);
}

// In the order the start-up load reads them.
constexpr std::array<OptionKey, 19> kOptionKeys = {{
    {"NumDecks", [](Context& c, const char* k) { c.s.NumDecks = SupportedDeckCount(c.options.Int16(k, 1)); }, false},
    {"NumPlayers", [](Context& c, const char* k) { c.s.NumPlayers = c.options.Int16(k, 1); }, false},
    {"DealSpeed", [](Context& c, const char* k) { c.s.DealSpeed = c.options.Text(k, "Fast"); }, false},
    {"TableMin", [](Context& c, const char* k) { c.s.TableMin = c.options.Int32(k, 5); }, false},
    {"TableMax",
     [](Context& c, const char* k) {
         c.s.TableMax = c.editor ? std::min(c.options.Int32(k, kHighestTableMax), kHighestTableMax)
                                 : c.options.Int32(k, 10000);
     },
     false},
    {"BetIncrement", [](Context& c, const char* k) { c.s.BetIncrement = c.options.Int16(k, 5); }, false},
    {"LoggingMode", [](Context& c, const char* k) { c.s.LoggingMode = c.options.YesNoWords(k, false); }, true},
    {"Sounds", [](Context& c, const char* k) { c.s.Sounds = c.options.Int16(k, 1); }, false},
    {"WinLoseSounds", [](Context& c, const char* k) { c.s.WinLoseSounds = c.options.Int16(k, 0); }, false},
    {"Music", [](Context& c, const char* k) { c.s.Music = c.options.Int16(k, 1); }, false},
    {"RandomizeTracks", [](Context& c, const char* k) { c.s.RandomizeTracks = c.options.Int16(k, 1); }, false},
    {"MusicFile",
     [](Context& c, const char* k) { c.s.MusicFile = c.files.AbsolutePath(c.options.Text(k, "\\Sounds\\Echoes.mid")); },
     false},
    {"MusicVolume",
     [](Context& c, const char* k) {
         c.s.MusicVolume = c.options.Int32(k, 0);
         // 0 leaves the system's volume alone.
         if (c.s.MusicVolume != 0) SetMidiVolume(c.sounds, c.s.MusicVolume);
     },
     false},
    {"MusicPause", [](Context& c, const char* k) { c.s.MusicPause = c.options.Int16(k, 1); }, false},
    {"DeckBack",
     [](Context& c, const char* k) {
         c.s.DeckBack = c.options.Int16(k, 6);
         if (c.editor) PutCardBackToUse(c);
     },
     false},
    {"ToughHands", [](Context& c, const char* k) { c.s.ToughHands = c.options.Int16(k, 0); }, false},
    {"ShufflePointText", [](Context& c, const char* k) { c.s.ShufflePointText = c.options.Text(k, "1/3 Cards Remaining"); },
     false},
    {"ShowHandTotals", [](Context& c, const char* k) { c.s.ShowHandTotals = c.options.Int16(k, 1); }, false},
    {"LetItRide", [](Context& c, const char* k) { c.s.LetItRide = c.options.Int16(k, 0); }, false},
}};

}  // namespace

GameOptionsReader::GameOptionsReader(TableSettings& settings, const SettingsFiles& files, Sounds& sounds,
                                     CardImages& cards)
    : settings_(settings), files_(files), sounds_(sounds), cards_(cards) {}

void GameOptionsReader::ReadAtStartUp(const CIniManager& options, const StepRunner& run) {
    Read(options, Rules::StartUp, run);
}

void GameOptionsReader::ReadAsEditor(const CIniManager& options) {
    Read(options, Rules::Editor, [](const std::function<void()>& body) { body(); });
}

void GameOptionsReader::Read(const CIniManager& options, Rules rules, const StepRunner& run) {
    Context context{settings_, files_, sounds_, cards_, SectionReader(options, "Options"), rules == Rules::Editor};
    for (const auto& option : kOptionKeys) {
        if (option.startUpOnly && context.editor) continue;
        run([&] { option.read(context, option.key); });
    }
}

}  // namespace fw
