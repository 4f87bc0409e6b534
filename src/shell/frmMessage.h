#pragma once
#include <QDialog>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;

namespace fw {

// The message box: a picture, the message, "Don't Show This Message Again." and OK.
// Accepted means OK was clicked; closing it any other way rejects it.
class frmMessage : public QDialog {
    Q_OBJECT
public:
    explicit frmMessage(QWidget* owner = nullptr);

    void SetMessage(const QString& text);
    void SetDontShowEnabled(bool enabled);
    bool DontShowChecked() const;

    // Which notice the check box switches off (0: none).
    std::int16_t MessageID() const { return messageId_; }
    void SetMessageID(std::int16_t id) { messageId_ = id; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* lblMessage_;
    QCheckBox* chkDontShow_;
    QPushButton* cmdOK_;
    std::int16_t messageId_ = 0;
};

}  // namespace fw
