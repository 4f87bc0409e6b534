#include "shell/ShellLoadHooks.h"

#include "core/TableView.h"

namespace fw {

void ShellLoadHooks::UpdateTrainingMode(const std::string& text) { view_.ShowTrainingMode(text); }

void ShellLoadHooks::CloseSplash() {
    if (closeSplash_) closeSplash_();
}

}  // namespace fw
