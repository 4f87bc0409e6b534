#pragma once
#include <QEventLoop>
#include <QObject>

namespace fw {

// A nested event loop for the program's own waits: painting, timers and
// animations go on, while the user's mouse, keys and window closing are dropped
// (not deferred) until the loop ends. Blocks in the event dispatcher, so it
// costs no processor time.
class InputBlockingLoop : public QObject {
    Q_OBJECT
public:
    explicit InputBlockingLoop(QObject* parent = nullptr);

    // Runs until quit() is called.
    void exec();
    void quit();

    // Whether an event is the user's input that a wait must drop.
    static bool IsUserInput(const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEventLoop m_loop;
    bool m_quitRequested = false;
};

}  // namespace fw
