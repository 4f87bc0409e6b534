#pragma once
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/Character.h"
#include "platform/CharacterPainter.h"
#include "platform/EspeakVoice.h"

class QAction;
class QMenu;
class QPixmap;
class QSvgRenderer;

namespace fw {

struct CharacterLook;
class SpeechBalloon;
class VoiceOutput;

// A character on the desktop: a frameless, see-through window holding the animated
// figure, with a speech balloon above it. Requests queue and play one after another;
// nothing runs (no timer) while it is hidden or standing still.
class QtCharacter : public QWidget, public Character {
    Q_OBJECT
public:
    struct Options {
        // Multiplies every animation's length; 0 plays each at once (tests).
        double timeScale = 1.0;
    };

    // art: the parsed picture of the body; voice: where speech is heard (nullptr: the
    // balloon alone, for a reading time).
    QtCharacter(const CharacterLook& look, std::unique_ptr<QSvgRenderer> art, VoiceOutput* voice, Options options);
    ~QtCharacter() override;

    void MoveTo(int left, int top) override;
    int Width() const override;
    int Height() const override;
    void Show() override;
    void Play(const std::string& animation) override;
    void GlideTo(int left, int top) override;
    void GestureAt(int x, int y) override;
    void Speak(const std::string& text) override;
    void Hide() override;
    void Stop() override;
    bool Visible() const override;
    void WaitUntilHidden() override;

    // The right-click menu's "Hide".
    QAction* HideAction() const { return hideAction_; }
    SpeechBalloon& Balloon() const { return *balloon_; }
    // Requests still to play, the one playing included.
    std::size_t PendingRequests() const { return queue_.size() + (running_ ? 1 : 0); }
    bool Animating() const { return frames_.isActive(); }
    CharacterAction CurrentAction() const { return frame_.action; }

signals:
    void hidden();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class Kind { Show, Hide, Play, Glide, Gesture, Speak };
    struct Request {
        Kind kind;
        std::string text;
        QPoint point;
    };

    void Enqueue(Request request);
    void RunNext();
    void Begin(const Request& request);
    void BeginAction(CharacterAction action, int durationMs);
    void BeginGlide(QPoint to);
    void BeginSpeech(const std::string& text);
    void Finish();
    void OnFrame();
    void AfterMs(int ms);
    int Scaled(int ms) const;
    std::string PickAlternative(const std::string& text) const;
    void SetShown(bool shown);
    void EndSpeech();
    const QPixmap& Art();
    // Draws the current frame and shapes the window to it.
    void Redraw();

    const CharacterLook& look_;
    std::unique_ptr<QSvgRenderer> art_;
    // The art drawn once, on the first paint, at the screen's pixel ratio.
    QPixmap artPixmap_;
    // The figure as it stands now; its outline is the window's shape.
    QImage frameImage_;
    VoiceOutput* voice_;
    Options options_;
    std::unique_ptr<SpeechBalloon> balloon_;
    QMenu* menu_;
    QAction* hideAction_;

    std::deque<Request> queue_;
    int pendingShows_ = 0;
    bool running_ = false;
    bool shown_ = false;
    bool runScheduled_ = false;
    QTimer step_;
    QTimer frames_;
    QElapsedTimer clock_;
    CharacterFrame frame_;

    QPoint glideFrom_;
    QPoint glideTo_;
    int glideMs_ = 0;

    std::vector<WordMark> words_;
    int speechMs_ = 0;
    bool voicePlaying_ = false;
    int speechToken_ = 0;
};

}  // namespace fw
