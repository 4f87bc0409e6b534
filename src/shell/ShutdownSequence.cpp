#include "shell/ShutdownSequence.h"

#include <QApplication>
#include <QWidget>

#include "core/Guarded.h"
#include "engine/RoundEngine.h"
#include "players/PlayerFileAccount.h"
#include "players/PlayerStatsRecorder.h"
#include "shell/AppServices.h"
#include "shell/TableAssembly.h"
#include "shell/TableWindowSizing.h"
#include "shell/frmMain.h"

namespace fw {

namespace {
const char* const kAttention = "Attention";
const char* const kFinishHandQuestion =
    "Do you want to finish this hand?\r\nIf you don't finish playing this hand you will lose all bets on the table.";
}  // namespace

// Leaving in mid-hand may be taken back; otherwise a bet lying on the circle between
// rounds returns to the balance (the bets of a round abandoned without a player are
// simply lost). An abandoned hand leaves the player's hand count alone: the file counts
// only settled hands. Shut-down ignores failures: the window closes whatever happens.
bool ShutdownSequence::Unload() {
    bool keepPlaying = false;
    IgnoringErrors([&] {
        RoundEngine& engine = table_.Engine();
        const RoundState& round = engine.State();
        if (round.HandInPlay && table_.Account().HasPlayer()) {
            keepPlaying = app_.Messages().AskYesNo(kFinishHandQuestion, kAttention);
        } else if (round.ChipsOnCircle && !round.HandInPlay) {
            engine.RemoveBetPlayed();
            table_.Stats().UpdatePlayerStats(kStatsNothing, false);
        }
    });
    if (keepPlaying) return false;
    Terminate();
    return true;
}

void ShutdownSequence::Terminate() {
    IgnoringErrors([&] { closeSplash_(); });
    IgnoringErrors([&] {
        if (app_.window && app_.window->isVisible() && !app_.files.MainSettings.IniFile().empty())
            TableWindowSizing::Remember(*app_.window, app_.files.MainSettings);
    });
    IgnoringErrors([&] { app_.music.StopMusic(); });
    IgnoringErrors([&] { app_.messageWindow.Unload(); });
    IgnoringErrors([&] {
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other != app_.window.get() && other->isVisible()) other->close();
    });
}

}  // namespace fw
