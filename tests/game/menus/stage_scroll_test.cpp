// The stage-select strip: opening page, glide, snap after a drag, page buttons and page toggles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/toggle.hpp"
#include "game/menus/stage_scroll.hpp"
#include "menus_fixture.hpp"

using engine::PlatformEvent;
using game::StageScroll;
using menus_test::MenuTest;
using testing_support::TestWorld;

namespace {

// The expected position of each page, compared bit for bit in most tests. The steps are not quite
// even and the last page stops at 0.99349 instead of 1, so the values cannot be replaced by i / 7.
const float kPages[8] = {0.0f, 0.142f, 0.28372f, 0.42546f, 0.56764f, 0.7094f, 0.85171f, 0.99349f};

// Builds the strip with its eight page dots. The content is 15448 wide in a 1920 view, which
// leaves the 13528 pixels of travel that the finger test divides by. Dot i stands at x = 100 * i,
// 60 above the bottom edge, and calls TurnToPage<i>. The toggle array lists the dots in page
// order, since its position is the page index.
std::string strip(float smoothing, int playedPage) {
    std::string dots, toggleArray;
    for (int i = 1; i <= 8; ++i) {
        std::string n = std::to_string(i);
        dots += std::string(i > 1 ? "," : "") + R"({"name": "Dot)" + n + R"(", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [)" +
                std::to_string(100 * i) + R"(, 60], "sizeDelta": [60, 60]},
            {"type": "Toggle", "group": "Canvas/Dots", "onValueChanged": [{"target": "Canvas/Stages", "op": "StageScroll.TurnToPage)" + n + R"("}]}]})";
        toggleArray += std::string(i > 1 ? "," : "") + "\"Canvas/Dots/Dot" + n + "\"";
    }
    return menus_test::scene({menus_test::gameManager(", \"PlayedPageIndex\": " + std::to_string(playedPage)),
        R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
          {"name": "Stages", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [0, 600]},
            {"type": "ScrollRect", "content": "./Content",
             "onBeginDrag": [{"target": ".", "op": "StageScroll.OnBeginDrag"}],
             "onEndDrag": [{"target": ".", "op": "StageScroll.OnEndDrag"}]},
            {"type": "StageScroll", "smoothing": )" + std::to_string(smoothing) + R"(, "toggleArray": [)" + toggleArray + R"(]}],
           "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
                          "pivot": [0, 0.5], "sizeDelta": [15448, 0]}]}]},
          {"name": "Dots", "children": [)" + dots + "]}]}"});
}

// A loaded strip with shortcuts to its two components. Both pointers belong to objects inside w,
// so they are good only as long as this struct lives. The constructor runs no frame, which lets a
// test look at the state straight after loading.
struct Strip {
    TestWorld w;
    StageScroll* s = nullptr;
    engine::ScrollRect* view = nullptr;
    Strip(float smoothing, int playedPage) {
        w.load(strip(smoothing, playedPage));
        s = menus_test::componentOn<StageScroll>(w, "Stages");
        view = menus_test::componentOn<engine::ScrollRect>(w, "Stages");
    }
    // Collects the zero-based pages of all dots that are on. Comparing the result with a
    // one-element list therefore also proves that no second dot stayed lit.
    std::vector<int> lit() {
        std::vector<int> on;
        for (int i = 1; i <= 8; ++i) {
            if (menus_test::componentOn<engine::Toggle>(w, "Dot" + std::to_string(i))->isOn) on.push_back(i - 1);
        }
        return on;
    }
    // A failed ASSERT leaves only this helper and not the test that called it, so the checks after
    // the call still run.
    void op(const char* name) { ASSERT_EQ(w.callOperation(*w.find("Stages"), name), 1) << name; }
    // A drag that ends at position p, as the view's bindings deliver it.
    void dragTo(float p) {
        op("StageScroll.OnBeginDrag");
        // The position has to change between the two calls: the release picks the page nearest to
        // where the view is at that moment.
        view->horizontalNormalizedPosition = p;
        op("StageScroll.OnEndDrag");
    }
};

