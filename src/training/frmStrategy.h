#pragma once
#include <QDialog>
#include <array>

#include "training/StrategyEditor.h"

class QLabel;

namespace fw {

class HelpImage;
class ShadowLabel;

// The basic-strategy editor: the player paints the hard, soft and pairs tables cell by
// cell (left click forward, any other button back), opens and saves strategy files, and
// starts ("&Use") or stops ("S&top Using") training. Show it modally with exec(); the
// table it edits is the program's own, so an edited cell counts at once.
class frmStrategy : public QDialog {
    Q_OBJECT
public:
    frmStrategy(QWidget* parent, TrainingContext& context, StrategyTable& table);

    StrategyEditor& Editor() { return editor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildTable(QWidget& picTable);
    void BuildLegend(QWidget& picTable);
    void BuildButtons();
    void ShowTable(StrategyKind kind, const char* label);
    void SetTable();
    void ColourCell(QLabel& cell, const std::string& caption);
    void ShowNameLine();
    void OnComputed();
    void OnLoad();
    void OnSave();
    void OnUse();
    void OnDontUse();
    void OnHelp();
    bool CharacterBusy() const { return context_.guide.CharacterBusy(); }

    TrainingContext& context_;
    StrategyEditor editor_;
    QWidget* picTable_ = nullptr;
    ShadowLabel* lblTitle_ = nullptr;
    ShadowLabel* lblStrategyName_ = nullptr;
    std::array<QLabel*, StrategyTable::kCells> lblChoice_{};
    std::array<ShadowLabel*, StrategyTable::kRows> lblHand_{};
    HelpImage* imgHelp_ = nullptr;
};

}  // namespace fw
