/*
 * Runs the three scripted character tours over the table. Start refuses while the character is
 * busy or for an index outside 0 to 2, then stops the music and calls Run. Run clears the round,
 * sets TourActive, places the character at the table's centre and plays one script, a fixed
 * sequence of Show, Play, Speak, glide and Hide calls. Scripts hand off to the table or the tour
 * windows only after HideAndWait, so the character is out of sight first. TourActive is cleared
 * after the Guarded call, whether the body finishes or returns early.
 */
#include "shell/GuidedTours.h"

#include "core/Character.h"
#include "core/Convert.h"
#include "core/Guarded.h"
#include "core/Guide.h"
#include "core/TourTable.h"
#include "core/TourWindows.h"
#include "settings/TableSettings.h"
#include "shell/ShellState.h"

namespace fw {

namespace {
// Labels for Guarded, indexed by the tour number, which Start keeps to 0 to 2.
const char* const kTourLabels[] = {"frmMain.WizardTour_GettingStarted", "frmMain.WizardTour_BasicStrategy",
                                   "frmMain.WizardTour_CardCounting"};
// Window positions are kept in twips, fifteen to a pixel; the tours' formulas mix the two.
constexpr double kTwips = 15.0;

int Rounded(double value) { return static_cast<int>(RoundHalfEven(value)); }

// Frame sides in twips: a frame left of 100 pixels gives 1500.
double L(const WindowFrame& f) { return f.left * kTwips; }
double T(const WindowFrame& f) { return f.top * kTwips; }
double W(const WindowFrame& f) { return f.width * kTwips; }
double H(const WindowFrame& f) { return f.height * kTwips; }
}  // namespace

GuidedTours::GuidedTours(Guide& guide, ShellState& state, const TableSettings& settings, TourTable& table,
                         TourWindows& windows, std::function<void()> stopMusic, std::string appTitle)
    : guide_(guide),
      state_(state),
      settings_(settings),
      table_(table),
      windows_(windows),
      stopMusic_(std::move(stopMusic)),
      appTitle_(std::move(appTitle)) {}

// For a frame at 100,50 of 800x600 and a 128x128 character: x = (1500+6000)/15 - 128 = 372 and y =
// (750+4500)/15 - 64 = 286.
GuidedTours::Point GuidedTours::Centre(const WindowFrame& f, int cw, int ch) {
    return {Rounded((L(f) + W(f) / 2) / kTwips - cw), Rounded((T(f) + H(f) / 2) / kTwips - ch / 2.0)};
}

// The character's size in pixels is added to twip values before dividing, so the offset shrinks to
// a fifteenth: left 100 and cw 128 give (1500+128)/15 = 108.53, rounded to 109.
GuidedTours::Point GuidedTours::FileMenu(const WindowFrame& f, int cw, int ch) {
    return {Rounded((L(f) + cw) / kTwips), Rounded((T(f) + ch) / kTwips)};
}

// Horizontally centred on the frame; vertically ch*16 twips, that is ch*16/15 pixels, above the
// bottom edge, so a 128-high character sits about 137 pixels above it.
GuidedTours::Point GuidedTours::Chips(const WindowFrame& f, int cw, int ch) {
    return {Rounded((L(f) + W(f) / 2) / kTwips - cw / 2.0), Rounded((T(f) + H(f) - ch * 16.0) / kTwips)};
}

// 1.8 character widths left of the frame's centre and ch/2.5 above its middle line; with ch 128
// that is 51.2 pixels.
GuidedTours::Point GuidedTours::BetSpot(const WindowFrame& f, int cw, int ch) {
    return {Rounded((L(f) + W(f) / 2) / kTwips - cw * 1.8), Rounded((T(f) + H(f) / 2) / kTwips - ch / 2.5)};
}

// Same height as Chips, but one full width left of centre against half a width there.
GuidedTours::Point GuidedTours::ActionButtons(const WindowFrame& f, int cw, int ch) {
    return {Rounded((L(f) + W(f) / 2) / kTwips - cw), Rounded((T(f) + H(f) - ch * 16.0) / kTwips)};
}

void GuidedTours::Start(int index) {
    // A busy character or an index outside 0 to 2 ends the call silently, before the music is
    // touched.
    if (guide_.CharacterBusy() || index < 0 || index > 2) return;
    if (stopMusic_) stopMusic_();
    Run(index);
}

void GuidedTours::Run(int index) {
    Guarded(kTourLabels[index], [&] {
        // The round is abandoned before the character check, so it is cleared even when no tour
        // follows.
        table_.AbandonRound();
        state_.TourActive = true;
        // No character could be loaded: the player has just been told so.
        Character* character = guide_.CurrentCharacter();
        if (!character) return;
        // The character is placed before the script's first Show, using its own size in pixels.
        const Point centre = Centre(table_.Frame(), character->Width(), character->Height());
        character->MoveTo(centre.x, centre.y);
        // Any index other than the first two runs the card counting tour.
        switch (index) {
            case kGettingStarted: GettingStarted(*character); break;
            case kBasicStrategy: BasicStrategy(*character); break;
            default: CardCounting(*character); break;
        }
        // The tour lasts until its last words: no music or message cuts in before.
        guide_.WaitForWizard();
    });
    state_.TourActive = false;
}

std::string GuidedTours::CancelHint() const {
    return " If you want to cancel my tour at any time, just  right click me and select Hide.";
}

// Every tour opens with the same greeting, which names the tour and how to cancel it.
void GuidedTours::Welcome(Character& guide, const std::string& tourName) {
    guide.Show();
    guide.Play("Greet");
    guide.Speak("Welcome to " + tourName + "." + CancelHint());
    guide.Play("Pleased");
    guide.Speak("Let's get started, shall we...");
}

// WaitForWizard returns only once the character has hidden, so whatever the script does next
// happens with the character out of sight.
void GuidedTours::HideAndWait(Character& guide) {
    guide.Hide();
    guide_.WaitForWizard();
}

// pointDx shifts the gesture target sideways from where the character lands; a negative value such
// as -100 at the File menu points left.
void GuidedTours::GlideAndPoint(Character& guide, Point to, int pointDx) {
    guide.GlideTo(to.x, to.y);
    guide.GestureAt(to.x + pointDx, to.y);
}

void GuidedTours::GettingStarted(Character& guide) {
    // The frame and the size are read once, before the new game, and reused for every later point
    // of this tour.
    const WindowFrame frame = table_.Frame();
    const int cw = guide.Width();
    const int ch = guide.Height();
    Welcome(guide, appTitle_);
    const Point fileMenu = FileMenu(frame, cw, ch);
    GlideAndPoint(guide, fileMenu, -100);
    guide.Speak("To start playing right away, you need to select 'New Game' from the File Menu.  "
                "I'll do that for you now... ");
    HideAndWait(guide);
    // The new game starts while the character is hidden; the character then reappears at the File
    // menu point before gliding on.
    table_.NewGame();
    guide.MoveTo(fileMenu.x, fileMenu.y);
    guide.Show();
    GlideAndPoint(guide, Chips(frame, cw, ch), 200);
    guide.Speak("To adjust your bet, just left click on a stack of chips.  Left clicking will increase your bet "
                "and right clicking will decrease it.  ");
    GlideAndPoint(guide, BetSpot(frame, cw, ch), 200);
    guide.Speak("Now that you've selected a bet, you need to place it on the table.  Left click the red $ sign "
                "to place your bet");
    guide.Speak("If you change your mind you can right click here to remove your bet and readjust it.");
    guide.Play("Explain");
    guide.Speak("Just don't try to remove it while a hand is in play or I'll snap at you!");
    GlideAndPoint(guide, ActionButtons(frame, cw, ch), -200);
    guide.Show();
    guide.Speak("Now you're ready to play.  Click one of the Action Buttons to make your move.");
    guide.Play("Explain");
    guide.Speak("That's all there is to basic play but " + appTitle_ + " can do a lot more.");
    guide.Play("Pleased");
    guide.Speak("I can teach you what move to make in any situation and even help you count cards.  "
                "You'll really learn to stick it to the House!");
    // The extra animations play only for characters 1 and 2; the others go straight to Pleased.
    if (settings_.AgentChar == 1) guide.Play("Congratulate_2");
    if (settings_.AgentChar == 2) guide.Play("Idle2_1");
    guide.Play("Pleased");
    guide.Speak("If you want an introduction to Basic Strategy or Card Counting you should take a tour now.");
    guide.Play("Greet");
    guide.Speak("Hope you have fun!");
    guide.Hide();
}

// The character hides around each window step: the strategy window opens, then a strategy is
// opened, and the window is closed near the end.
void GuidedTours::BasicStrategy(Character& guide) {
    Welcome(guide, "the Basic Strategy Tour");
    guide.Speak("If you want me to teach you how to play, first you have to select a Basic Strategy for me "
                "to follow.");
    guide.Play("Explain");
    guide.Speak("A Basic Strategy defines what move you should make in any given situation.");
    guide.Speak("Let's open a Basic Strategy now.");
    HideAndWait(guide);
    windows_.ShowStrategyWindow();
    guide.Show();
    guide.Speak("Here's where you can open a Basic Strategy. Let's open a strategy and take a look.");
    guide.Speak("Choose a name from the list on the following screen and click the 'OK' Button.");
    HideAndWait(guide);
    // Opened only after the player has been told to pick a name from the list on the next screen.
    windows_.OpenStrategy();
    guide.Show();
    guide.Play("Explain");
    guide.Speak("If you look down the left hand side, you'll see your hand total.  The Dealer's up card is "
                "along the top.");
    guide.Speak("For example, if you have a 17 and the Dealer has a 7, a Basic Strategy might say you should "
                "Stand.  ");
    guide.Speak("If you try to hit this hand, I might pop up and tell you... 'You must Stand on a Hard 17 "
                "with a 7 showing.");
    guide.Speak("You can use many different Basic Strategies tailored to the type of game you want to play.");
    guide.Play("Pleased");
    guide.Speak("You won't actually enter Training Mode until you click the 'Use' Button.");
    guide.Play("Explain");
    guide.Speak("Once you click 'Use', you'll be in training mode and I'll be able to help you throughout "
                "the game.");
    guide.Speak("That's it for your introduction to Basic Strategy, there is much more information available "
                "in Help.");
    HideAndWait(guide);
    windows_.CloseStrategyWindow();
    guide.Show();
    guide.Play("Pleased");
    guide.Speak("If you really want to practice a Basic Strategy, try the Strategy Drill feature.");
    guide.Play("Explain");
    guide.Speak("It allows you to test your decision making without playing out a hand.");
    guide.Play("Pleased");
    guide.Speak("This way you can learn all 540 hand combinations very quickly.");
    guide.Play("Explain");
    guide.Speak("Once you have mastered your Basic Strategy, you can concentrate on Card Counting.");
    guide.Speak("With a combination of Basic Strategy and Card Counting you can gain an advantage over the "
                "House.");
    guide.Play("Pleased");
    guide.Speak("It won't be easy, in fact it's a lot to learn, but with " + appTitle_ +
                " you will become a superb player.");
    guide.Play("Greet");
    guide.Speak("Good luck!");
    guide.Hide();
}

// Same shape as the strategy tour but over the counting window, with no open step between showing
// and closing it.
void GuidedTours::CardCounting(Character& guide) {
    Welcome(guide, "the Card Counting Tour");
    guide.Speak("Card Counting is not as difficult as you may think. You don\u2019t have to have a "
                "photographic memory to count cards.");
    guide.Play("Explain");
    guide.Speak("Basically, you assign a plus value or minus value to each card and then as you see cards "
                "played you add that value to a running total you keep in your head.");
    guide.Speak("When the count in your head is positive, the cards are in your favor.  When the count is "
                "negative, the House has the advantange.");
    guide.Play("Pleased");
    guide.Speak(appTitle_ + " can keep track of the count for you but first you have to select a Counting "
                            "System for me to follow.");
    guide.Play("Explain");
    guide.Speak("Let's open a Counting System now.");
    HideAndWait(guide);
    windows_.ShowCountingWindow();
    guide.Show();
    guide.Speak("Here's where you can open or create a Counting System. ");
    guide.Speak("You can assign a value between -99 and +99 for each card");
    guide.Speak("You can use many different Counting Systems tailored to the type of game you want to play.");
    guide.Play("Pleased");
    guide.Speak("You won't actually enter Counting Mode until you click the 'Use' Button.");
    guide.Play("Explain");
    guide.Speak("Once you click 'Use', you'll be in Counting Mode and the count will appear in the Status "
                "Window.");
    guide.Speak("That's it for your introduction to Card Counting. There is much more information available "
                "in Help.");
    HideAndWait(guide);
    windows_.CloseCountingWindow();
    guide.Show();
    guide.Play("Pleased");
    guide.Speak("If you really want to practice Card Counting, try the Flash Card feature.");
    guide.Play("Explain");
    guide.Speak("It will flip 1 to 4 cards for you to help you practice keeping a count on your own.");
    guide.Play("Pleased");
    guide.Speak("It's a great way to practice.");
    guide.Play("Explain");
    guide.Speak("Remember, before you can become a card counter, you must know your Basic Strategy and you must "
                "be able to play the strategy flawlessly and without thinking. ");
    guide.Play("Pleased");
    guide.Speak("This will free your mind and allow you to keep track of the cards dealt, rather than what play "
                "you should make.");
    guide.Play("Greet");
    guide.Speak("Good luck!");
    guide.Hide();
}

}  // namespace fw
