#pragma once
#include <memory>
#include <string>

#include "core/Timers.h"

namespace fw {

class TableView;

// SetErrorLabel and tmrError: after a logged mistake the training label shows the right
// play in red and bold for one second, then "Error Logging" again as before.
class ErrorLabelFlash {
public:
    ErrorLabelFlash(TableView& view, Timers& timers);

    // Shows the play ("Stand", "Hit", ...) and starts the second.
    void Show(const std::string& play);

private:
    void Tick();

    TableView& view_;
    std::unique_ptr<Timer> tmrError_;
};

}  // namespace fw
