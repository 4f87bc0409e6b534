/*
 * Runs a desktop character window that plays queued requests one at a time. Each public request
 * goes into a queue; a zero-delay timer starts RunNext once the caller returns, and Begin
 * dispatches the request, arming either the step timer or a voice completion callback that ends in
 * Finish, which resets the figure to idle and starts the next request. While an action runs, the
 * frame timer calls OnFrame every 100 ms to move a glide and reveal spoken words, and Redraw
 * paints the pose into an image that also shapes the window. pendingShows_ counts queued Shows, so
 * Visible() and the hidden signal treat a character about to appear as visible. speechToken_ makes
 * completion callbacks from earlier speech stale.
 */
#include "platform/QtCharacter.h"

#include <QAction>
#include <QBitmap>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QMenu>
#include <QPainter>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "core/VoiceOutput.h"
#include "platform/CharacterLook.h"
#include "platform/SpeechBalloon.h"

namespace fw {

namespace {
// Ten frames a second; the mouth opens on every other frame.
constexpr int kFrameMs = 100;
constexpr int kShowMs = 250;
constexpr int kGestureMs = 1000;
// A 300-pixel glide takes 500 ms; 60 pixels would take 100 ms and is raised to 300, while 1200
// pixels would take 2000 ms and is cut to 1600.
constexpr double kGlidePixelsPerMs = 0.6;
constexpr int kShortestGlideMs = 300;
constexpr int kLongestGlideMs = 1600;
// Without a voice the balloon stays up as long as a reader needs.
constexpr int kReadingBaseMs = 600;
// A 20-character sentence stays up 600 + 55 * 20 = 1700 ms before scaling.
constexpr int kReadingMsPerChar = 55;

// A word's mark takes in the punctuation that follows it.
std::vector<WordMark> WithPunctuation(std::vector<WordMark> words, const QString& sentence) {
    // In "Hi, you" the word ending at 2 is stretched to 3, so the comma appears with it.
    for (WordMark& word : words)
        while (word.endChar < sentence.size() && !sentence.at(word.endChar).isSpace()) ++word.endChar;
    return words;
}

// One mark at each space and at the end, its time proportional to its character position: "Hi you"
// over 1700 ms gives character 2 at 566 ms and character 6 at 1700 ms. The 64-bit product keeps
// long durations from overflowing; an empty sentence yields one mark at 0.
std::vector<WordMark> EvenlySpread(const QString& sentence, int durationMs) {
    std::vector<WordMark> words;
    const int length = static_cast<int>(sentence.size());
    for (int i = 0; i <= length; ++i) {
        if (i == length || sentence.at(i).isSpace())
            words.push_back({i, length == 0 ? 0 : static_cast<int>(static_cast<long long>(durationMs) * i / length)});
    }
    return words;
}
}  // namespace

QtCharacter::QtCharacter(const CharacterLook& look, std::unique_ptr<QSvgRenderer> art, VoiceOutput* voice,
                         Options options)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      look_(look),
      art_(std::move(art)),
      voice_(voice),
      options_(options),
      balloon_(std::make_unique<SpeechBalloon>()),
      menu_(new QMenu(this)),
      hideAction_(menu_->addAction("Hide")) {
    setObjectName("Character");
    setAccessibleName(look.name);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(CharacterLook::kSize, CharacterLook::kSize);
    hideAction_->setObjectName("mnuCharacterHide");
    connect(hideAction_, &QAction::triggered, this, [this] { Stop(); });
    step_.setSingleShot(true);
    connect(&step_, &QTimer::timeout, this, &QtCharacter::Finish);
    frames_.setInterval(kFrameMs);
    connect(&frames_, &QTimer::timeout, this, &QtCharacter::OnFrame);
}

QtCharacter::~QtCharacter() {
    // Makes any pending voice completion stale and stops a voice still playing.
    ++speechToken_;
    if (voicePlaying_ && voice_) voice_->StopVoice();
}

void QtCharacter::MoveTo(int left, int top) {
    move(left, top);
    // The balloon is kept against the window's new frame.
    if (balloon_->isVisible()) balloon_->Follow(frameGeometry());
}

int QtCharacter::Width() const { return CharacterLook::kSize; }
int QtCharacter::Height() const { return CharacterLook::kSize; }

void QtCharacter::Show() { Enqueue({Kind::Show, {}, {}}); }
void QtCharacter::Play(const std::string& animation) { Enqueue({Kind::Play, animation, {}}); }
void QtCharacter::GlideTo(int left, int top) { Enqueue({Kind::Glide, {}, {left, top}}); }
void QtCharacter::GestureAt(int x, int y) { Enqueue({Kind::Gesture, {}, {x, y}}); }
void QtCharacter::Speak(const std::string& text) { Enqueue({Kind::Speak, text, {}}); }
void QtCharacter::Hide() { Enqueue({Kind::Hide, {}, {}}); }

// Counting queued Shows makes the character visible right after Show() returns, before the request
// has played.
bool QtCharacter::Visible() const { return shown_ || pendingShows_ > 0; }

void QtCharacter::WaitUntilHidden() {
    // Otherwise a nested loop runs until SetShown(false) emits hidden with no Show still queued.
    if (!Visible()) return;
    QEventLoop loop;
    connect(this, &QtCharacter::hidden, &loop, &QEventLoop::quit);
    loop.exec();
}

void QtCharacter::Stop() {
    // Discards every queued request and hides at once, whatever is playing.
    queue_.clear();
    pendingShows_ = 0;
    step_.stop();
    EndSpeech();
    running_ = false;
    SetShown(false);
}

void QtCharacter::Enqueue(Request request) {
    if (request.kind == Kind::Show) ++pendingShows_;
    queue_.push_back(std::move(request));
    // The caller queues a whole conversation before anything plays.
    if (!running_ && !runScheduled_) {
        runScheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            runScheduled_ = false;
            if (!running_) RunNext();
        });
    }
}

