/*
 * Loads small canvas scenes at a set screen size, lets a recording painter capture what they draw,
 * and compares the recorded rectangles, styles and draw order with numbers worked out by hand.
 * Images are looked up by colour and labels by their text. Scene positions count y upwards from
 * the anchor, while recorded rectangles count y downwards from the top of the screen. A change
 * made to a component is seen through a fresh capture. The last test draws nothing and checks the
 * errors thrown at load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/registry.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "support/fixture.hpp"
#include "support/recording_painter.hpp"

using engine::Color;
using engine::RectF;
using testing_support::RecordingPainter;
using testing_support::TestWorld;

namespace {

// These serve as lookup keys for recorded rectangles, so they have to agree with the colour arrays
// written in the scenes' JSON.
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

class UiLayout : public ::testing::Test {
protected:
    // The screen size outlives a test, so it is put back here; otherwise the next test would start
    // with the size this one left behind.
    void TearDown() override { engine::setScreenSize(1280, 720); }
};

void expectRect(const RectF& r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_NEAR(r.x, x, 0.01f) << what;
    EXPECT_NEAR(r.y, y, 0.01f) << what;
    EXPECT_NEAR(r.w, w, 0.01f) << what;
    EXPECT_NEAR(r.h, h, 0.01f) << what;
}

// A box anchored to the bottom-left corner, one to the top-right corner, and a label.
std::string cornersScene(float match) {
    // std::to_string writes the factor with six decimals, 0.5 as 0.500000, which is still a valid
    // JSON number.
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": )" +
           std::to_string(match) + R"(}],
      "children": [
        {"name": "BottomLeft", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [200, 150], "sizeDelta": [300, 200]},
          {"type": "Image", "color": [1, 0, 0, 1]}]},
        {"name": "TopRight", "components": [
          {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-200, -150], "sizeDelta": [300, 200]},
          {"type": "Image", "color": [0, 1, 0, 1]}]},
        {"name": "Label", "components": [{"type": "Text", "text": "Hi", "fontSize": 50}]}]}]})";
}

}  // namespace

TEST_F(UiLayout, ScalerMatchFactorDecidesTheSizeOfACanvasUnit) {
    struct Case {
        int w, h;
        float match;
        float scale;  // screen pixels per reference pixel
    };
    // Match 0 takes the ratio of the widths, match 1 that of the heights, and 0.5 their geometric
    // mean. At 2400 x 1080 that is 2400 / 1920 = 1.25, 1080 / 1080 = 1 and sqrt(1.25 x 1), about
    // 1.118. The upright 1080 x 1920 screen gives 0.5625 and 1.78, so the two ends differ widely
    // there.
    const Case cases[] = {
        {1920, 1080, 0, 1.0f},      {1920, 1080, 1, 1.0f},     {1280, 720, 0, 2.0f / 3.0f}, {1280, 720, 1, 2.0f / 3.0f},
        {2400, 1080, 0, 1.25f},     {2400, 1080, 1, 1.0f},     {2400, 1080, 0.5f, std::sqrt(1.25f)},
        {1440, 1080, 0, 0.75f},     {1440, 1080, 1, 1.0f},     {1080, 1920, 0, 0.5625f},    {1080, 1920, 1, 16.0f / 9.0f},
    };
    for (const Case& c : cases) {
        engine::setScreenSize(c.w, c.h);
        TestWorld w;
        w.load(cornersScene(c.match));
        RecordingPainter p;
        p.capture(w);
        std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match);
        const float s = c.scale;
        const auto* bl = p.rect(kRed);
        const auto* tr = p.rect(kGreen);
        const auto* label = p.text("Hi");
        ASSERT_TRUE(bl && tr && label) << what;
        // The anchored position places the middle of the box. In reference pixels the left edge is
        // 200 - 150 = 50, and the top edge lies 150 + 100 = 250 above the bottom of the screen,
        // hence c.h - 250 * s.
        expectRect(bl->rect, 50 * s, c.h - 250 * s, 300 * s, 200 * s, what);
        // Mirrored at the other corner: the left edge is 200 + 150 = 350 in from the right, the
        // top edge 150 - 100 = 50 down.
        expectRect(tr->rect, c.w - 350 * s, 50 * s, 300 * s, 200 * s, what);
        // An object without a RectTransform fills its parent: here the whole screen.
        expectRect(label->rect, 0, 0, static_cast<float>(c.w), static_cast<float>(c.h), what);
        // Font size scales with the canvas just as rectangles do.
        EXPECT_NEAR(label->style.sizePx, 50 * s, 0.01f) << what;
    }
}

TEST_F(UiLayout, AnchorsPivotsAndSizesFollowTheParentRectangle) {
    engine::setScreenSize(1920, 1080);
    // The parent is 800 x 400 and centred, so its top-left corner is at (560, 340) on the screen.
    struct Case {
        const char* rect;
        RectF expected;
    };
    // With stretched anchors sizeDelta is added to the anchored span: 800 - 40 = 760 and 400 - 20
    // = 380, which the centred pivot moves in by 20 and 10. With both anchors on one point it is
    // the size itself: the fourth case starts from the corner (1360, 740), moves to (1350, 730),
    // and a 100 x 50 box ending there begins at (1250, 680). In the last case the anchors span
    // half the width, from 560 + 200 = 760, and the offset of 5 gives 765.
    const Case cases[] = {
        {R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])", {560, 340, 800, 400}},
        {R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -20])", {580, 350, 760, 380}},
        {R"("anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [100, 50])", {560, 340, 100, 50}},
        {R"("anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "anchoredPosition": [-10, 10], "sizeDelta": [100, 50])",
         {1250, 680, 100, 50}},
        {R"("anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0.5, 0.5], "sizeDelta": [0, 60])", {560, 510, 800, 60}},
        {R"("anchorMin": [0.25, 0], "anchorMax": [0.75, 1], "pivot": [0, 0], "anchoredPosition": [5, 0], "sizeDelta": [0, 0])",
         {765, 340, 400, 400}},
    };
    for (const Case& c : cases) {
        TestWorld w;
        w.load(std::string(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
          "children": [{"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [800, 400]}],
            "children": [{"name": "Child", "components": [{"type": "RectTransform", )") +
               c.rect + R"(}, {"type": "Image", "color": [0, 0, 1, 1]}]}]}]}]})");
        RecordingPainter p;
        p.capture(w);
        const auto* child = p.rect(kBlue);
        ASSERT_TRUE(child) << c.rect;
        expectRect(child->rect, c.expected.x, c.expected.y, c.expected.w, c.expected.h, c.rect);
        // Compared exactly, without a tolerance: the component must report the very rectangle that
        // was painted.
        EXPECT_EQ(w.find("Child")->getComponent<engine::RectTransform>()->screenRect().x, child->rect.x);
    }
}

TEST_F(UiLayout, AHealthBarSlidByItsTransformIsCutByTheMaskOfItsParent) {
    engine::setScreenSize(1920, 1080);
    TestWorld w;
    w.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
      "children": [{"name": "BarFrame", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [100, -50],
           "sizeDelta": [418, 40]}, {"type": "RectMask"}],
        "children": [{"name": "HPBar", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
           "sizeDelta": [0, 0]}, {"type": "Image", "color": [1, 0, 0, 1]}]}]}]}]})");
    // One painter serves all the captures below. The check for no red rectangle can hold only if a
    // capture drops what the one before it recorded.
    RecordingPainter p;
    p.capture(w);
    ASSERT_TRUE(p.rect(kRed));
    expectRect(p.rect(kRed)->rect, 100, 50, 418, 40, "full health");

    // Game code moves the bar's transform, as a boss at 25 % health does: 418 x 0.75 to the right.
    w.find("HPBar")->transform().setLocalPosition({418 * 0.75f, 0, 0});
    p.capture(w);
    ASSERT_TRUE(p.rect(kRed));
    // The bar now begins at 100 + 313.5 = 413.5 and would run on to 831.5, but the frame ends at
    // 518, so 104.5 pixels remain. The recorded rectangle is thus the clipped one, not the bar's
    // own.
    expectRect(p.rect(kRed)->rect, 100 + 418 * 0.75f, 50, 418 * 0.25f, 40, "a quarter left");

    // Moved by its full width, the bar starts at 518, just where the frame ends, so the overlap
    // has no width.
    w.find("HPBar")->transform().setLocalPosition({418, 0, 0});
    p.capture(w);
    EXPECT_EQ(p.rect(kRed), nullptr) << "nothing is left to draw at no health";

    // fillAmount keeps the left part instead.
    w.find("HPBar")->transform().setLocalPosition({0, 0, 0});
    // The transform has to be back at zero first, or the mask would cut the bar as well. Half of
    // 418 is 209, measured from the left edge.
    w.find("HPBar")->getComponent<engine::Image>()->fillAmount = 0.5f;
    p.capture(w);
    ASSERT_TRUE(p.rect(kRed));
    expectRect(p.rect(kRed)->rect, 100, 50, 209, 40, "half filled");
}

TEST_F(UiLayout, CanvasesDrawBySortingOrderThenLabelsOfTheFrameOnTop) {
    engine::setScreenSize(1920, 1080);
    TestWorld w;
    // The canvases are listed in an order that differs from the expected one, so drawing them in
    // scene order would fail. Middle gives no sortingOrder and must land between -1 and 5.
    w.load(R"({"objects": [
      {"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 5}],
       "children": [{"name": "T", "components": [{"type": "Text", "text": "top"}]}]},
      {"name": "Bottom", "components": [{"type": "Canvas", "sortingOrder": -1}],
       "children": [{"name": "B", "components": [{"type": "Text", "text": "bottom"}]}]},
      {"name": "Middle", "components": [{"type": "Canvas"}],
       "children": [{"name": "M", "components": [{"type": "Text", "text": "middle"}]}]},
      {"name": "Fps", "components": [{"type": "UiLayoutFpsLabel"}]}]})");
    // A frame has to run before the capture, so that the label component can ask for its label.
    w.step();
    RecordingPainter p;
    p.capture(w);
    int bottom = p.indexOfText("bottom"), middle = p.indexOfText("middle"), top = p.indexOfText("top");
    int label = p.indexOfText(" 58.82");
    // Checking the lowest index is enough: each of the strict comparisons below pushes the next
    // index higher, so a text that was not found, with a negative index, fails one of them.
    ASSERT_GE(bottom, 0);
    EXPECT_LT(bottom, middle);
    EXPECT_LT(middle, top);
    EXPECT_LT(top, label);
    EXPECT_EQ(engine::gui::labelCount(w), 1u);
    // Labels belong to the frame that asked for them: one per frame, never piling up.
    w.step(3);
    p.capture(w);
    int labels = 0;
    // Counts all matches, because looking up a single one would also succeed with several copies
    // on the screen.
    for (const auto& c : p.calls) labels += c.text == " 58.82" ? 1 : 0;
    EXPECT_EQ(labels, 1);
}

namespace {
// Draws an immediate-mode label every frame, as a frame-rate read-out does.
class FpsLabel : public engine::Component {
public:
    void onGui() override {
        engine::TextStyle s;
        s.sizePx = 24;
        engine::gui::label({10, 10, 200, 30}, " 58.82", s);
    }
};
// Registration happens while this variable is initialised, before any test runs. That is why the
// scene above can name the type although the class is defined after it. The variable itself is not
// read.
const auto regFps = engine::registerComponent<FpsLabel>("UiLayoutFpsLabel");
}  // namespace

TEST_F(UiLayout, TextAndImageColoursAreTintableAndBadUtf8NeverReachesTheFont) {
    engine::setScreenSize(1920, 1080);
    TestWorld w;
    w.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Flash", "components": [{"type": "Image", "color": [1, 0, 0, 0]}]},
                   {"name": "Caption", "components": [{"type": "Text", "text": "關卡", "alignment": "UpperLeft",
                     "bold": true, "outline": [0, 0, 0, 1]}]}]}]})");
    RecordingPainter p;
    p.capture(w);
    EXPECT_EQ(p.rect(kRed), nullptr) << "a transparent image draws nothing";
    // Tints go through the Tintable interface, which Image and Text share, so code that fades or
    // flashes things need not know which it holds.
    engine::Tintable* flash = w.find("Flash")->getComponent<engine::Image>();
    // The tint replaces the alpha too: the image had alpha 0 and is drawn again at 0.5.
    flash->setTint({1, 0, 0, 0.5f});
    engine::Tintable* caption = w.find("Caption")->getComponent<engine::Text>();
    caption->setTint(kGreen);
    p.capture(w);
    EXPECT_TRUE(p.rect(Color{1, 0, 0, 0.5f}));
    const auto* t = p.text("關卡");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->color, kGreen);
    // The one "UpperLeft" setting is split into a horizontal and a vertical alignment.
    EXPECT_EQ(t->style.align, engine::TextAlign::Left);
    EXPECT_EQ(t->style.valign, engine::TextVAlign::Top);
    EXPECT_TRUE(t->style.bold);
    EXPECT_EQ(t->style.outline.a, 1.0f);

    // The byte ff never occurs in UTF-8, and c3 opens a two-byte sequence that B cannot complete.
    // Each is replaced by its own U+FFFD, the bytes EF BF BD, and B itself must survive. B stands
    // in a separate literal because it is a hex digit and would otherwise be read as part of the
    // escape.
    w.find("Caption")->getComponent<engine::Text>()->text = std::string("A\xff\xc3") + "B";
    p.capture(w);
    EXPECT_TRUE(p.text("A\xEF\xBF\xBD\xEF\xBF\xBD" "B"));
}

TEST_F(UiLayout, AToggleShowsItsCheckMarkOnlyWhileOn) {
    engine::setScreenSize(1920, 1080);
    TestWorld w;
    w.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Toggle", "components": [{"type": "Toggle", "isOn": true, "graphic": "Canvas/Toggle/Check"}],
        "children": [{"name": "Check", "components": [{"type": "Image", "color": [0, 1, 0, 1]}]}]}]}]})");
    RecordingPainter p;
    p.capture(w);
    EXPECT_TRUE(p.rect(kGreen));
    // No frame is stepped in between: the next capture alone must already leave the check mark
    // out.
    w.find("Toggle")->getComponent<engine::Toggle>()->setIsOn(false);
    p.capture(w);
    EXPECT_EQ(p.rect(kGreen), nullptr);
}

TEST_F(UiLayout, BrokenWidgetFieldsAreNamedAtLoad) {
    struct Case {
        const char* component;
        const char* expected;
    };
    // Messages name the place inside the object as a path with zero-based indices, so
    // "/components/0/onClick/0/target" is the target of the first binding on the first component.
    const Case cases[] = {
        {R"({"type": "Text", "alignment": "Centre"})", "/components/0/alignment: expected a text anchor"},
        {R"({"type": "Button", "onClick": [{"op": "Save"}]})", "/components/0/onClick/0/target: a binding needs a \"target\""},
        {R"({"type": "Button", "onClick": [{"target": "X", "op": "Save Game"}]})", "is not an operation name"},
        {R"({"type": "Button", "onClick": [{"target": "Nowhere", "op": "Save"}]})", "no object at path \"Nowhere\""},
        {R"({"type": "Button", "onClick": [{"target": "X", "op": "Save", "delay": 1}]})", "unknown key \"delay\" of a binding"},
        {R"({"type": "Button", "onClick": {"target": "X", "op": "Save"}})", "/components/0/onClick: expected an array"},
    };
    for (const Case& c : cases) {
        TestWorld w;
        // Object X exists so that bindings aimed at it resolve, which leaves the field under test
        // as the one thing wrong.
        std::string scene = std::string(R"({"objects": [{"name": "X"}, {"name": "B", "components": [)") + c.component + "]}]}";
        try {
            w.load(scene);
            // Reached only when load does not throw. The failure is recorded without ending the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded: " << c.component;
        } catch (const testing_support::LoadFailure& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            // The message must also name the scene file, since a path inside the object does not
            // tell which file to open.
            EXPECT_NE(std::string(e.what()).find("test.json"), std::string::npos) << e.what();
        }
    }
}
