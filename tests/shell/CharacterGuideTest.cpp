/*
 * Tests CharacterGuide, which gets its on-screen character through a CharacterLibrary, positions
 * it beside the table from the window geometry, reports a file that cannot be loaded in a message
 * box, and updates AgentChar and AgentOn when the player chooses from the character roster. The
 * fakes record library calls and greetings, so the tests check the order of loads and unloads, the
 * single missing-file box per run, the busy flag while waiting for the character, and the roster's
 * captions and names.
 */
#include "shell/CharacterGuide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "core/AppError.h"
#include "core/CharacterLibrary.h"
#include "core/Prompts.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/RecordingCharacter.h"
#include "settings/TableSettings.h"
#include "shell/CharacterRoster.h"
#include "shell/ShellState.h"
#include "ShellDoubles.h"

namespace fw {
namespace {

// Loads a recording character under each name; files named in `missing` fail.
class FakeLibrary : public CharacterLibrary {
public:
    // Characters are keyed by the name the guide loads them under, and missing holds file paths
    // whose load throws kFileNotFound.
    std::map<std::string, std::unique_ptr<test::RecordingCharacter>> loaded;
    std::set<std::string> missing;
    std::vector<std::string> log;

    void Load(const std::string& name, const std::string& file) override {
        log.push_back("Load(" + name + "," + file + ")");
        if (missing.contains(file)) throw AppError(kFileNotFound);
        // An existing entry is kept, so a character a test puts in beforehand survives the guide's
        // load.
        if (!loaded.count(name)) loaded[name] = std::make_unique<test::RecordingCharacter>();
    }
    void Unload(const std::string& name) override {
        log.push_back("Unload(" + name + ")");
        loaded.erase(name);
    }
    Character* Find(const std::string& name) override {
        auto it = loaded.find(name);
        return it == loaded.end() ? nullptr : it->second.get();
    }
    // The "/app/" prefix lets the missing-file test find the full location in the box text.
    std::string Location(const std::string& file) const override { return "/app/" + file; }
};

// Messages the guide passes on: only the greeting goes there.
class GreetingLog : public Prompts {
public:
    std::vector<std::string> said;
    // Records the text and the animation together so a test checks both in one string.
    void ShowMessage(const std::string& text, const std::string& animation, bool) override {
        said.push_back(text + " / " + animation);
    }
    void ShowNotice(const std::string&, int) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void Inform(const std::string&, const std::string&, PromptIcon) override {}
};

class CharacterGuideTest : public ::testing::Test {
protected:
    // The geometry fixes the expected position, and AgentChar 1 with AgentOn 1 starts with the
    // Wizard chosen.
    CharacterGuideTest() {
        geometry.left = 300;
        geometry.top = 100;
        geometry.height = 480;
        settings.AgentChar = 1;
        settings.AgentOn = 1;
    }

    test::RecordingCharacter& Loaded(const std::string& name) { return *library.loaded.at(name); }