// Queues one touch event, which the world handles in its next step. All events share pointer id 1
// so that down, move and up form a single gesture. The default y of 540 is the middle of a
// 1080-high screen, inside the 600-high strip.
void pointer(PlatformEvent::Kind kind, float x, float y = 540) {
    PlatformEvent e{};
    e.kind = kind;
    e.pointerId = 1;
    e.position = {x, y};
    engine::PlatformEventQueue::global().push(e);
}
void down(float x, float y = 540) { pointer(PlatformEvent::Kind::PointerDown, x, y); }
void move(float x, float y = 540) { pointer(PlatformEvent::Kind::PointerMove, x, y); }
void up(float x, float y = 540) { pointer(PlatformEvent::Kind::PointerUp, x, y); }

}  // namespace

TEST_F(MenuTest, TheStripOpensOnThePageOfTheStagePlayedLast) {
    struct Case {
        int playedPage;
        int page;
    };
    // Page 2 is where stage 8 lives ((8 - 1) / 3); stored pages out of range are bounded.
    const Case cases[] = {{0, 0}, {2, 2}, {7, 7}, {12, 7}, {-4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playedPage);
        // 1000 times a frame of 1/60 s is about 16.7, far above 1. Without the bound the view
        // would shoot past the page instead of landing on it.
        Strip st(1000, c.playedPage);
        EXPECT_EQ(st.s->index, c.page);
        // Index, target and lit dot are checked before the first frame, so loading alone must have
        // set them. Only the view needs a step to follow.
        EXPECT_EQ(st.s->targetHorizontalPositionValue(), kPages[c.page]);
        EXPECT_EQ(st.lit(), std::vector<int>{c.page});
        st.w.step();
        // A glide factor above 1 counts as 1: the view lands on the page at once.
        EXPECT_EQ(st.view->horizontalNormalizedPosition, kPages[c.page]);
    }
}

TEST_F(MenuTest, PagePositionsAreTheFixedTableAndTheViewGlidesTowardsTheTarget) {
    for (int i = 0; i < 8; ++i) EXPECT_EQ(StageScroll::pagePosition(i), kPages[i]) << i;
    // Smoothing 6 times 1/60 s gives the factor 0.1, and the target is page 3 at 0.42546.
    Strip st(6, 3);
    // Frame time x smoothing = 0.1: each frame covers a tenth of what is left.
    st.w.step();
    EXPECT_NEAR(st.view->horizontalNormalizedPosition, 0.1f * kPages[3], 1e-6f);
    st.w.step();
    // After two frames 0.9 * 0.9 = 0.81 of the way is left, so 0.19 is covered, about 0.0808.
    EXPECT_NEAR(st.view->horizontalNormalizedPosition, 0.19f * kPages[3], 1e-6f);
    st.w.stepSeconds(3);
    // Each frame covers only a share of the rest, so the glide comes ever closer without having to
    // land exactly. This is why a tolerance is used here.
    EXPECT_NEAR(st.view->horizontalNormalizedPosition, kPages[3], 1e-4f);
}

