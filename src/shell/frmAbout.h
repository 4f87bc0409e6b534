#pragma once
#include <QDialog>
#include <functional>
#include <optional>
#include <string>

namespace fw {

class MessageBoxes;

// The About box: title, version and the way to the system information.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    // systemInformation: the text to show, or none when it cannot be had.
    frmAbout(const std::string& appTitle, MessageBoxes& boxes,
             std::function<std::optional<std::string>()> systemInformation, QWidget* owner);

private:
    void ShowSystemInformation();

    MessageBoxes& boxes_;
    std::function<std::optional<std::string>()> systemInformation_;
};

}  // namespace fw
