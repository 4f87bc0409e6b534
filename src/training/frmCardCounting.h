#pragma once
#include <QDialog>
#include <array>
#include <functional>

#include "training/CountingEditor.h"

class QLabel;
class QScrollBar;

namespace fw {

class HelpImage;
class ShadowLabel;

// The counting-system editor: a start count and one count value per card value on
// scroll bars, opening and saving ".SBC" files, and starting ("&Use") or stopping
// ("S&top Using") counting. Show it modally with exec(). restampShoe gives the cards
// of the table's shoe their count values when counting starts.
class frmCardCounting : public QDialog {
    Q_OBJECT
public:
    frmCardCounting(QWidget* parent, TrainingContext& context, CardCount& counting,
                    std::function<void()> restampShoe);

    CountingEditor& Editor() { return editor_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QScrollBar* AddRow(const char* caption, const QString& barName, const QString& valueName, int top, int low,
                       int high, QLabel*& value);
    void ShowValues();
    void OnLoad();
    void OnSave();
    void OnUse();
    void OnDontUse();
    void OnHelp();
    bool CharacterBusy() const { return context_.guide.CharacterBusy(); }

    TrainingContext& context_;
    CountingEditor editor_;
    QScrollBar* hsb2_ = nullptr;
    QLabel* lblStartCount_ = nullptr;
    std::array<QScrollBar*, 11> hsb1_{};
    std::array<QLabel*, 11> lblCount_{};
    ShadowLabel* lblSystem_ = nullptr;
    HelpImage* imgHelp_ = nullptr;
};

}  // namespace fw
