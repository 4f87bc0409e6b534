#pragma once
#include <QColor>
#include <QWidget>

namespace fw {

class DeckStatusBar;
class ShadowLabel;

// The status panel in the felt's top right corner: the status line, the wins,
// count, balance, training and player lines, and the deck-status bar.
class StatusPanel : public QWidget {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent = nullptr);

    ShadowLabel* status() const { return m_status; }
    ShadowLabel* wins() const { return m_wins; }
    ShadowLabel* currentCount() const { return m_count; }
    ShadowLabel* balance() const { return m_balance; }
    ShadowLabel* trainingMode() const { return m_training; }
    ShadowLabel* gambler() const { return m_gambler; }
    ShadowLabel* decks() const { return m_decks; }
    DeckStatusBar* deckStatus() const { return m_deckStatus; }

    // The colour of every text of the panel (the grey copies keep theirs).
    void setTextColour(const QColor& colour);

signals:
    void currentCountClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ShadowLabel* addRow(const QString& captionName, const QString& caption, const QString& valueName,
                        const QString& value, int top);

    ShadowLabel* m_status;
    ShadowLabel* m_wins;
    ShadowLabel* m_count;
    ShadowLabel* m_balance;
    ShadowLabel* m_training;
    ShadowLabel* m_gambler;
    ShadowLabel* m_decks;
    DeckStatusBar* m_deckStatus;
};

}  // namespace fw
