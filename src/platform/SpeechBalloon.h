#pragma once
#include <QPainterPath>
#include <QString>
#include <QWidget>

namespace fw {

// The balloon over the character: sized for the whole sentence, it shows the words
// as they are said.
class SpeechBalloon : public QWidget {
    Q_OBJECT
public:
    SpeechBalloon();

    // A new sentence, none of it said yet; the balloon stands over (or under) the figure.
    void Present(const QString& sentence, const QRect& figure);
    // The first count characters have been said.
    void Reveal(int count);
    void Follow(const QRect& figure);
    QString ShownText() const { return sentence_.left(shown_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextArea() const;
    // The rounded body with its tail towards the figure; also the window's shape.
    QPainterPath Outline() const;
    bool tailDown_ = true;
    QString sentence_;
    int shown_ = 0;
};

}  // namespace fw