void QtCharacter::RunNext() {
    // Requests that end inside Begin (a Hide, or any action of a hidden character) leave running_
    // false, so several are drained in one pass; otherwise the loop waits for Finish.
    while (!running_ && !queue_.empty()) {
        const Request request = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        Begin(request);
    }
}

void QtCharacter::Begin(const Request& request) {
    // The balloon survives only through a Speak; any other request takes it down.
    if (request.kind != Kind::Speak) balloon_->hide();
    switch (request.kind) {
        case Kind::Show:
            --pendingShows_;
            SetShown(true);
            BeginAction(CharacterAction::Idle, kShowMs);
            return;
        case Kind::Hide:
            SetShown(false);
            running_ = false;
            return;
        case Kind::Play: {
            const AnimationPlan plan = AnimationPlan::ForName(request.text);
            BeginAction(plan.action, plan.durationMs);
            return;
        }
        case Kind::Glide: BeginGlide(request.point); return;
        case Kind::Gesture:
            // Stored relative to the window: a gesture at (500, 300) with the window at (400, 200)
            // points at (100, 100).
            frame_.pointAt = QPointF(request.point - pos());
            BeginAction(CharacterAction::Pointing, kGestureMs);
            return;
        case Kind::Speak: BeginSpeech(request.text); return;
    }
}

// A hidden character performs nothing: its requests end at once.
void QtCharacter::BeginAction(CharacterAction action, int durationMs) {
    if (!shown_) {
        running_ = false;
        return;
    }
    frame_.action = action;
    frame_.frame = 0;
    frame_.mouthOpen = false;
    clock_.start();
    frames_.start();
    Redraw();
    AfterMs(Scaled(durationMs));
}

void QtCharacter::BeginGlide(QPoint to) {
    glideFrom_ = pos();
    glideTo_ = to;
    const double distance = std::hypot(to.x() - glideFrom_.x(), to.y() - glideFrom_.y());
    // Scaling is applied after the clamp, so a timeScale of 0 gives 0 ms and the glide becomes a
    // jump.
    glideMs_ = Scaled(std::clamp(static_cast<int>(distance / kGlidePixelsPerMs), kShortestGlideMs, kLongestGlideMs));
    // A jump leaves glideMs_ at 0 so OnFrame does not interpolate; BeginAction still runs so the
    // request ends as usual.
    if (!shown_ || glideMs_ == 0) {
        MoveTo(to.x(), to.y());
        glideMs_ = 0;
    }
    BeginAction(CharacterAction::Moving, glideMs_);
}

void QtCharacter::BeginSpeech(const std::string& text) {
    if (!shown_) {
        running_ = false;
        return;
    }
    // The text may list alternatives separated by '|'; one is chosen for this utterance.
    const std::string said = PickAlternative(text);
    const QString sentence = QString::fromStdString(said);
    balloon_->Present(sentence, frameGeometry());
    balloon_->show();
    frame_.action = CharacterAction::Speaking;
    frame_.frame = 0;
    Utterance utterance;
    if (voice_) utterance = EspeakVoice::Synthesize(said, look_.voice);
    const int token = ++speechToken_;
    clock_.start();
    // With no voice, synthesis is skipped and samples stay empty, so voice_ is never used. When
    // the voice starts, its callback calls Finish; otherwise the step timer ends the speech after
    // a reading time.
    voicePlaying_ = !utterance.samples.empty() &&
                    voice_->StartVoice(std::move(utterance.samples), utterance.sampleRate, [this, token] {
                        if (token != speechToken_) return;
                        voicePlaying_ = false;
                        Finish();
                    });
    if (voicePlaying_) {
        speechMs_ = utterance.DurationMs();
        words_ = WithPunctuation(std::move(utterance.words), sentence);
    } else {
        speechMs_ = Scaled(kReadingBaseMs + kReadingMsPerChar * static_cast<int>(sentence.size()));
        words_ = EvenlySpread(sentence, speechMs_);
        AfterMs(speechMs_);
    }
    frames_.start();
    // Called at once so the first words appear without waiting a frame.
    OnFrame();
}

void QtCharacter::EndSpeech() {
    ++speechToken_;
    if (voicePlaying_ && voice_) voice_->StopVoice();
    voicePlaying_ = false;
    words_.clear();
}

