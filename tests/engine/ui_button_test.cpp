#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/input/platform_events.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/button.hpp"
#include "support/fixture.hpp"

using engine::PlatformEvent;
using engine::Vec2;
using testing_support::TestWorld;

namespace {

std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// Notes every operation a button calls, with its object's name.
class ButtonProbe : public engine::Component {
public:
    std::int64_t updatedFrame = 0;
    bool ranBeforeUpdate = true;
    void Down() { note("Down"); }
    void Up() { note("Up"); }
    void Click() { note("Click"); }
    void HidePanel() {
        note("HidePanel");
        world().find("Left")->setActive(false);
    }
    void update() override { updatedFrame = world().time().frameCount; }

private:
    void note(const char* what) {
        if (updatedFrame >= world().time().frameCount) ranBeforeUpdate = false;
        journal().push_back(gameObject().name() + "." + what);
    }
};
const auto regProbe = engine::registerComponent<ButtonProbe>("ButtonProbe")
                          .op<&ButtonProbe::Down>("Down")
                          .op<&ButtonProbe::Up>("Up")
                          .op<&ButtonProbe::Click>("Click")
                          .op<&ButtonProbe::HidePanel>("HidePanel");

std::vector<std::string> take() {
    auto j = journal();
    journal().clear();
    return j;
}

// A button of 200 x 200 reference pixels centred at `x`, `y` (from the bottom-left), calling
// its own probe. The canvas is 1920 x 1080 on a screen of that size, so a reference pixel is a
// screen pixel and the screen y is 1080 - y.
std::string button(const std::string& name, float x, float y, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [200, 200]},
        {"type": "Image", "color": [0.5, 0.5, 0.5, 1]},
        {"type": "Button", "onPointerDown": [{"target": ".", "op": "Down"}], "onPointerUp": [{"target": ".", "op": "Up"}],
         "onClick": [{"target": ".", "op": "Click"}])" +
           extra + R"(},
        {"type": "ButtonProbe"}]})";
}

std::string canvas(const std::string& children) {
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [)" +
           children + "]}]}";
}

class UiButton : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setScreenSize(1920, 1080);
        engine::PlatformEventQueue::global().clear();
        journal().clear();
    }
    void TearDown() override {
        engine::setScreenSize(1280, 720);
        engine::PlatformEventQueue::global().clear();
    }
    static void push(PlatformEvent::Kind kind, int id, Vec2 p) {
        PlatformEvent e{};
        e.kind = kind;
        e.pointerId = id;
        e.position = p;
        engine::PlatformEventQueue::global().push(e);
    }
    static void down(int id, Vec2 p) { push(PlatformEvent::Kind::PointerDown, id, p); }
    static void move(int id, Vec2 p) { push(PlatformEvent::Kind::PointerMove, id, p); }
    static void up(int id, Vec2 p) { push(PlatformEvent::Kind::PointerUp, id, p); }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(UiButton, ATapRunsDownUpAndClickBeforeTheFrameUpdates) {
    TestWorld w;
    w.load(canvas(button("Save", 500, 500)));
    w.step();
    // Both halves of the tap arrive between two frames; neither is lost.
    down(1, {500, 580});
    up(1, {500, 580});
    w.step();
    EXPECT_EQ(take(), (Lines{"Save.Down", "Save.Up", "Save.Click"}));
    EXPECT_TRUE(w.find("Save")->getComponent<ButtonProbe>()->ranBeforeUpdate);
    // The mouse (pointer 0) works the same way, and a press off the button does nothing.
    down(0, {500, 580});
    w.step();
    EXPECT_EQ(take(), (Lines{"Save.Down"}));
    up(0, {500, 580});
    down(0, {900, 100});
    up(0, {900, 100});
    w.step();
    EXPECT_EQ(take(), (Lines{"Save.Up", "Save.Click"}));
}

TEST_F(UiButton, TwoFingersHoldTwoButtonsAtOnce) {
    TestWorld w;
    w.load(canvas(button("Left", 200, 200) + "," + button("Jump", 1720, 200) + "," + button("Shoot", 1480, 200)));
    w.step();
    down(1, {200, 880});  // holds left for the whole run
    w.step();
    down(2, {1720, 880});
    w.step();
    down(3, {1480, 880});
    up(2, {1720, 880});
    w.step();
    up(3, {1480, 880});
    w.step(5);
    EXPECT_EQ(take(), (Lines{"Left.Down", "Jump.Down", "Shoot.Down", "Jump.Up", "Jump.Click", "Shoot.Up", "Shoot.Click"}));
    EXPECT_TRUE(w.find("Left")->getComponent<engine::Button>()->isPressed());
    up(1, {200, 880});
    w.step();
    EXPECT_EQ(take(), (Lines{"Left.Up", "Left.Click"}));
}

