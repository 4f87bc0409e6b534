/*
 * Tests which start-up notices ShowStartupNotices shows, and in what order, from the table
 * settings, the display facts and whether a tour is running. Each case switches the Tours, Colors
 * and NoSoundCard notices on or off. It then compares the identifiers recorded by the scripted
 * prompts and checks that Sounds and Music end at 0 when no sound card is present. Further tests
 * pin the exact notice texts and show that a notice that throws does not stop the later ones.
 */
#include <gtest/gtest.h>

#include "doubles/ScriptedPrompts.h"
#include "settings/TableSettings.h"
#include "shell/StartupChecks.h"
#include "shell/StartupNotices.h"

namespace fw {
namespace {

struct NoticeCase {
    const char* name;
    // These switch each notice on or off.
    bool tours, colors, noSoundCard;
    // The colour depth is reported in bits.
    int depth;
    bool soundCard;
    bool tourActive;
    std::vector<int> shown;  // notice identifiers in order
};

class StartupNotices : public testing::TestWithParam<NoticeCase> {};

TEST_P(StartupNotices, ShowsTheNoticesStillSwitchedOnThatApply) {
    const NoticeCase& c = GetParam();
    TableSettings settings;
    settings.Tours = c.tours;
    settings.Colors = c.colors;
    settings.NoSoundCard = c.noSoundCard;
    // Sounds and Music start at 1, so clearing them is visible when no sound card is found.
    settings.Sounds = 1;
    settings.Music = 1;
    DisplayFacts display;
    display.colourDepth = c.depth;
    display.soundCard = c.soundCard;
    test::ScriptedPrompts prompts;

    ShowStartupNotices(settings, display, c.tourActive, prompts, "Feltwise");

    std::vector<int> shown;
    for (const auto& said : prompts.said) {
        EXPECT_EQ(said.kind, "notice");
        shown.push_back(said.messageId);
    }
    EXPECT_EQ(shown, c.shown);
    // Sounds and Music are cleared when there is no sound card, even if that notice is switched
    // off.
    EXPECT_EQ(settings.Sounds, c.soundCard ? 1 : 0);
    EXPECT_EQ(settings.Music, c.soundCard ? 1 : 0);
}

// Identifier 1 is the tour invitation, 2 the 256-colour notice and 4 the no-sound-card notice, and
// they are shown in the order 2, 4, 1. A depth of 16 with Colors on shows nothing. A running tour
// suppresses the invitation.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupNotices,
    testing::Values(NoticeCase{"FreshStartWithEverything", true, true, true, 32, true, false, {1}},
                    NoticeCase{"AllSwitchedOff", false, false, false, 8, false, false, {}},
                    NoticeCase{"TwoHundredFiftySixColours", false, true, false, 8, true, false, {2}},
                    NoticeCase{"HighColourNeverWarns", false, true, false, 16, true, false, {}},
                    NoticeCase{"NoSoundCardInOrder", true, true, true, 8, false, false, {2, 4, 1}},
                    NoticeCase{"NoSoundCardSwitchedOffStillSilences", false, false, false, 32, false, false, {}},
                    NoticeCase{"NoInvitationDuringATour", true, false, false, 32, true, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartupNoticeTexts, AreTheProgramsOwnWords) {
    TableSettings settings;
    // The chained assignment switches all three notices on. Depth 8 and no sound card then make
    // all three apply.
    settings.Tours = settings.Colors = settings.NoSoundCard = true;
    DisplayFacts display;
    display.colourDepth = 8;
    display.soundCard = false;
    test::ScriptedPrompts prompts;
    ShowStartupNotices(settings, display, false, prompts, "Feltwise");
    // The three texts come in the order 2, 4, 1.
    ASSERT_EQ(prompts.said.size(), 3u);
    EXPECT_EQ(prompts.said[0].text,
              "It appears your system is displaying only 256 Colors. \r\nFeltwise looks best at High Color or better. "
              "\r\nYou won't see as much detail with only 256 Colors and you may experience some color flashing. ");
    EXPECT_EQ(prompts.said[1].text,
              "It appears your system has no Sound Card installed. \r\nThe Feltwise animated character actually Speaks "
              "if you have a Sound Card installed. \r\nWithout a Sound Card you will not hear Game Sounds, Music or "
              "Speech. ");
    EXPECT_EQ(prompts.said[2].text,
              "To get you started, an animated, speaking character can take you on a Tour of the Game.  Getting "
              "Started, Basic Strategy and Card Counting Tours are available from the Training menu.  You can take a "
              "Tour now or anytime in the future.  ");
}

// A notice that fails does not stop the ones after it.
TEST(StartupNoticeFailures, AreSkipped) {
    // The override records the notice before throwing, so the failed notice still appears in said.
    struct FailingPrompts : test::ScriptedPrompts {
        void ShowNotice(const std::string& text, int id) override {
            ScriptedPrompts::ShowNotice(text, id);
            if (id == 2) throw std::runtime_error("box failed");
        }
    } prompts;
    TableSettings settings;
    settings.Tours = settings.Colors = true;
    DisplayFacts display;
    display.colourDepth = 8;
    ShowStartupNotices(settings, display, false, prompts, "Feltwise");
    // The list holds notice 2, which threw, and then the invitation 1 that was still shown after
    // it.
    ASSERT_EQ(prompts.said.size(), 2u);
    EXPECT_EQ(prompts.said[1].messageId, 1);
}

}  // namespace
}  // namespace fw
