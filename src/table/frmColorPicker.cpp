/*
 * A modal dialog showing a grid of bordered swatches whose colours come from ColorSwatches. A left
 * click released on a swatch stores that colour and accepts the dialog. Pick builds the dialog on
 * the stack, runs it and returns Color(), which still holds the starting colour if the dialog was
 * closed another way.
 */
#include "table/frmColorPicker.h"

#include <QMouseEvent>
#include <QPainter>

#include "table/ColorSwatches.h"
#include "table/QtTableView.h"

namespace fw {

namespace {
// Swatches are 20 pixels on a 25-pixel pitch, leaving 5-pixel gaps, and the grid starts 8 pixels
// in. Column 3 lies at x = 8 + 75 = 83.
constexpr int kSwatch = 20;
constexpr int kPitch = 25;
constexpr int kMargin = 8;

// One bordered swatch; a left click chooses it.
class Swatch : public QWidget {
public:
    Swatch(int element, std::uint32_t colour, std::function<void(std::uint32_t)> chosen, QWidget* parent)
        : QWidget(parent), m_colour(colour), m_chosen(std::move(chosen)) {
        setObjectName(QStringLiteral("lblColor(%1)").arg(element));
        setCursor(Qt::PointingHandCursor);
        setFixedSize(kSwatch, kSwatch);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The stored number goes through QtTableView::ColourOf to become a QColor.
        p.fillRect(rect(), QtTableView::ColourOf(m_colour));
        p.setPen(QColor(0x40, 0x40, 0x40));
        // Pulling in the bottom-right corner by one keeps the 1-pixel border inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A release counts only if the pointer is still inside, so dragging off the swatch cancels
        // the choice.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) m_chosen(m_colour);
    }

private:
    std::uint32_t m_colour;
    std::function<void(std::uint32_t)> m_chosen;
};
}  // namespace

frmColorPicker::frmColorPicker(std::uint32_t current, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_color(current) {
    setObjectName(QStringLiteral("frmColorPicker"));
    setWindowTitle(QStringLiteral("Choose a Color"));
    setFixedSize(211, 157);
    for (int row = 0; row < ColorSwatches::kRows; ++row) {
        for (int column = 0; column < ColorSwatches::kColumns; ++column) {
            auto* swatch = new Swatch(ColorSwatches::ElementAt(row, column), ColorSwatches::ColourAt(row, column),
                                      [this](std::uint32_t colour) { choose(colour); }, this);
            swatch->move(kMargin + column * kPitch, kMargin + row * kPitch);
        }
    }
}

void frmColorPicker::choose(std::uint32_t colour) {
    m_color = colour;
    accept();
}

std::uint32_t frmColorPicker::Pick(QWidget* owner, std::uint32_t current) {
    frmColorPicker picker(current, owner);
    // The exec result is not needed: Color() already holds either the choice or the starting
    // colour.
    picker.exec();
    return picker.Color();
}

}  // namespace fw
