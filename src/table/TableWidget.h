#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "core/TableView.h"
#include "table/BetChipLayout.h"
#include "table/ChipStackLayout.h"

class QPainter;

namespace fw {

class ActionPanel;
class BetChipPile;
class CardCanvas;
class CardImages;
class ChipView;
class CutCardShape;
class QtCardImages;
class QtChipView;
class QtTableView;
class Randomness;
class ShadowLabel;
class SideBetPanel;
class StatusPanel;
class TableActions;
class TableGestures;
struct TableCardsContext;

// The table window's client area: the felt (picFelt) with the status panel, the
// player's chip area, the action buttons, the side-bet areas, the cut card and the
// bet chips laid on it. It offers the TableView and ChipView ports and forwards the
// mouse and the keyboard to the table's gestures.
//
// Everything on it is laid out in design pixels (kWidth x kHeight) and grows with
// the widget, keeping its proportions (see DesignScale); spare room around it shows
// the cloth's edge colour.
class TableWidget : public QWidget {
    Q_OBJECT
public:
    // The felt lies at (5, 2) and is 637 x 437 design pixels.
    static constexpr int kWidth = 642;
    static constexpr int kHeight = 439;
    // The table's size at a scale.
    static QSize SizeAt(double scale);

    explicit TableWidget(Randomness& random, QWidget* parent = nullptr);
    ~TableWidget() override;

    // The ports the round engine and the shoe talk through.
    TableView& tableView();
    ChipView& chipView();

    // What the gestures read and call; until it is set the table ignores the mouse
    // and the keys.
    void setActions(TableActions* actions);
    // What Repaint redraws from: the cards on the table, drawn through the card
    // layer, and whether the current-hand arrow shows.
    void bindRepaint(CardImages& images, TableCardsContext& table, std::function<bool()> arrowShown);
    // Hands the felt and the chip area to the card layer as its table surfaces.
    void registerSurfaces(QtCardImages& images);

    CardCanvas* felt() const { return m_felt; }
    CardCanvas* chipArea() const { return m_chipArea; }
    StatusPanel* statusPanel() const { return m_status; }
    ActionPanel* actionPanel() const { return m_action; }
    SideBetPanel* sideBetPanel(SideBetArea area) const;
    CutCardShape* cutCard() const { return m_cutCard; }
    ShadowLabel* currentBet() const { return m_currentBet; }
    ShadowLabel* handTotal() const { return m_handTotal; }
    BetChipPile* pile(BetSpot spot, std::int16_t denomination) const;
    TableGestures* gestures() const { return m_gestures.get(); }
    const ChipStackLayout& stacks() const { return m_stacks; }
    ChipStackLayout& stacks() { return m_stacks; }

    // The text colour of the status panel as last applied (StatusTextColor).
    QColor statusTextColour() const;
    // The factor from design pixels to the widget's pixels (1 at the design size).
    double scale() const;
    // Where the insurance chips lie, in the widget's pixels; boxes shown over the table
    // keep clear of it.
    QRect insuranceArea() const;

signals:
    // A click on the current-count label.
    void currentCountClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildFelt();
    void buildChipArea();
    void buildPiles();
    bool feltEvent(QEvent* event);
    bool chipAreaEvent(QEvent* event);
    void setFeltPictures(double factor);
    void makeClothEdges(const QImage& picture);
    void paintClothBeyondTheFelt(QPainter& p);

    CardCanvas* m_felt = nullptr;
    CardCanvas* m_chipArea = nullptr;
    StatusPanel* m_status = nullptr;
    ActionPanel* m_action = nullptr;
    SideBetPanel* m_sevens = nullptr;
    SideBetPanel* m_overUnder = nullptr;
    CutCardShape* m_cutCard = nullptr;
    ShadowLabel* m_currentBet = nullptr;
    ShadowLabel* m_handTotal = nullptr;
    std::map<std::pair<BetSpot, std::int16_t>, BetChipPile*> m_piles;

    ChipStackLayout m_stacks;
    std::unique_ptr<TableGestures> m_gestures;
    std::unique_ptr<QtTableView> m_tableView;
    std::unique_ptr<QtChipView> m_chipView;
    // The felt picture's left, right, top and bottom edges, smoothed.
    std::array<QImage, 4> m_clothEdges;
    QPoint m_offset;
    bool m_laidOut = false;
};

}  // namespace fw
