#pragma once
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "doubles/ErrorRecorder.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/TempFolder.h"
#include "players/BankContext.h"

namespace fw::test {

// An app folder with players and the bank's context over it.
class BankWindowFixture : public ::testing::Test {
protected:
    TempFolder app;
    StoredPath paths{app.Path()};
    CIniManager mainSettings;
    std::optional<CIniManager> gamblerFile;
    PlayerMoney money{1000, 100, 100};
    TableSettings settings;
    ScriptedPrompts prompts;
    ErrorRecorder errors;
    bool handInPlay = false;
    std::vector<bool> newGames;
    Locale locale;  // dollars, as in a US locale
    BankContext context{paths, mainSettings, gamblerFile, money, settings, prompts, locale};

    void SetUp() override {
        mainSettings.Init((app.Path() / "Data" / "MRV.DAT").string());
        context.handInPlay = [this] { return handInPlay; };
        context.newGame = [this](bool skip) { newGames.push_back(skip); };
    }

    void WritePlayers(const std::string& gamblers, const std::string& current) {
        app.Write("Data/MRV.DAT", "[Gamblers]\r\n" + gamblers + "[CurrentGambler]\r\nCurrentGambler=" + current + "\r\n");
    }
    void WritePlayer(const std::string& name, const std::string& keys) {
        app.Write("Data/" + name + ".GAM", "[Gambler]\r\nName=" + name + "\r\n" + keys);
    }
    void BindCurrent(const std::string& name) {
        gamblerFile.emplace();
        gamblerFile->Init((app.Path() / "Data" / (name + ".GAM")).string());
    }

    // Runs an action on the next modal dialog once it is shown (a dialog opened by
    // exec() blocks the test until something closes it).
    static void WhenModal(std::function<void(QWidget&)> action) {
        QTimer::singleShot(0, [action] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                action(*modal);
                return;
            }
            WhenModal(action);
        });
    }

    // Saves a picture of a window when FELTWISE_RENDER_DIR names a folder, to look at.
    static void SavePicture(QWidget& window, const char* name) {
        const QByteArray folder = qgetenv("FELTWISE_RENDER_DIR");
        if (!folder.isEmpty()) window.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    }
};

}  // namespace fw::test