    test::EventLog log;
    test::RecordingMessageBoxes boxes{log};
    test::FixedGeometry geometry;
    FakeLibrary library;
    TableSettings settings;
    ShellState state;
    // The guide takes only the members declared above it; messages is passed to each
    // SelectCharacter call instead.
    CharacterGuide guide{settings, state, library, boxes, geometry};
    GreetingLog messages;
    test::ErrorRecorder errors;
};

TEST_F(CharacterGuideTest, LoadsNothingUntilFirstAskedForTheCharacter) {
    EXPECT_TRUE(library.log.empty());
    Character* character = guide.CurrentCharacter();
    ASSERT_NE(character, nullptr);
    // The first request loads the Wizard from Merlin's file.
    EXPECT_EQ(library.log, std::vector<std::string>{"Load(Wizard,Characters/Merlin.svg)"});
}

TEST_F(CharacterGuideTest, StandsTheCharacterLeftOfTheTableCentredOnIt) {
    // Choice 2 is the Parrot.
    ASSERT_TRUE(guide.LoadWizard(2));
    // left 300 - 128; top 100 + 480 / 2 - 128 / 2
    EXPECT_EQ(Loaded("Parrot").calls, std::vector<std::string>{"MoveTo(172,276)"});
    EXPECT_EQ(guide.CurrentCharacter(), library.Find("Parrot"));
}

TEST_F(CharacterGuideTest, AFileThatCannotBeLoadedIsNamedWithoutAnyDownloadAddress) {
    library.missing.insert("Characters/Gizmo.svg");
    EXPECT_FALSE(guide.LoadWizard(3));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Attention");
    EXPECT_EQ(boxes.boxes[0].icon, PromptIcon::Information);
    EXPECT_NE(boxes.boxes[0].text.find("/app/Characters/Gizmo.svg"), std::string::npos);
    EXPECT_EQ(boxes.boxes[0].text.find("http"), std::string::npos);
    EXPECT_EQ(boxes.boxes[0].text.find("www"), std::string::npos);
}

TEST_F(CharacterGuideTest, AMissingFileIsNamedOnceARunNotAtEveryMessage) {
    // With Merlin's file missing the first request returns no character, and the two reloads add
    // no further box.
    library.missing.insert("Characters/Merlin.svg");
    EXPECT_EQ(guide.CurrentCharacter(), nullptr);
    guide.Reload(1);
    guide.Reload(1);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    // Every message still tries again: the file may have been put back.
    EXPECT_EQ(std::count(library.log.begin(), library.log.end(), "Load(Wizard,Characters/Merlin.svg)"), 3);
}

TEST_F(CharacterGuideTest, UnloadingWithNoCharacterChosenUnloadsNothing) {
    settings.AgentChar = 0;
    // With choice 0 LoadWizard leaves nothing current, so UnloadWizard makes no library call.
    guide.LoadWizard(0);
    library.log.clear();
    guide.UnloadWizard();
    EXPECT_TRUE(library.log.empty());
    EXPECT_EQ(guide.Current(), nullptr);
}

TEST_F(CharacterGuideTest, UnloadingDropsTheChosenCharacterByItsName) {
    settings.AgentChar = 4;
    guide.LoadWizard(4);
    guide.UnloadWizard();
    // Choice 4 is unloaded under its library name, Genie.
    EXPECT_EQ(library.log.back(), "Unload(Genie)");
    EXPECT_EQ(guide.Current(), nullptr);
}

// One roster choice: its number, the library name it loads under, and the greeting it says.
struct SelectRow {
    std::int16_t chosen;
    const char* name;
    const char* greeting;
};

class SelectingACharacter : public CharacterGuideTest, public ::testing::WithParamInterface<SelectRow> {};

TEST_P(SelectingACharacter, LoadsItAndItGreetsThePlayer) {
    bool saved = false;
    // The save callback must run after a successful choice.
    guide.SelectCharacter(GetParam().chosen, messages, [&] { saved = true; });
    EXPECT_EQ(settings.AgentChar, GetParam().chosen);
    EXPECT_EQ(settings.AgentOn, 1);
    EXPECT_EQ(guide.Current(), library.Find(GetParam().name));
    EXPECT_EQ(messages.said, std::vector<std::string>{std::string(GetParam().greeting) + " / Greet"});
    EXPECT_TRUE(saved);
}

// Choices 1 to 4 load the Wizard, Parrot, Robot and Genie, each greeting with the Greet animation.
INSTANTIATE_TEST_SUITE_P(Roster, SelectingACharacter,
                         ::testing::Values(SelectRow{1, "Wizard", "Hello, My name is Merlin."},
                                           SelectRow{2, "Parrot", "Hi, I'm Polly."},
                                           SelectRow{3, "Robot", "Hi, I'm Gizmo."},
                                           SelectRow{4, "Genie", "Greetings. I am Azar the Genie."}));

TEST_F(CharacterGuideTest, ChoosingNoneKeepsTheWizardForToursAndMessagesGoToTheTextBox) {
    // Choice 0 still keeps the Wizard loaded, but nothing is said through the character.
    guide.SelectCharacter(0, messages, {});
    EXPECT_EQ(settings.AgentChar, 0);
    EXPECT_EQ(settings.AgentOn, 0);
    EXPECT_EQ(guide.Current(), library.Find("Wizard"));
    EXPECT_TRUE(messages.said.empty());
}

TEST_F(CharacterGuideTest, ACharacterThatCannotBeLoadedLeavesTheOldChoiceInForce) {
    settings.AgentChar = 0;
    settings.AgentOn = 0;
    library.missing.insert("Characters/Azar.svg");
    std::int16_t savedChoice = -1;
    // The save callback still runs, and it sees the old choice 0, not 4.
    guide.SelectCharacter(4, messages, [&] { savedChoice = settings.AgentChar; });
    EXPECT_EQ(settings.AgentChar, 0);
    EXPECT_EQ(settings.AgentOn, 0);
    EXPECT_EQ(savedChoice, 0);
    EXPECT_TRUE(messages.said.empty());
    EXPECT_EQ(guide.Current(), library.Find("Wizard"));
}

// A character whose wait lets the test look at the guide while it waits.
class WatchedCharacter : public test::RecordingCharacter {
public:
    std::function<void()> whileWaiting;
    // Records the wait through the base class first, then runs the test's hook while the guide is
    // still waiting.
    void WaitUntilHidden() override {
        RecordingCharacter::WaitUntilHidden();
        if (whileWaiting) whileWaiting();
    }
};

TEST_F(CharacterGuideTest, IsBusyOnlyWhileItWaitsForTheCharacter) {
    auto watched = std::make_unique<WatchedCharacter>();
    bool busyInside = false;
    watched->whileWaiting = [&] { busyInside = guide.CharacterBusy(); };
    WatchedCharacter& character = *watched;
    // Put in before the load, so FakeLibrary::Load keeps this instance as the Wizard.
    library.loaded["Wizard"] = std::move(watched);
    guide.LoadWizard(1);
    EXPECT_FALSE(guide.CharacterBusy());
    guide.WaitForWizard();
    EXPECT_TRUE(busyInside);
    EXPECT_FALSE(guide.CharacterBusy());
    EXPECT_EQ(character.calls.back(), "WaitUntilHidden");
}

TEST_F(CharacterGuideTest, OnceTheCharacterIsLostNothingIsAwaited) {
    guide.LoadWizard(1);
    // With AgentLost set, WaitForWizard makes no call to the character, so only the load's MoveTo
    // is recorded.
    state.AgentLost = true;
    guide.WaitForWizard();
    EXPECT_EQ(Loaded("Wizard").calls, std::vector<std::string>{"MoveTo(172,276)"});
    EXPECT_FALSE(guide.CharacterBusy());
}

TEST_F(CharacterGuideTest, EscOnTheTableStopsTheCharacter) {
    guide.LoadWizard(1);
    guide.StopCharacter();
    EXPECT_EQ(Loaded("Wizard").calls.back(), "Stop");
}

TEST_F(CharacterGuideTest, TheRosterGivesEachChoiceItsCaptionInOrder) {
    std::vector<std::string> captions;
    // The roster lists its captions in choice order, starting with the text-box option at 0.
    for (const CharacterEntry& entry : CharacterRoster()) captions.push_back(entry.option);
    EXPECT_EQ(captions, (std::vector<std::string>{"None.  (Use Text Box)", "Merlin", "Polly", "Gizmo", "Azar"}));
}

}  // namespace
}  // namespace fw
