#pragma once
#include <QPointer>
#include <QWidget>

#include "shell/MessageBoxes.h"

namespace fw {

// Message boxes over an owner window (none: centred on the screen).
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* owner = nullptr);
    void SetOwner(QWidget* owner);

    bool AskYesNo(const std::string& text, const std::string& title) override;
    void Inform(const std::string& text, const std::string& title, PromptIcon icon) override;

private:
    QPointer<QWidget> owner_;
};

}  // namespace fw
