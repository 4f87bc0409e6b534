#pragma once
#include <QDialog>
#include <functional>
#include <span>
#include <string>

namespace fw {

class Guide;

// A modal editor the character can explain: while the character is busy its buttons
// ignore clicks and Esc stops and hides the character instead of closing the dialog.
class GuidedDialog : public QDialog {
    Q_OBJECT
  public:
    GuidedDialog(QWidget* parent, Guide& guide);

  protected:
    bool CharacterBusy() const;
    // An action that does nothing while the character is busy.
    std::function<void()> UnlessBusy(std::function<void()> action);
    // The character, centred on the dialog, reads the lines; failures are reported
    // under the label.
    void Explain(const std::string& label, std::span<const char* const> lines);
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Guide& guide_;
};

}  // namespace fw
