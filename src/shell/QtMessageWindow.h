#pragma once
#include <QPointer>
#include <QWidget>

#include "shell/MessageWindow.h"

namespace fw {

class frmMessage;

// Shows the message box modally over its owner, one at a time.
class QtMessageWindow : public MessageWindow {
public:
    explicit QtMessageWindow(QWidget* owner = nullptr);
    void SetOwner(QWidget* owner);

    MessageWindowResult ShowModal(const std::string& text, bool dontShowEnabled, std::int16_t messageId) override;
    void Unload() override;

private:
    QPointer<QWidget> owner_;
    QPointer<frmMessage> open_;
};

}  // namespace fw
