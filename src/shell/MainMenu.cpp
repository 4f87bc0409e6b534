/*
 * Builds the menu bar from the layout table and keeps each QAction and QMenu in maps keyed by
 * control name, so later calls reach them by that name. Connect enables one item and wraps its
 * handler in a busy check. FinishSetUp runs after construction: it shows the tours submenu the
 * constructor hid, retitles About, and hooks each top-level menu to AttachPictures, which sets the
 * icons on the first opening.
 */
#include "shell/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "shell/MenuIcons.h"
#include "shell/MenuLayout.h"
#include "shell/ShellState.h"

namespace fw {

MainMenu::MainMenu(QMenuBar& bar, const ShellState& state) : QObject(&bar), state_(state) {
    for (const MenuEntry& entry : TableMenuLayout()) AddEntry(bar, entry);
    menus_.at("mnuWizardTool")->menuAction()->setVisible(false);
}

void MainMenu::AddEntry(QMenuBar& bar, const MenuEntry& entry) {
    const QString caption = QString::fromUtf8(entry.caption);
    // The layout lists each menu before its items, so the parent is already in menus_; at() throws
    // for a name it lacks.
    QMenu* parent = entry.parent ? menus_.at(entry.parent) : nullptr;
    QAction* action = nullptr;
    switch (entry.kind) {
        case MenuEntry::Menu: {
            QMenu* menu = parent ? parent->addMenu(caption) : bar.addMenu(caption);
            menu->setObjectName(entry.name);
            menus_[entry.name] = menu;
            if (!parent) barMenus_.push_back(menu);
            action = menu->menuAction();
            break;
        }
        case MenuEntry::Separator:
            action = parent->addSeparator();
            break;
        case MenuEntry::Item:
            action = parent->addAction(caption);
            action->setEnabled(false);
            if (entry.shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(entry.shortcut)));
            break;
    }
    action->setObjectName(entry.name);
    actions_[entry.name] = action;
    // Entries with picture -1 get no icon from AttachPictures.
    if (entry.picture >= 0) pictures_[entry.name] = entry.picture;
}

QAction* MainMenu::Action(const std::string& name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainMenu::Menu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

void MainMenu::Connect(const std::string& name, std::function<void()> handler) {
    QAction* action = actions_.at(name);
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
        // The busy flag is read at each click, so an item connected earlier still does nothing
        // while the character is busy.
        if (!state_.CharacterBusy) handler();
    });
}

void MainMenu::FinishSetUp(const std::string& appTitle) {
    menus_.at("mnuWizardTool")->menuAction()->setVisible(true);
    actions_.at("mnuHelpItem(1)")->setText(QString::fromStdString("About " + appTitle));
    // Drawing the pictures waits until a menu first opens: start-up does not pay for it.
    for (QMenu* top : barMenus_) connect(top, &QMenu::aboutToShow, this, &MainMenu::AttachPictures);
}

void MainMenu::AttachPictures() {
    // Every top menu's aboutToShow calls this; the flag lets only the first call draw.
    if (picturesAttached_) return;
    picturesAttached_ = true;
    for (const auto& [name, picture] : pictures_) actions_.at(name)->setIcon(MenuIcons::Picture(picture));
}

}  // namespace fw
