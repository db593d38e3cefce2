#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_backend.hpp"
#include "engine/core/registry.hpp"
#include "engine/input/platform_events.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "support/fixture.hpp"
#include "support/recording_painter.hpp"

using engine::PlatformEvent;
using engine::Vec2;
using testing_support::TestWorld;

namespace {

// Reads widget state the way game handlers do: by name and field, through the registry.
class WidgetProbe : public engine::Component {
public:
    std::string watched;              // object whose widget the handler reads
    std::vector<std::string> seen;    // what each call read
    void ReadValue() { seen.push_back(read("Slider", "value")); }
    void ReadIsOn() { seen.push_back(watched + "=" + read("Toggle", "isOn")); }
    void BeginDrag() { seen.push_back("begin"); }
    void EndDrag() { seen.push_back("end@" + read("ScrollRect", "horizontalNormalizedPosition")); }
    void Click() { seen.push_back("click"); }
    void Down() { seen.push_back("down"); }
    void Up() { seen.push_back("up"); }

private:
    std::string read(const char* type, const char* field) {
        engine::GameObject* go = world().find(watched);
        engine::Component* c = go ? go->getComponentByTypeName(type) : nullptr;
        const engine::FieldInfo* f = c ? c->type().field(field) : nullptr;
        return f ? f->ops->format(f->get(c)) : "missing";
    }
};
const auto regProbe = engine::registerComponent<WidgetProbe>("WidgetProbe")
                          .field<&WidgetProbe::watched>("watched")
                          .op<&WidgetProbe::ReadValue>("ReadValue")
                          .op<&WidgetProbe::ReadIsOn>("ReadIsOn")
                          .op<&WidgetProbe::BeginDrag>("BeginDrag")
                          .op<&WidgetProbe::EndDrag>("EndDrag")
                          .op<&WidgetProbe::Click>("Click")
                          .op<&WidgetProbe::Down>("Down")
                          .op<&WidgetProbe::Up>("Up");

class UiWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setScreenSize(1920, 1080);
        engine::PlatformEventQueue::global().clear();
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

std::vector<std::string>& seenBy(TestWorld& w, const char* name) {
    return w.find(name)->getComponent<WidgetProbe>()->seen;
}

}  // namespace

TEST_F(UiWidgets, ASliderTakesItsValueFromTheFingerAndTellsItsHandler) {
    TestWorld w;
    // The slider spans x 460..1460 on the screen, 0 at the left edge, 10 at the right.
    w.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
        {"name": "GameVolumeSlider", "components": [
          {"type": "RectTransform", "sizeDelta": [1000, 40]},
          {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 5, "fillRect": "Canvas/GameVolumeSlider/Fill",
           "onValueChanged": [{"target": "Settings", "op": "ReadValue"}]}],
         "children": [{"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                       "sizeDelta": [0, 0]}, {"type": "Image"}]}]}]},
      {"name": "Settings", "components": [{"type": "WidgetProbe", "watched": "GameVolumeSlider"}]}]})");
    w.step();
    down(1, {710, 540});
    w.step();
    move(1, {1210, 545});
    move(1, {1900, 545});  // past the right edge: the value stops at the maximum
    up(1, {1900, 545});
    w.step();
    EXPECT_EQ(seenBy(w, "Settings"), (Lines{"2.5", "7.5", "10"}));
    // Code may set the value too; it is clamped and announced, and the fill follows it.
    auto* slider = w.find("GameVolumeSlider")->getComponent<engine::Slider>();
    slider->value = 40;
    w.step();
    EXPECT_EQ(slider->value, 10);
    EXPECT_EQ(seenBy(w, "Settings").size(), 3u) << "10 was already announced";
    slider->setValue(2);
    // Laid out at the end of every frame even with nothing drawn, as in a headless run.
    w.step();
    auto* fill = w.find("Fill")->getComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.2f);
    EXPECT_NEAR(fill->screenRect().w, 200, 0.01f);
    EXPECT_EQ(seenBy(w, "Settings").back(), "2");
}

