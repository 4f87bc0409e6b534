/*
 * Connects every menu item to its command and opens the windows behind them, handing each the
 * shared services and table parts it needs. Wire must run once the main window's menu exists, and
 * connecting is what enables each item. Most commands open a modal window with exec() and return
 * when it closes; the help window and the tour objects are instead built on first use and kept for
 * later calls.
 */
#include "shell/MenuCommands.h"

#include <string>

#include "analysis/MistakeCost.h"
#include "engine/RoundEngine.h"
#include "players/BankContext.h"
#include "players/frmBank.h"
#include "settings/EditorServices.h"
#include "settings/SettingsLoader.h"
#include "settings/frmGameOptions.h"
#include "settings/frmHouseRules.h"
#include "settings/frmPlaySets.h"
#include "settings/SettingsKeys.h"
#include "shell/AppServices.h"
#include "shell/EngineTableGame.h"
#include "shell/EngineTourTable.h"
#include "shell/GuidedTours.h"
#include "shell/MainMenu.h"
#include "shell/SystemInformation.h"
#include "shell/TableAssembly.h"
#include "shell/TrainingTourWindows.h"
#include "shell/frmAbout.h"
#include "shell/frmAgentSelect.h"
#include "shell/frmHelp.h"
#include "shell/frmMain.h"
#include "table/ScreenColors.h"
#include "table/TableWidget.h"
#include "table/frmColorPicker.h"
#include "training/ErrorLogging.h"
#include "training/frmCardCounting.h"
#include "training/frmErrorLog.h"
#include "training/frmStrategy.h"

