#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace fw {

// A text drawn twice: a dark grey copy one pixel right of and below the text, then
// the text in its colour, which gives the table's texts their raised look. One
// widget, so the copy can never fall out of step with the text.
class ShadowLabel : public QWidget {
    Q_OBJECT
public:
    static const QColor kShadowColour;

    ShadowLabel(const QString& objectName, const QString& text, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    // Long texts break between words onto the next lines of the label's area.
    void setWordWrap(bool wrap);
    // Font size in pixels; Liberation Sans stands in for the layouts' Arial.
    void setFontPixels(int pixels, bool bold = false);

    QSize sizeHint() const override;

signals:
    void clicked(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_text;
    QColor m_colour;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_wordWrap = false;
};

}  // namespace fw
