#pragma once
#include <span>

namespace fw {

// One entry of the table window's menu bar. Entries are listed in display order;
// a menu's items follow it and name it as their parent.
struct MenuEntry {
    enum Kind { Menu, Item, Separator };
    Kind kind;
    const char* name;    // the control name, e.g. "mnuFileItem(0)"
    const char* parent;  // the menu it belongs to; nullptr for the bar itself
    const char* caption;
    const char* shortcut;  // portable key text ("Ctrl+N"); nullptr for none
    int picture;           // menu-icon number 0 to 15; -1 for none
};

// The whole menu bar of the table window.
std::span<const MenuEntry> TableMenuLayout();

}  // namespace fw