TEST_F(UiWidgets, TogglesOfAGroupAnswerClicksWithTheirNewState) {
    TestWorld w;
    std::string toggles;
    const char* names[] = {"Page1", "Page2", "Page3"};
    for (int i = 0; i < 3; ++i) {
        toggles += std::string(i ? "," : "") + R"({"name": ")" + names[i] + R"(", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [)" +
                   std::to_string(100 + 100 * i) + R"(, 100], "sizeDelta": [80, 80]},
          {"type": "Toggle", "group": "Canvas", "isOn": )" + (i == 0 ? "true" : "false") +
                   R"(, "onValueChanged": [{"target": "./Probe", "op": "ReadIsOn"}]}],
          "children": [{"name": "Probe", "components": [{"type": "WidgetProbe", "watched": ")" + names[i] + R"("}]}]})";
    }
    w.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [)" +
           toggles + "]}]}");
    w.step();
    auto seen = [&](const char* page) { return w.find(page)->transform().find("Probe")->getComponent<WidgetProbe>()->seen; };
    down(1, {200, 980});  // Page2
    up(1, {200, 980});
    w.step();
    EXPECT_EQ(seen("Page1"), (Lines{"Page1=false"}));
    EXPECT_EQ(seen("Page2"), (Lines{"Page2=true"}));
    // A click on the lit toggle of a group keeps it lit and says nothing.
    down(1, {200, 980});
    up(1, {200, 980});
    w.step();
    EXPECT_EQ(seen("Page2").size(), 1u);
    // A finger that goes down on a toggle but lifts elsewhere does not switch it.
    down(1, {300, 980});
    move(1, {300, 700});
    up(1, {300, 700});
    w.step();
    EXPECT_TRUE(seen("Page3").empty());
    // Code that writes isOn straight away is announced as the next frame begins, group and all.
    w.find("Page3")->getComponent<engine::Toggle>()->isOn = true;
    w.step();
    EXPECT_EQ(seen("Page2"), (Lines{"Page2=true", "Page2=false"}));
    EXPECT_EQ(seen("Page3"), (Lines{"Page3=true"}));
    EXPECT_FALSE(w.find("Page1")->getComponent<engine::Toggle>()->isOn);
}

TEST_F(UiWidgets, ADragOnTheScrollViewMovesItsPositionBetweenBeginAndEnd) {
    TestWorld w;
    // The view is the whole screen width; the content is eight screens wide, so one screen pixel
    // of drag is 1 / 13440 of the position.
    w.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
        {"name": "StageScroll", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [0, 600]},
          {"type": "Image", "color": [0, 0, 0, 0.2]},
          {"type": "ScrollRect", "content": "Canvas/StageScroll/Content",
           "onBeginDrag": [{"target": "Probe", "op": "BeginDrag"}], "onEndDrag": [{"target": "Probe", "op": "EndDrag"}]}],
         "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
                        "pivot": [0, 0.5], "sizeDelta": [15360, 0]}],
           "children": [{"name": "Stage1", "components": [
              {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [960, 0], "sizeDelta": [400, 300]},
              {"type": "Image"},
              {"type": "Button", "onPointerDown": [{"target": "Probe", "op": "Down"}], "onPointerUp": [{"target": "Probe", "op": "Up"}],
               "onClick": [{"target": "Probe", "op": "Click"}]}]}]}]}]},
      {"name": "Probe", "components": [{"type": "WidgetProbe", "watched": "StageScroll"}]}]})");
    auto* scroll = w.find("StageScroll")->getComponent<engine::ScrollRect>();
    testing_support::RecordingPainter p;
    p.capture(w);
    w.step();
    // The finger lands on a stage button, then drags left by 672 pixels in small steps.
    down(1, {960, 540});
    w.step();
    for (int i = 1; i <= 8; ++i) move(1, {960.0f - 84.0f * static_cast<float>(i), 540});
    w.step();
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_NEAR(scroll->horizontalNormalizedPosition, 0.05f, 1e-5f);
    up(1, {288, 540});
    w.step();
    EXPECT_FALSE(scroll->isDragging());
    // The button let go without a click when the drag took over.
    EXPECT_EQ(seenBy(w, "Probe"), (Lines{"down", "up", "begin", "end@0.05"}));
    p.capture(w);
    EXPECT_NEAR(w.find("Content")->getComponent<engine::RectTransform>()->screenRect().x, -672, 0.05f);
    EXPECT_NEAR(w.find("Stage1")->getComponent<engine::RectTransform>()->screenRect().x, 760 - 672, 0.05f);

    // Code glides the view; a drag further right than the start stops at 0.
    scroll->horizontalNormalizedPosition = 0.5f;
    p.capture(w);
    EXPECT_NEAR(w.find("Content")->getComponent<engine::RectTransform>()->screenRect().x, -6720, 0.1f);
    down(2, {100, 300});
    move(2, {1800, 300});
    move(2, {1900, 300});
    w.step();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition, 0.5f - 1800.0f / 13440.0f, 1e-5f);
    move(2, {1900, 300});
    up(2, {1900, 300});
    w.step();
    // A short touch that never passes the threshold is no drag at all.
    down(3, {100, 300});
    move(3, {103, 300});
    up(3, {103, 300});
    w.step();
    EXPECT_EQ(seenBy(w, "Probe").size(), 6u);
}

