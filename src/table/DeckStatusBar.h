#pragma once
#include <QString>
#include <QWidget>

namespace fw {

// The deck-status bar: how much of the shoe is left, with the shuffle-point marker
// SplitLine (a child line) across it. Coordinates are the bar's inner pixels.
class DeckStatusBar : public QWidget {
    Q_OBJECT
public:
    DeckStatusBar(const QString& objectName, QWidget* parent = nullptr);

    // The drawing area inside the bar's one-pixel frame, in design pixels.
    int innerWidth() const;
    int innerHeight() const;

    // DrawDeckStatus: fills the bar to a percentage and prints a text centred on it.
    void drawStatus(double percent, const QString& text);
    int filledWidth() const { return m_filled; }
    QString text() const { return m_text; }

    void setMarkerX(int x);
    int markerX() const { return m_markerX; }
    void setMarkerVisible(bool visible);
    QWidget* marker() const { return m_marker; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeMarker();

    int m_filled = 0;
    QString m_text;
    int m_markerX = 0;
    QWidget* m_marker;
};

}  // namespace fw
