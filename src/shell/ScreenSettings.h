#pragma once
#include "shell/StartupChecks.h"

class QWidget;

namespace fw {

// Asks the display what start-up needs to know, in device-independent pixels: the
// screen the window is on (the primary screen before it is shown), its depth, and
// whether fonts are laid out at 96 dots per inch. Sound output comes from the probe.
class ScreenSettings {
public:
    static DisplayFacts Query(const QWidget* window);
};

}  // namespace fw