TEST_F(UiWidgets, SlidersAndTogglesTakeTouchesInTheirPaddingAndClicksTickTheNearestButtonSound) {
    TestWorld w;
    // A thin slider (x 460..1460, y 520..560) padded by 40, and a small toggle at (100, 980) padded
    // by 30; the canvas ticks, the "Quiet" group under it does not.
    w.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"},
          {"type": "AudioSource", "playOnAwake": false}, {"type": "ButtonSound", "clickSound": "sfx_button_click"}], "children": [
        {"name": "Volume", "components": [
          {"type": "RectTransform", "sizeDelta": [1000, 40]},
          {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 5, "hitPadding": 40,
           "onValueChanged": [{"target": "Settings", "op": "ReadValue"}]}]},
        {"name": "Story", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [60, 60]},
          {"type": "Toggle", "isOn": false, "hitPadding": 30}]},
        {"name": "Quiet", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "ButtonSound"}], "children": [
          {"name": "Fire", "components": [
            {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-1000, 100], "sizeDelta": [100, 100]},
            {"type": "Image"}, {"type": "Button", "onClick": [{"target": "Settings", "op": "Click"}]}]}]}]},
      {"name": "Settings", "components": [{"type": "WidgetProbe", "watched": "Volume"}]}]})");
    w.step();
    auto ticks = [&] {
        auto* silent = w.subsystem<engine::AudioSystem>()->silent();
        return silent->recordsOf(engine::AudioEventKind::OneShot, "sfx_button_click").size();
    };
    down(1, {710, 585});  // 25 px below the track, inside the padding
    up(1, {710, 585});
    w.step();
    EXPECT_EQ(seenBy(w, "Settings"), (Lines{"2.5"}));
    down(1, {710, 605});  // past the padding: nothing
    up(1, {710, 605});
    w.step();
    EXPECT_EQ(seenBy(w, "Settings").size(), 1u);

    auto* story = w.find("Story")->getComponent<engine::Toggle>();
    down(1, {145, 980});  // 15 px right of the picture
    up(1, {145, 980});
    w.step();
    EXPECT_TRUE(story->isOn);
    EXPECT_EQ(ticks(), 1u);
    down(1, {140, 980});
    up(1, {140, 980});
    w.step();
    EXPECT_FALSE(story->isOn);
    EXPECT_EQ(ticks(), 2u);
    down(2, {920, 980});  // the quiet group's button: its click is silent
    up(2, {920, 980});
    w.step();
    EXPECT_EQ(seenBy(w, "Settings").back(), "click");
    EXPECT_EQ(ticks(), 2u);
}
