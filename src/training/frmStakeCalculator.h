#pragma once
#include <QDialog>
#include <array>

#include "training/StakeCalculator.h"

class QLineEdit;

namespace fw {

class Guide;
class HelpImage;
class Prompts;
class ShadowLabel;

// The trip stake calculator dialog: five boxes, the two results, "C&alculate" and
// "&Close". Reads and writes no settings. Show it modally with exec().
class frmStakeCalculator : public QDialog {
    Q_OBJECT
public:
    frmStakeCalculator(QWidget* parent, Prompts& prompts, Guide& guide, const Locale& locale);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* AddBox(StakeCalculator::Box box, const char* name, const char* caption, int maxLength,
                      const char* toolTip, bool decimals, int top);
    QLineEdit* BoxOf(StakeCalculator::Box box) const { return boxes_.at(static_cast<std::size_t>(box)); }
    StakeCalculator::Inputs Inputs() const;
    void OnCalculate();
    void OnHelp();
    bool CharacterBusy() const;

    Prompts& prompts_;
    Guide& guide_;
    const Locale& locale_;
    std::array<QLineEdit*, 5> boxes_{};
    ShadowLabel* lblRuin_ = nullptr;
    ShadowLabel* lblStake_ = nullptr;
    HelpImage* imgHelp_ = nullptr;
};

}  // namespace fw
