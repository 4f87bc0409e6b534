#pragma once
#include <QWidget>

namespace fw {

// The cut card on the felt (shpCutCard): a red card-sized rounded rectangle that shows
// when the shoe has reached its shuffle point. Clicks fall through to the felt.
class CutCardShape : public QWidget {
    Q_OBJECT
public:
    explicit CutCardShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace fw
