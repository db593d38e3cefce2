/*
 * Checks that keyboard keys work the on-screen buttons, from the bindings file to the handlers
 * that run. A test pushes platform events into the global queue, then steps the world, which
 * delivers them to the buttons; KeyProbe handlers write each call to a shared journal that the
 * test compares in order. Queue, journal and screen size outlive a test, so the fixture resets
 * them. Binding files are also parsed alone, to check their error messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/key_bindings.hpp"
#include "engine/platform/screen.hpp"
#include "support/fixture.hpp"

using engine::PlatformEvent;
using testing_support::TestWorld;

namespace {

// One list for all probes, so the order of calls across different buttons is kept. It outlives
// each world and must be emptied between tests.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class KeyProbe : public engine::Component {
public:
    void Down() { journal().push_back(gameObject().name() + ".Down"); }
    void Up() { journal().push_back(gameObject().name() + ".Up"); }
    void Click() { journal().push_back(gameObject().name() + ".Click"); }
    // What game code polling the back key and focus would see in this frame's update.
    void update() override {
        // Both buttons carry a probe, and back key and focus are global. Letting only one of them
        // poll keeps each event to a single line.
        if (gameObject().name() != "ButtonLeft") return;
        if (engine::Input::backKeyDown()) journal().push_back("back@" + std::to_string(world().time().frameCount));
        if (engine::Input::focusLostThisFrame()) journal().push_back("focus lost@" + std::to_string(world().time().frameCount));
    }
};
const auto regProbe = engine::registerComponent<KeyProbe>("KeyProbe")
                          .op<&KeyProbe::Down>("Down")
                          .op<&KeyProbe::Up>("Up")
                          .op<&KeyProbe::Click>("Click");

// Empties the journal as it reads it, so each check sees only what happened since the one before.
std::vector<std::string> take() {
    auto j = journal();
    journal().clear();
    return j;
}

// The anchor is the bottom left corner, so y 200 counts upward. Pointer positions count from the
// top: on a screen 1080 high the button's middle is at 1080 - 200 = 880. The target "." is the
// button's own object, where the probe sits.
std::string button(const std::string& name, float x) {
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [)" + std::to_string(x) +
           R"(, 200], "sizeDelta": [200, 200]},
        {"type": "Button", "onPointerDown": [{"target": ".", "op": "Down"}], "onPointerUp": [{"target": ".", "op": "Up"}],
         "onClick": [{"target": ".", "op": "Click"}]},
        {"type": "KeyProbe"}]})";
}

const std::string kScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
    "children": [)" + button("ButtonLeft", 200) + "," + button("ButtonJump", 1720) + "]}]}";

class InputKeys : public ::testing::Test {
protected:
    // The size must be set before a scene is loaded and touched, because the pointer positions in
    // the tests are pixels of a 1920 x 1080 screen. Events left in the queue would reach the next
    // world that steps.
    void SetUp() override {
        engine::setScreenSize(1920, 1080);
        engine::PlatformEventQueue::global().clear();
        journal().clear();
    }
    void TearDown() override {
        engine::setScreenSize(1280, 720);
        engine::PlatformEventQueue::global().clear();
    }
    // Only queues the event; nothing reacts until the world steps. Events pushed before the same
    // step are handled in one frame, in the order they were pushed.
    static void event(PlatformEvent::Kind kind, const std::string& key = "", int id = 0, engine::Vec2 p = {}) {
        PlatformEvent e{};
        e.kind = kind;
        e.key = key;
        e.pointerId = id;
        e.position = p;
        engine::PlatformEventQueue::global().push(e);
    }
    static void keyDown(const std::string& k) { event(PlatformEvent::Kind::KeyDown, k); }
    static void keyUp(const std::string& k) { event(PlatformEvent::Kind::KeyUp, k); }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(InputKeys, TheShippedBindingsReadCleanlyAndMapTheUsualKeys) {
    std::vector<std::string> problems;
    engine::KeyBindings b = engine::KeyBindings::load(problems);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    struct Case {
        const char* key;
        const char* target;
    };
    // Lookup ignores case, as "right" and "SPACE" show.
    const Case cases[] = {{"Left", "ButtonLeft"},  {"right", "ButtonRight"}, {"SPACE", "ButtonJump"},
                          {"J", "ButtonShoot"},    {"Escape", "back"},       {"Pad A", "ButtonJump"}};
    for (const Case& c : cases) {
        int i = b.find(c.key);
        // Has to stop the test: find gives -1 for an unbound key, and that would become a huge
        // index below.
        ASSERT_GE(i, 0) << c.key;
        EXPECT_EQ(b.entries()[static_cast<std::size_t>(i)].target, c.target) << c.key;
    }
    EXPECT_TRUE(b.entries()[static_cast<std::size_t>(b.find("Escape"))].back);
    EXPECT_EQ(b.find("F13"), -1);
}

TEST_F(InputKeys, BrokenBindingFilesNameThePlace) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Keys that differ only in case are the same key, so "Left" and "left" clash.
    const Case cases[] = {
        {R"({"keys": {"Left": 3}})", "input.json: /keys/Left: expected the name of an on-screen button"},
        {R"({"keys": {"Left": "ButtonLeft", "left": "ButtonRight"}})", "input.json: /keys/left: the key is bound twice"},
        {R"({"mouse": {}})", "input.json: /mouse: unknown section"},
        {R"({"keys": [1]})", "input.json: /keys: expected an object"},
        {R"({"keys": )", "input.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        engine::KeyBindings::parse("config/input.json", c.json, problems);
        // Exactly one problem for each file, and the check guards the index below.
        ASSERT_EQ(problems.size(), 1u) << c.json;
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
}

TEST_F(InputKeys, AKeyPressesItsOnScreenButtonAndItsReleaseClicks) {
    TestWorld w;
    w.load(kScene);
    w.step();
    keyDown("Left");
    keyDown("Left");  // the platform repeats a held key
    w.step();
    EXPECT_EQ(take(), (Lines{"ButtonLeft.Down"}));
    // The button now has three holders: two keys and a finger. It is released only when the last
    // one lets go, so lifting both keys in this frame gives no line.
    keyDown("a");  // a second key on the same button, and a finger too
    event(PlatformEvent::Kind::PointerDown, "", 1, {200, 880});
    keyUp("Left");
    keyUp("a");
    w.step();
    EXPECT_EQ(take(), Lines{}) << "the finger still holds it";
    // Jump pressed and released between two frames while left is held.
    keyDown("Space");
    // Press and release arrive in the same frame, and both must still reach the button, followed
    // by its click.
    keyUp("Space");
    event(PlatformEvent::Kind::PointerUp, "", 1, {200, 880});
    keyDown("J");  // no shoot button in this scene: nothing happens
    keyUp("J");
    w.step();
    // The lines follow the order of the events: jump's press and release came before the finger
    // was lifted. A click comes after its release.
    EXPECT_EQ(take(), (Lines{"ButtonJump.Down", "ButtonJump.Up", "ButtonJump.Click", "ButtonLeft.Up", "ButtonLeft.Click"}));
}

TEST_F(InputKeys, TheBackKeyIsDownForOneFrame) {
    TestWorld w;
    w.load(kScene);
    w.step();
    keyDown("Escape");
    w.step();
    keyDown("Escape");  // repeat while held: no second press
    w.step();
    keyUp("Escape");
    // This event has no matching release, so it counts as a press for a single frame. The world
    // then runs frames 4 and 5, and only 4 may report it.
    event(PlatformEvent::Kind::Back);
    w.step(2);
    // Frame 1 is the step after loading, so the first press lands in frame 2. Frame 3 sees only
    // the repeat.
    EXPECT_EQ(take(), (Lines{"back@2", "back@4"}));
}

TEST_F(InputKeys, LosingFocusLetsGoOfEveryKeyAndFinger) {
    TestWorld w;
    w.load(kScene);
    w.step();
    keyDown("Left");
    event(PlatformEvent::Kind::PointerDown, "", 1, {1720, 880});
    w.step();
    event(PlatformEvent::Kind::FocusLost);
    w.step();
    // Released without clicks; the keys and finger lifted later find nothing to release.
    keyUp("Left");
    event(PlatformEvent::Kind::PointerUp, "", 1, {1720, 880});
    w.step();
    // Both buttons are let go before the probe's update reports the lost focus in the same frame.
    // The last step adds nothing.
    EXPECT_EQ(take(), (Lines{"ButtonLeft.Down", "ButtonJump.Down", "ButtonLeft.Up", "ButtonJump.Up", "focus lost@3"}));
}
