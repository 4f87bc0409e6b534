/*
 * Turns a TableSettings record into text with one name=value line per field, then one line per
 * music track, so a test can compare two records as strings and a failure shows which fields
 * differ.
 */
#pragma once
#include <sstream>
#include <string>

#include "settings/TableSettings.h"

namespace fw::test {

// Text values are quoted so empty strings and leading or trailing spaces stay visible in a failure
// message; integer and boolean fields resolve to the long long overload and print as plain
// numbers.
inline std::string Shown(const std::string& text) { return "'" + text + "'"; }
inline long long Shown(long long number) { return number; }

// Every field of the record on its own line, so a failed comparison names the fields.
inline std::string Describe(const TableSettings& s) {
    std::ostringstream out;
// The # turns the field name into the label, so every line reads FieldName=value; the macro is
// undefined right after the list so it stays local to this function.
#define FW_FIELD(name) out << #name << "=" << Shown(s.name) << "\n"
    FW_FIELD(TrainingMode); FW_FIELD(BasicStrategy); FW_FIELD(AgentChar); FW_FIELD(AgentOn); FW_FIELD(HouseRules);
    FW_FIELD(GameOptions); FW_FIELD(CountingMode); FW_FIELD(CountingSystem); FW_FIELD(Debug); FW_FIELD(PlaySet);
    FW_FIELD(Tours); FW_FIELD(Colors); FW_FIELD(Resolution); FW_FIELD(NoSoundCard); FW_FIELD(NoCurrentPlayer);
    FW_FIELD(NumDecks); FW_FIELD(NumPlayers); FW_FIELD(DealSpeed); FW_FIELD(TableMin); FW_FIELD(TableMax);
    FW_FIELD(BetIncrement); FW_FIELD(LoggingMode); FW_FIELD(Sounds); FW_FIELD(WinLoseSounds); FW_FIELD(Music);
    FW_FIELD(RandomizeTracks); FW_FIELD(MusicFile); FW_FIELD(MusicVolume); FW_FIELD(MusicPause); FW_FIELD(DeckBack);
    FW_FIELD(ToughHands); FW_FIELD(ShufflePointText); FW_FIELD(ShowHandTotals); FW_FIELD(LetItRide);
    FW_FIELD(SplitBase); FW_FIELD(NumSplits); FW_FIELD(DoubleDown); FW_FIELD(DealerPeeks); FW_FIELD(Surrender);
    FW_FIELD(Sidebet); FW_FIELD(DoubleDownAfterSplit); FW_FIELD(DoubleDownSoft); FW_FIELD(DoubleDownAnyNumber);
    FW_FIELD(HitSoft17); FW_FIELD(ResplitAces); FW_FIELD(DrawToSplitAce); FW_FIELD(SixCardPlayerWin);
    FW_FIELD(PlayerLosesTie); FW_FIELD(PlayerBlackJackAutoWin); FW_FIELD(Insurance);
    FW_FIELD(DealDelayLong); FW_FIELD(DealDelayMedium); FW_FIELD(DealDelayShort);
#undef FW_FIELD
    // MusicTracks is a list, so each track gets its own line in order; an empty list adds no
    // lines.
    for (const auto& track : s.MusicTracks) out << "MusicTracks+=" << track << "\n";
    return out.str();
}

}  // namespace fw::test