TEST_F(UiButton, AFingerSlidingOntoAButtonPressesItAndOffReleasesIt) {
    TestWorld w;
    w.load(canvas(button("Left", 200, 200) + "," + button("Right", 420, 200)));
    w.step();
    down(1, {200, 700});  // above the buttons
    move(1, {200, 880});  // onto left
    w.step();
    EXPECT_EQ(take(), (Lines{"Left.Down"}));
    move(1, {420, 880});  // across to right without lifting
    w.step();
    EXPECT_EQ(take(), (Lines{"Left.Up", "Right.Down"}));
    move(1, {700, 880});  // off both
    w.step();
    EXPECT_EQ(take(), (Lines{"Right.Up"}));
    move(1, {420, 900});
    up(1, {420, 900});
    w.step();
    EXPECT_EQ(take(), (Lines{"Right.Down", "Right.Up", "Right.Click"}));
}

TEST_F(UiButton, ATouchTakenByAButtonDoesNotReachWhatLiesUnderIt) {
    TestWorld w;
    // Back is drawn first; Front overlaps its right half. A panel image lies over Hidden; a label
    // and a transparent overlay lie over Labelled and let touches through.
    w.load(canvas(button("Back", 500, 500) + "," + button("Front", 600, 500) + "," + button("Hidden", 1000, 500) +
                  R"(, {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                       "anchoredPosition": [1000, 500], "sizeDelta": [300, 300]}, {"type": "Image", "color": [0, 0, 0, 0.8]}]},)" +
                  button("Labelled", 1500, 500) +
                  R"(, {"name": "Caption", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                       "anchoredPosition": [1500, 500], "sizeDelta": [300, 300]}, {"type": "Text", "text": "Go"}]},
                     {"name": "Fade", "components": [{"type": "Image", "color": [0, 0, 0, 0]}]})"));
    w.step();
    down(1, {650, 580});
    up(1, {650, 580});
    down(1, {1000, 580});
    up(1, {1000, 580});
    down(1, {1500, 580});
    up(1, {1500, 580});
    down(1, {450, 580});  // the part of Back that nothing covers
    up(1, {450, 580});
    w.step();
    EXPECT_EQ(take(), (Lines{"Front.Down", "Front.Up", "Front.Click", "Labelled.Down", "Labelled.Up", "Labelled.Click",
                             "Back.Down", "Back.Up", "Back.Click"}));
}

TEST_F(UiButton, HitPaddingWidensTheTouchAreaBeyondThePicture) {
    TestWorld w;
    w.load(canvas(button("Jump", 500, 500, R"(, "hitPadding": 40)")));
    w.step();
    // The picture spans x 400..600; the touch area 360..640.
    const float xs[] = {380, 630, 650, 350};
    for (float x : xs) {
        down(1, {x, 580});
        up(1, {x, 580});
    }
    w.step();
    EXPECT_EQ(take(), (Lines{"Jump.Down", "Jump.Up", "Jump.Click", "Jump.Down", "Jump.Up", "Jump.Click"}));
}

TEST_F(UiButton, AButtonHiddenWhileHeldIsReleasedOnceWithoutAClick) {
    TestWorld w;
    w.load(canvas(button("Left", 200, 200) + "," +
                  button("Pause", 1720, 900, R"(, "onClick": [{"target": ".", "op": "HidePanel"}])")));
    w.step();
    down(1, {200, 880});
    down(2, {1720, 180});
    up(2, {1720, 180});
    w.step();
    // The pause hides the move button: it lets go at once, so the player does not keep running.
    EXPECT_EQ(take(), (Lines{"Left.Down", "Pause.Down", "Pause.Up", "Pause.HidePanel", "Left.Up"}));
    w.find("Pause")->transform().parent()->transform().find("Left")->setActive(true);
    w.step();
    up(1, {200, 880});
    w.step();
    EXPECT_EQ(take(), Lines{}) << "the lifted finger has nothing left to release";
}

TEST_F(UiButton, AButtonThatIsNotInteractableTakesTheTouchAndDoesNothing) {
    TestWorld w;
    w.load(canvas(button("Under", 500, 500) + "," + button("Locked", 500, 500, R"(, "interactable": false)")));
    w.step();
    down(1, {500, 580});
    up(1, {500, 580});
    w.step();
    EXPECT_EQ(take(), Lines{});
    w.find("Locked")->getComponent<engine::Button>()->interactable = true;
    down(1, {500, 580});
    up(1, {500, 580});
    w.step();
    EXPECT_EQ(take(), (Lines{"Locked.Down", "Locked.Up", "Locked.Click"}));
}

TEST_F(UiButton, ABrokenBindingIsLoggedOnceAndTheOthersStillRun) {
    TestWorld w;
    w.load(canvas(R"({"name": "Target"}, {"name": "Doomed", "components": [{"type": "ButtonProbe"}]},)" +
                  button("Save", 500, 500,
                         R"(, "onClick": [{"target": "Canvas/Target", "op": "Save"}, {"target": "Canvas/Doomed", "op": "Click"},
                                          {"target": ".", "op": "ButtonProbe.Click"}, {"target": ".", "op": "Button.Click"}])")));
    w.step();
    w.destroy(w.find("Doomed"));
    w.step();
    engine::clearFaultMemory();
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        down(1, {500, 580});
        up(1, {500, 580});
        w.step();
    }
    EXPECT_EQ(take(), (Lines{"Save.Down", "Save.Up", "Save.Click", "Save.Down", "Save.Up", "Save.Click", "Save.Down",
                             "Save.Up", "Save.Click"}));
    EXPECT_EQ(log.countContaining("no component of \"Canvas/Target\" has an operation \"Save\""), 1);
    EXPECT_EQ(log.countContaining("the target object of \"Click\" does not exist"), 1);
    EXPECT_EQ(log.countContaining("has an operation \"Button.Click\""), 1);
    EXPECT_TRUE(log.contains("scene \"test.json\": object \"Canvas/Save\", Button.onClick[0]"));
}

namespace {
struct LateSubsystem : engine::Subsystem {
    int frames = 0;
    void frameBegin(engine::World&) override { ++frames; }
};
class LateUser : public engine::Component {
public:
    void awake() override { world().ensureSubsystem<LateSubsystem>(); }
};
class Spawner : public engine::Component {
public:
    void Spawn() { world().createObject("Late")->addComponent<LateUser>(); }
};
const auto regLate = engine::registerComponent<LateUser>("UiButtonLateUser");
const auto regSpawner = engine::registerComponent<Spawner>("UiButtonSpawner").op<&Spawner::Spawn>("Spawn");
}  // namespace

TEST_F(UiButton, AHandlerMayCreateTheFirstObjectThatNeedsANewSubsystem) {
    TestWorld w;
    w.load(canvas(R"({"name": "Spawn", "components": [{"type": "UiButtonSpawner"}, {"type": "Button",
                       "onClick": [{"target": ".", "op": "Spawn"}]}]})"));
    w.step();
    down(1, {960, 540});
    up(1, {960, 540});
    w.step(3);
    ASSERT_TRUE(w.subsystem<LateSubsystem>());
    EXPECT_EQ(w.subsystem<LateSubsystem>()->frames, 3) << "from the frame it appeared in on";
}

