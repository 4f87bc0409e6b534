/*
 * Holds the whole menu bar as one constant table that MainMenu walks in order. Each menu entry
 * comes before the entries that name it as parent, since MainMenu looks parents up as it goes, and
 * top-level menus have a null parent. Item names carry an index in brackets, which MenuCommands
 * uses when connecting them, and picture numbers refer to MenuIcons.
 */
#include "shell/MenuLayout.h"

namespace fw {

namespace {
using E = MenuEntry;
// The separator in the colour menu takes a name of its own, so Restore Defaults is item 4. The
// tours submenu stays hidden by MainMenu until its set-up finishes. Picture 0, the plain card,
// marks items without a picture of their own.
constexpr MenuEntry kLayout[] = {
    {E::Menu, "mnuFile", nullptr, "&File", nullptr, -1},
    {E::Item, "mnuFileItem(0)", "mnuFile", "&New Game", "Ctrl+N", 0},
    {E::Item, "mnuFileItem(1)", "mnuFile", "B&ank && Players", "Ctrl+A", 1},
    {E::Item, "mnuFileItem(2)", "mnuFile", "E&xit", "Ctrl+X", 2},

    {E::Menu, "mnuOptions", nullptr, "&Options", nullptr, -1},
    {E::Item, "mnuOptionsItem(0)", "mnuOptions", "&House Rules", nullptr, 14},
    {E::Item, "mnuOptionsItem(1)", "mnuOptions", "&Game Options", nullptr, 3},
    {E::Item, "mnuOptionsItem(2)", "mnuOptions", "&Play Sets", nullptr, 13},

    {E::Menu, "mnuTools", nullptr, "Too&ls", nullptr, -1},
    {E::Item, "mnuToolsItem(0)", "mnuTools", "&Play Stake Calculator...", nullptr, 7},
    {E::Menu, "mnuScreenColors", "mnuTools", "Screen Colors...", nullptr, 12},
    {E::Item, "mnuColorItem(0)", "mnuScreenColors", "Status Window", nullptr, 0},
    {E::Item, "mnuColorItem(1)", "mnuScreenColors", "Current Bet", nullptr, 0},
    {E::Item, "mnuColorItem(2)", "mnuScreenColors", "Hand Count", nullptr, 0},
    {E::Separator, "mnuColorItem(3)", "mnuScreenColors", "-", nullptr, -1},
    {E::Item, "mnuColorItem(4)", "mnuScreenColors", "Restore Defaults", nullptr, -1},

    {E::Menu, "mnuTraining", nullptr, "&Training", nullptr, -1},
    {E::Menu, "mnuWizardTool", "mnuTraining", "Character Tours...", nullptr, 6},
    {E::Item, "mnuTourItem(0)", "mnuWizardTool", "Getting Started", nullptr, 6},
    {E::Item, "mnuTourItem(1)", "mnuWizardTool", "Basic Strategy", nullptr, 4},
    {E::Item, "mnuTourItem(2)", "mnuWizardTool", "Card Counting", nullptr, 11},
    {E::Item, "mnuStrategy(0)", "mnuTraining", "Select/Create &Basic Strategies", nullptr, 4},
    {E::Item, "mnuDrills", "mnuTraining", "Strategy &Drills", nullptr, 0},
    {E::Menu, "mnuCardCounting", "mnuTraining", "&Card Counting", nullptr, 11},
    {E::Item, "mnuCardCountingStrategy", "mnuCardCounting", "Counting &Systems", nullptr, 0},
    {E::Item, "mnuFlashCards", "mnuCardCounting", "&Flash Cards", nullptr, 11},
    {E::Menu, "mnuErrorLogging", "mnuTraining", "Error  Logging", nullptr, 15},
    {E::Item, "mnuErrorLoggingItem(0)", "mnuErrorLogging", "Start Logging", nullptr, 0},
    {E::Item, "mnuErrorLoggingItem(1)", "mnuErrorLogging", "View Log", "Ctrl+V", 15},
    {E::Item, "mnuErrorLoggingItem(2)", "mnuErrorLogging", "Stop Logging", nullptr, 2},

    {E::Menu, "mnuHelp", nullptr, "&Help", nullptr, -1},
    {E::Item, "mnuHelpItem(0)", "mnuHelp", "&Contents...", nullptr, 8},
    {E::Item, "mnuHelpItem(1)", "mnuHelp", "About", nullptr, 10},
};
}  // namespace

// The span views the static array, so it stays valid for the whole run of the program.
std::span<const MenuEntry> TableMenuLayout() { return kLayout; }

}  // namespace fw