TEST_F(MenuTest, AReleasedDragSnapsToTheNearestPageAndTiesKeepTheCurrentOne) {
    struct Case {
        const char* what;
        int from;
        float release;
        int to;
    };
    // Half of page 1's position lies exactly as far from page 0 as from page 1, in float too.
    const float half = kPages[1] / 2;
    // The tie cases mean something only if both distances are equal in float. Halving 0.142 is
    // exact, and this line stops the test if a new table value breaks the tie.
    ASSERT_EQ(std::fabs(kPages[0] - half), std::fabs(kPages[1] - half));
    // std::nextafter moves the release by the smallest float step, so a comparison with a
    // tolerance would fail these rows. For the long drag, 0.6 lies 0.032 from page 4 and 0.109
    // from page 5. The tie seen from page 7 shows that the current page wins only when it is one
    // of the two nearest.
    const Case cases[] = {
        {"halfway to the next page stays", 0, half, 0},
        {"just past halfway goes on", 0, std::nextafter(half, 1.0f), 1},
        {"halfway back to the page before stays", 1, half, 1},
        {"just short of halfway back goes back", 1, std::nextafter(half, 0.0f), 0},
        {"a long drag reaches a far page", 1, 0.6f, 4},
        {"a tie between two other pages goes to the lower", 7, half, 0},
        {"dragged to the very end", 5, 1.0f, 7},
        {"dragged past the start", 2, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Strip st(10, c.from);
        st.w.step();
        st.dragTo(c.release);
        EXPECT_FALSE(st.s->isDragingValue());
        EXPECT_EQ(st.s->index, c.to);
        EXPECT_EQ(st.s->targetHorizontalPositionValue(), kPages[c.to]);
        EXPECT_EQ(st.lit(), std::vector<int>{c.to});
    }
}

TEST_F(MenuTest, AFingerDragsTheStripWithoutAGlideAndTheReleaseSnaps) {
    Strip st(10, 0);
    st.w.step();
    // 1300 pixels of a 13528-pixel range: about 0.096, nearer page 1 (0.142) than page 0.
    down(1600);
    st.w.step();
    // Thirteen moves of 100 pixels to the left end at x = 300, the same place where the finger is
    // lifted later, so the release itself adds no movement. They are all queued before one step.
    for (int i = 1; i <= 13; ++i) move(1600.0f - 100.0f * static_cast<float>(i));
    st.w.step();
    EXPECT_TRUE(st.s->isDragingValue());
    const float held = st.view->horizontalNormalizedPosition;
    EXPECT_NEAR(held, 1300.0f / 13528.0f, 1e-4f);
    st.w.step(5);
    // The target is still page 0 here, so a glide running during the drag would pull the strip
    // back a sixth of the way each frame.
    EXPECT_EQ(st.view->horizontalNormalizedPosition, held) << "no glide while the finger holds the strip";
    up(300);
    st.w.step();
    EXPECT_EQ(st.s->index, 1);
    st.w.stepSeconds(2);
    EXPECT_NEAR(st.view->horizontalNormalizedPosition, kPages[1], 1e-4f);
}

TEST_F(MenuTest, PageButtonsStopAtTheEnds) {
    Strip st(10, 7);
    // PageDown raises the index and PageUp lowers it. At page 7 and at page 0 the outward step
    // leaves the index alone instead of wrapping round.
    st.op("PageDown");
    EXPECT_EQ(st.s->index, 7);
    st.op("PageUp");
    EXPECT_EQ(st.s->index, 6);
    EXPECT_EQ(st.s->targetHorizontalPositionValue(), kPages[6]);
    EXPECT_EQ(st.lit(), std::vector<int>{6});

    Strip first(10, 0);
    first.op("PageUp");
    EXPECT_EQ(first.s->index, 0);
    first.op("PageDown");
    EXPECT_EQ(first.s->index, 1);
    EXPECT_EQ(first.lit(), std::vector<int>{1});
}

TEST_F(MenuTest, PageTogglesMoveTheViewButPageButtonsCountFromTheLastPageReached) {
    Strip st(1000, 2);
    st.w.step();
    // A tap on the fifth dot: the view goes to page 5 (index 4) but the index stays 2.
    down(500, 1020);
    // Down and up at one point make a tap. The fifth dot is at x = 5 * 100, and 60 pixels above
    // the bottom is y = 1080 - 60 = 1020 counted from the top.
    up(500, 1020);
    st.w.step();
    EXPECT_EQ(st.lit(), std::vector<int>{4});
    // Exact equality works after a single frame because smoothing 1000 makes the view jump.
    EXPECT_EQ(st.view->horizontalNormalizedPosition, kPages[4]);
    EXPECT_EQ(st.s->index, 2);
    // Stores the index, not the page in view, so 2 is written although page 4 is showing.
    st.op("ChangeGameManagerPlayedPageIndex");
    EXPECT_EQ(menus_test::gameState(st.w)->PlayedPageIndex, 2);
    EXPECT_TRUE(saved().empty()) << "kept in memory until the next save";
    // Counts on from index 2 and gives 3, so the view moves back from page 4 to page 3.
    st.op("PageDown");
    EXPECT_EQ(st.s->index, 3);
    EXPECT_EQ(st.s->targetHorizontalPositionValue(), kPages[3]);
    // Switching a toggle off moves nothing.
    st.s->TurnToPage8(false);
    EXPECT_EQ(st.s->targetHorizontalPositionValue(), kPages[3]);
    st.s->TurnToPage8(true);
    EXPECT_EQ(st.s->targetHorizontalPositionValue(), kPages[7]);
}
