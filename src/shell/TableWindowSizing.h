#pragma once
#include "settings/TableWindowSize.h"
#include "shell/StartupChecks.h"

class QMainWindow;

namespace fw {

class CIniManager;
class SettingProblems;

// The table window's size across runs: restored at start-up (or picked to suit the
// screen on a first start) and kept in the main settings file at the end.
class TableWindowSizing {
public:
    static TableWindowSize::Limits LimitsFor(const QMainWindow& window, const DisplayFacts& display);
    static void Restore(QMainWindow& window, const CIniManager& file, SettingProblems& problems,
                        const DisplayFacts& display);
    // Keeps the size the window has when neither maximised nor full screen.
    static bool Remember(const QMainWindow& window, const CIniManager& file);
};

}  // namespace fw
