#pragma once
#include <QObject>

class QComboBox;

namespace fw {

// The drop-down lists' habit: the down-arrow key opens the list instead of stepping to
// the next entry.
class DropDownOnArrow : public QObject {
    Q_OBJECT
  public:
    static void Install(QComboBox& list);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit DropDownOnArrow(QComboBox& list);
};

}  // namespace fw
