/*
 * Declares the adapter that carries the round's TableView calls onto the table widget's labels,
 * shoe displays, side-bet panels and felt. It also acts as the FeltSurface that its own
 * FeltPainter draws onto once bindRepaint has run.
 */
#pragma once
#include <QColor>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/TableView.h"
#include "table/FeltSurface.h"

namespace fw {

class CardImages;
class FeltPainter;
class TableWidget;
struct TableCardsContext;

// The TableView port on the table widget: the labels, the shoe's displays, the
// side-bet areas and the felt.
class QtTableView : public TableView, public FeltSurface {
public:
    explicit QtTableView(TableWidget& table);
    ~QtTableView() override;

    // Colour numbers are &HBBGGRR.
    static QColor ColourOf(std::uint32_t colour);

    // Sets the painter, the card context and the predicate that decides whether the hand arrow is
    // drawn. Until this is called, Repaint only clears the felt.
    void bindRepaint(CardImages& images, TableCardsContext& table, std::function<bool()> arrowShown);

    void ShowStatus(const std::string& text) override;
    void SetTrainingModeAlert(bool alert) override;
    void ShowWins(const std::string& text) override;
    void ShowCurrentBalance(const std::string& text) override;
    void ShowBet(const std::string& text) override;
    void ShowGambler(const std::string& text) override;
    void ShowDecks(const std::string& text) override;
    void ShowTrainingMode(const std::string& text) override;
    void ShowCurrentCount(const std::string& text) override;
    void ShowHandTotal(const std::string& text) override;
    void SetHandTotalVisible(bool visible) override;
    void SetTextColor(DisplayArea area, std::uint32_t colour) override;

    void SetCutCardVisible(bool visible) override;
    void ShowDeckStatus(int percentLeft, const std::string& caption) override;
    int DeckStatusBarWidth() const override;
    void SetShufflePointMarker(int x) override;
    void SetShufflePointMarkerVisible(bool visible) override;

    void SetSideBetAreaVisible(SideBetArea area, bool visible) override;
    void BringSideBetAreaToFront(SideBetArea area) override;

    void ClearFelt() override;
    void ClearChipArea() override;
    void Repaint() override;

    void DrawArrow(int x, int y) override;
    void DrawHandArrow(int cardX, int cardY) override;

private:
    TableWidget& table_;
    // Created by bindRepaint and owned here; null before that.
    std::unique_ptr<FeltPainter> painter_;
    // Not owned; null until bindRepaint.
    TableCardsContext* cards_ = nullptr;
    // May be empty, which Repaint reads as no arrow.
    std::function<bool()> arrowShown_;
};

}  // namespace fw