namespace fw {

MenuCommands::MenuCommands(AppServices& app, TableAssembly& table) : app_(app), table_(table), practice_(app, table) {}

// help_ is a QPointer, so data() is null once the help window has been destroyed, and deleting
// null does nothing.
MenuCommands::~MenuCommands() { delete help_.data(); }

void MenuCommands::Wire() {
    MainMenu& menu = app_.window->Menu();
    menu.Connect("mnuFileItem(0)", [this] { NewGame(); });
    menu.Connect("mnuFileItem(1)", [this] { ShowBank(); });
    menu.Connect("mnuFileItem(2)", [this] { app_.window->close(); });
    // The last index comes from ScreenColors::kRestoreDefaults; every name built here must match a
    // layout item, since Connect looks it up with at().
    for (int item : {0, 1, 2, ScreenColors::kRestoreDefaults}) {
        menu.Connect("mnuColorItem(" + std::to_string(item) + ")", [this, item] {
            // The callback lets MenuItemChosen ask the player for a colour, starting the picker
            // from the current one.
            table_.Colors().MenuItemChosen(
                item, [this](std::uint32_t current) { return frmColorPicker::Pick(app_.window.get(), current); });
        });
    }
    menu.Connect("mnuToolsItem(0)", [this] { practice_.ShowStakeCalculator(); });
    menu.Connect("mnuDrills", [this] { practice_.ShowDrills(); });
    menu.Connect("mnuFlashCards", [this] { practice_.ShowFlashCards(); });
    menu.Connect("mnuStrategy(0)", [this] { ShowStrategies(); });
    menu.Connect("mnuCardCountingStrategy", [this] { ShowCountingSystems(); });
    // A fresh ErrorLogging is built over the table's training state for each click.
    menu.Connect("mnuErrorLoggingItem(0)", [this] { ErrorLogging(table_.Training()).StartLogging(); });
    menu.Connect("mnuErrorLoggingItem(1)", [this] { ShowErrorLog(); });
    menu.Connect("mnuErrorLoggingItem(2)", [this] { ErrorLogging(table_.Training()).StopLogging(); });
    menu.Connect("mnuOptionsItem(0)", [this] { ShowHouseRules(); });
    menu.Connect("mnuOptionsItem(1)", [this] { ShowGameOptions(); });
    menu.Connect("mnuOptionsItem(2)", [this] { ShowPlaySets(); });
    for (int tour : {0, 1, 2})
        menu.Connect("mnuTourItem(" + std::to_string(tour) + ")", [this, tour] { StartTour(tour); });
    menu.Connect("mnuHelpItem(0)", [this] { ShowHelp(); });
    menu.Connect("mnuHelpItem(1)", [this] { ShowAbout(); });
    // The window's own help request goes to the same help window as the menu item.
    app_.window->SetHelpHandler([this] { ShowHelp(); });
}

void MenuCommands::NewGame() { table_.Engine().NewGame(); }

void MenuCommands::ShowBank() {
    BankContext bank{app_.files.Paths(), app_.files.MainSettings, app_.files.GamblerFile, app_.money, app_.settings,
                     app_.Messages(),    app_.locale,            table_.Game(),          app_.guide};
    frmBank(app_.window.get(), bank).exec();
}

void MenuCommands::ShowHouseRules() {
    // Returns without opening the editor while the guide reports the character busy.
    if (app_.guide.CharacterBusy()) return;
    EditorServices services{app_.settings, app_.files, app_.Messages(), app_.guide};
    // The editor gets this callback for resetting the side-bet display.
    frmHouseRules(app_.window.get(), services, table_.Table().tableView(), [this] {
        table_.Engine().ResetSideBetDisplay();
    }).exec();
}

void MenuCommands::ShowGameOptions() {
    if (app_.guide.CharacterBusy()) return;
    EditorServices services{app_.settings, app_.files, app_.Messages(), app_.guide};
    // "..." chooses the character; the choice is kept in the main settings file.
    const auto chooseCharacter = [this] {
        frmAgentSelect(app_.appTitle, app_.settings.AgentChar, app_.guide, app_.Messages(),
                       [this] { app_.files.MainSettings.SaveSetting(kOptionsSection, "AgentChar", app_.settings.AgentChar); },
                       app_.window.get())
            .exec();
    };
    frmGameOptions(app_.window.get(), services, {app_.sounds, app_.cardImages, app_.music, chooseCharacter}).exec();
}

void MenuCommands::ShowPlaySets() {
    if (app_.guide.CharacterBusy()) return;
    EditorServices services{app_.settings, app_.files, app_.Messages(), app_.guide};
    // Rules and options are reloaded from the settings before the new game starts.
    frmPlaySets(app_.window.get(), services, [this] {
        table_.Loader().LoadRulesAndOptions();
        NewGame();
    }).exec();
}

void MenuCommands::ShowAbout() {
    // The system-information text is built only when frmAbout calls this lambda.
    frmAbout about(app_.appTitle, app_.Boxes(), [] { return SystemInformation().Text(); }, app_.window.get());
    about.exec();
}

void MenuCommands::ShowStrategies() {
    frmStrategy(app_.window.get(), table_.Training(), table_.Strategy()).exec();
}

void MenuCommands::ShowCountingSystems() {
    frmCardCounting(app_.window.get(), table_.Training(), app_.counting, [this] { table_.RestampShoe(); }).exec();
}

void MenuCommands::ShowErrorLog() {
    // The cost is worked out before the log opens, from the current settings' rules and the
    // mistakes recorded so far.
    const std::string cost =
        MistakeCost::Describe(AnalysisRules::FromTableSettings(app_.settings), table_.PlayErrors().Mistakes());
    frmErrorLog(app_.window.get(), table_.PlayErrors(), app_.appTitle, cost).exec();
    // Runs after the modal log window closes.
    ErrorLogging(table_.Training()).AfterViewLog();
}

void MenuCommands::StartTour(int index) {
    // The tour table, the tour windows and GuidedTours are built together on the first tour and
    // reused afterwards. GuidedTours holds references to the first two; the header declares them
    // before tours_, so tours_ is destroyed first.
    if (!tours_) {
        tourTable_ = std::make_unique<EngineTourTable>(table_.Engine(), app_.window.get());
        tourWindows_ = std::make_unique<TrainingTourWindows>(
            [this] { return new frmStrategy(app_.window.get(), table_.Training(), table_.Strategy()); },
            [this] {
                return new frmCardCounting(app_.window.get(), table_.Training(), app_.counting,
                                           [this] { table_.RestampShoe(); });
            });
        tours_ = std::make_unique<GuidedTours>(app_.guide, app_.state, app_.settings, *tourTable_, *tourWindows_,
                                               [this] { app_.music.StopMusic(); }, app_.appTitle);
    }
    tours_->Start(index);
}

void MenuCommands::ShowHelp() {
    // Built on first use from the help subfolder of the application folder; if it is destroyed,
    // the QPointer turns null and the next call builds another.
    if (!help_) help_ = new frmHelp(app_.options.appFolder / "help", app_.window.get());
    help_->ShowContents();
}

}  // namespace fw
