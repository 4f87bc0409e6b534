#pragma once
#include <QWidget>
#include <functional>

#include "core/TableView.h"

namespace fw {

class ResultLamp;
class ShadowLabel;
class TableGestures;

// A side-bet area on the felt: Super Sevens (picS7) with its bet box, or
// Over/Under 13 (PicOU) with its over and under boxes and the mark lblOU_X; each
// with its amount label and its "Winner!" and "Lost" labels.
class SideBetPanel : public QWidget {
    Q_OBJECT
public:
    SideBetPanel(SideBetArea area, QWidget* parent = nullptr);

    SideBetArea area() const { return m_area; }
    void setGestures(TableGestures* gestures) { m_gestures = gestures; }

    ShadowLabel* amount() const { return m_amount; }
    ResultLamp* winner() const { return m_winner; }
    ResultLamp* lost() const { return m_lost; }
    // The Over/Under mark (none on the Super Sevens area).
    ShadowLabel* mark() const { return m_mark; }

    // Moves the mark onto a box (1 over, 2 under) and shows or hides it.
    void showMark(int choice, bool visible);
    int markChoice() const { return m_markChoice; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void paintSuperSevens(QPainter& p);
    void paintOverUnder(QPainter& p);
    bool pointerIsHand(const QPoint& at) const;

    SideBetArea m_area;
    TableGestures* m_gestures = nullptr;
    ShadowLabel* m_amount;
    ResultLamp* m_winner;
    ResultLamp* m_lost;
    ShadowLabel* m_mark = nullptr;
    int m_markChoice = 2;
};

}  // namespace fw
