#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace fw {

struct MenuEntry;
struct ShellState;

// The table window's menu bar, built from the menu layout. Every item starts
// disabled; connecting a handler enables it. No handler runs while the program
// waits for the character.
class MainMenu : public QObject {
    Q_OBJECT
public:
    MainMenu(QMenuBar& bar, const ShellState& state);

    // The item or submenu entry of that control name; nullptr for an unknown name.
    QAction* Action(const std::string& name) const;
    QMenu* Menu(const std::string& name) const;

    void Connect(const std::string& name, std::function<void()> handler);

    // The start-up touches: the tours submenu shown, the About item named after the
    // program, and a picture beside each item (drawn when a menu first opens).
    void FinishSetUp(const std::string& appTitle);
    void AttachPictures();

private:
    void AddEntry(QMenuBar& bar, const MenuEntry& entry);

    const ShellState& state_;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, int> pictures_;
    std::vector<QMenu*> barMenus_;
    bool picturesAttached_ = false;
};

}  // namespace fw
