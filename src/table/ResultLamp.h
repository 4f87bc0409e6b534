#pragma once
#include <QString>
#include <QWidget>

namespace fw {

// A side-bet result label ("Winner!", "Lost"): red while there is no such result,
// green when the result came.
class ResultLamp : public QWidget {
    Q_OBJECT
public:
    ResultLamp(const QString& objectName, const QString& text, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    bool isLit() const { return m_lit; }
    void setLit(bool lit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    bool m_lit = false;
};

}  // namespace fw
