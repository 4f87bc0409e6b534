#pragma once
#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

class QRadioButton;

namespace fw {

class CharacterGuide;
class Prompts;

// The choice of the animated character, or none (messages in the text box). Only
// "&OK" closes it; the chosen character greets the player.
class frmAgentSelect : public QDialog {
    Q_OBJECT
public:
    // saveChoice: stores AgentChar once chosen (the caller knows whether the options
    // file is open).
    frmAgentSelect(const std::string& appTitle, std::int16_t agentChar, CharacterGuide& guide, Prompts& messages,
                   std::function<void()> saveChoice, QWidget* owner);

    std::int16_t Checked() const;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnOK();

    CharacterGuide& guide_;
    Prompts& messages_;
    std::function<void()> saveChoice_;
    QRadioButton* optAgent_[5] = {};
};

}  // namespace fw