void QtCharacter::Finish() {
    // Finish can be reached from the step timer, from the voice callback or after Stop; once
    // nothing is running it does nothing.
    if (!running_) return;
    step_.stop();
    if (frame_.action == CharacterAction::Speaking) {
        // A count past the text's length reveals all of it.
        balloon_->Reveal(static_cast<int>(balloon_->ShownText().size() + 100000));
        words_.clear();
    }
    // Puts a glide exactly on its target even if the last frame fell short.
    if (glideMs_ > 0 || frame_.action == CharacterAction::Moving) {
        MoveTo(glideTo_.x(), glideTo_.y());
        glideMs_ = 0;
    }
    frames_.stop();
    frame_.action = CharacterAction::Idle;
    frame_.mouthOpen = false;
    Redraw();
    running_ = false;
    RunNext();
}

void QtCharacter::OnFrame() {
    ++frame_.frame;
    const qint64 elapsed = clock_.elapsed();
    if (frame_.action == CharacterAction::Moving && glideMs_ > 0) {
        // Linear in time: from x 100 to 400 over 500 ms, at 250 ms x is 250.
        const double t = std::min(1.0, static_cast<double>(elapsed) / glideMs_);
        MoveTo(static_cast<int>(std::lround(glideFrom_.x() + (glideTo_.x() - glideFrom_.x()) * t)),
               static_cast<int>(std::lround(glideFrom_.y() + (glideTo_.y() - glideFrom_.y()) * t)));
    }
    if (frame_.action == CharacterAction::Speaking) {
        int said = 0;
        for (const WordMark& word : words_)
            if (word.atMs <= elapsed) said = std::max(said, word.endChar);
        balloon_->Reveal(said);
        // The mouth closes once the speech's length has passed, even while a voice may still be
        // finishing.
        frame_.mouthOpen = elapsed < speechMs_ && frame_.frame % 2 == 1;
    }
    Redraw();
}

// Negative durations become 0, so the step still fires on the next event loop pass.
void QtCharacter::AfterMs(int ms) { step_.start(std::max(0, ms)); }

// At timeScale 0.5, 1000 ms becomes 500.
int QtCharacter::Scaled(int ms) const { return static_cast<int>(std::lround(ms * options_.timeScale)); }

std::string QtCharacter::PickAlternative(const std::string& text) const {
    std::vector<std::string> alternatives;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        alternatives.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // "a|b|c" gives three equally likely picks; text without '|' is returned as is; "a|" may give
    // an empty string.
    return alternatives[QRandomGenerator::global()->bounded(static_cast<int>(alternatives.size()))];
}

void QtCharacter::SetShown(bool shown) {
    // No change: already shown, or already hidden with the window closed; a repeated hide still
    // emits hidden so waiting callers are released.
    if (shown == shown_ && (shown || !isVisible())) {
        if (!shown && pendingShows_ == 0) emit hidden();
        return;
    }
    shown_ = shown;
    if (shown) {
        Redraw();
        show();
        raise();
    } else {
        frames_.stop();
        balloon_->hide();
        hide();
        if (pendingShows_ == 0) emit hidden();
    }
}

const QPixmap& QtCharacter::Art() {
    const qreal ratio = devicePixelRatioF();
    // Rendered again only when the pixel ratio changes, such as on a move to another screen.
    if (artPixmap_.isNull() || artPixmap_.devicePixelRatio() != ratio) {
        const int side = static_cast<int>(std::lround(CharacterLook::kSize * ratio));
        artPixmap_ = QPixmap(side, side);
        artPixmap_.fill(Qt::transparent);
        QPainter painter(&artPixmap_);
        art_->render(&painter, QRectF(0, 0, side, side));
        artPixmap_.setDevicePixelRatio(ratio);
    }
    return artPixmap_;
}

// Without a compositing window manager a see-through window shows black where it is
// clear, so the window also takes the figure's outline as its shape.
void QtCharacter::Redraw() {
    if (!shown_) return;
    const qreal ratio = devicePixelRatioF();
    const int side = static_cast<int>(std::lround(CharacterLook::kSize * ratio));
    // Reallocated only when the side in device pixels changes.
    if (frameImage_.width() != side) frameImage_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    frameImage_.setDevicePixelRatio(ratio);
    frameImage_.fill(Qt::transparent);
    {
        QPainter painter(&frameImage_);
        CharacterPainter::Paint(painter, Art(), look_, frame_);
    }
    // Built anew each frame because the outline follows the pose; giving the bitmap the ratio
    // keeps the mask in logical coordinates.
    QBitmap shape = QBitmap::fromImage(frameImage_.createAlphaMask(Qt::ThresholdAlphaDither));
    shape.setDevicePixelRatio(ratio);
    setMask(shape);
    update();
}

void QtCharacter::paintEvent(QPaintEvent*) {
    // Before the first Redraw the image is still null.
    if (frameImage_.isNull()) Redraw();
    QPainter painter(this);
    painter.drawImage(0, 0, frameImage_);
}

void QtCharacter::contextMenuEvent(QContextMenuEvent* event) { menu_->popup(event->globalPos()); }

}  // namespace fw
