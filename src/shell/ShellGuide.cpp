/*
 * Answers the guide's questions from the shell state and settings, and passes wizard waits on to
 * the character host.
 */
#include "shell/ShellGuide.h"

#include "settings/TableSettings.h"
#include "shell/CharacterHost.h"
#include "shell/ShellState.h"

namespace fw {

bool ShellGuide::CharacterBusy() const { return state_.CharacterBusy; }
bool ShellGuide::TourActive() const { return state_.TourActive; }
void ShellGuide::WaitForWizard() { host_.WaitForWizard(); }
// Placement and window explanations do nothing here.
void ShellGuide::PlaceBesideTable() {}
std::int16_t ShellGuide::AgentCharacter() const { return settings_.AgentChar; }
void ShellGuide::ExplainWindow(const std::string&) {}

}  // namespace fw