TEST_F(UiButton, ARemovedButtonLetsGoOfTargetsThatStayButNotOfThoseRemovedWithIt) {
    TestWorld w;
    auto held = [](const char* target) {
        return std::string(R"({"name": "Hold", "components": [{"type": "Button", "onPointerDown": [{"target": ")") + target +
               R"(", "op": "Down"}], "onPointerUp": [{"target": ")" + target + R"(", "op": "Up"}]}]})";
    };
    w.load(R"({"objects": [{"name": "Player", "components": [{"type": "ButtonProbe"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + held("Player") + R"(]}]})");
    w.step();
    down(1, {960, 540});
    w.step();
    w.destroy(w.find("Canvas"));
    w.step();
    EXPECT_EQ(take(), (Lines{"Player.Down", "Player.Up"}));

    // Leaving the scene while a button is held calls nothing that is being torn down.
    w.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + held("Canvas/Probe") +
           R"(, {"name": "Probe", "components": [{"type": "ButtonProbe"}]}]}]})");
    w.step();
    up(1, {960, 540});
    down(1, {960, 540});
    w.step();
    EXPECT_EQ(take(), (Lines{"Probe.Down"}));
    w.load(R"({"objects": []})");
    w.step();
    EXPECT_EQ(take(), Lines{});
}
