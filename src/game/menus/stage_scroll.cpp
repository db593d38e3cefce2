/*
 * Moves a horizontal scroll view between fixed page positions and keeps a row of page toggles in
 * step. Page buttons, the end of a drag and the page remembered in the game state each choose an
 * index and a target position; update then glides the view toward that target while no drag is
 * running. The chosen page goes back to the game state only through
 * ChangeGameManagerPlayedPageIndex.
 */
#include "game/menus/stage_scroll.hpp"

#include <cmath>

#include "engine/core/math.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/state/game_manager.hpp"

namespace game {
namespace {
// Forces a page into the range of pageArray, so it can be used as an index: with eight pages, -1
// becomes 0 and 9 becomes 7.
std::int32_t clampPage(std::int32_t page) {
    return page < 0 ? 0 : (page >= StageScroll::kPages ? StageScroll::kPages - 1 : page);
}
}  // namespace

// Normalized scroll position for each page, counted from 0. The order must rise with the page
// number, as OnEndDrag settles ties by the lower index.
const std::array<float, StageScroll::kPages> StageScroll::pageArray = {0.0f,     0.142f,  0.28372f, 0.42546f,
                                                                       0.56764f, 0.7094f, 0.85171f, 0.99349f};

float StageScroll::pagePosition(int page) { return pageArray[static_cast<std::size_t>(clampPage(page))]; }

void StageScroll::awake() {
    scrollRect = getComponent<engine::ScrollRect>();
    if (!scrollRect) reportMenuFault(*this, "no ScrollRect on the same object");
    // Needs scrollRect from above, because going to a page also takes the first glide step.
    ShowPlayedPage();
}

void StageScroll::update() {
    // No glide during a drag, or it would pull the view away from the player's hand.
    if (!isDraging) glide();
}

float StageScroll::viewPosition() const {
    float p = scrollRect ? scrollRect->horizontalNormalizedPosition : 0.0f;
    // A NaN or infinite position counts as 0, so the next glide writes a finite value instead of
    // carrying it on.
    return std::isfinite(p) ? p : 0.0f;
}

void StageScroll::glide() {
    engine::ScrollRect* view = scrollRect.get();
    if (!view) return reportMenuFault(*this, "no ScrollRect on the same object");
    // The share of the remaining way covered in this frame. With smoothing 5 and a frame of 0.02 s
    // it is 0.1, so a view at 0 heading for 0.142 moves to 0.0142. The upper limit of 1 keeps a
    // long frame from overshooting the target.
    const float t = engine::clampf(world().time().deltaTime * smoothing, 0, 1);
    const float p = viewPosition();
    view->horizontalNormalizedPosition = p + (targetHorizontalPosition - p) * t;
}

void StageScroll::OnBeginDrag() { isDraging = true; }

void StageScroll::OnEndDrag() {
    isDraging = false;
    const float p = viewPosition();
    // index is also a scene field, so it is brought into range before it is used on the array.
    index = clampPage(index);
    std::int32_t best = index;
    float bestDistance = std::fabs(pageArray[static_cast<std::size_t>(best)] - p);
    // Strictly nearer only: a tie keeps the page the drag started from, else the lower page.
    for (std::int32_t i = 0; i < kPages; ++i) {
        // Released at 0.25, page 1 (0.142) is 0.108 away and page 2 (0.28372) about 0.034, so page
        // 2 wins.
        float d = std::fabs(pageArray[static_cast<std::size_t>(i)] - p);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    index = best;
    targetHorizontalPosition = pageArray[static_cast<std::size_t>(index)];
    switchToggleOn(index);
}

void StageScroll::ShowPlayedPage() {
    GameManager* gm = findGameManager(*this);
    // Without a game state, the index set in the scene is used instead.
    if (gm) index = clampPage(gm->PlayedPageIndex);
    goToPage(clampPage(index));
}

void StageScroll::ChangeGameManagerPlayedPageIndex() {
    // Stores the page in memory only; no save happens here.
    if (GameManager* gm = findGameManager(*this)) gm->PlayedPageIndex = index;
}

void StageScroll::PageDown() {
    // On the last page nothing happens at all: the pages do not wrap around.
    if (index >= kPages - 1) return;
    goToPage(clampPage(index + 1));
}

void StageScroll::PageUp() {
    if (index <= 0) return;
    goToPage(clampPage(index - 1));
}

// Expects a page already in range, since it reads pageArray unchecked; its callers clamp first.
void StageScroll::goToPage(std::int32_t page) {
    index = page;
    targetHorizontalPosition = pageArray[static_cast<std::size_t>(page)];
    switchToggleOn(page);
    glide();
}

void StageScroll::turnToPage(int page, bool on) {
    // The toggle being switched off is ignored, so only the newly chosen one sets the target.
    // index is left alone.
    if (on) targetHorizontalPosition = pagePosition(page);
}

bool StageScroll::toggleIsOn(int page) const {
    if (page < 0 || static_cast<std::size_t>(page) >= toggleArray.size()) return false;
    const engine::Toggle* t = toggleArray[static_cast<std::size_t>(page)].get();
    return t && t->isOn;
}

// The toggles come from the scene and may be fewer than the pages, so a page without one is
// reported, counted from 1 as in the operation names.
void StageScroll::switchToggleOn(std::int32_t page) {
    engine::Toggle* t = page >= 0 && static_cast<std::size_t>(page) < toggleArray.size()
                            ? toggleArray[static_cast<std::size_t>(page)].get()
                            : nullptr;
    if (!t) return reportMenuFault(*this, "toggleArray has no toggle for page " + std::to_string(page + 1));
    t->setIsOn(true);
}

namespace {
// The operation names count pages from 1 and the template arguments from 0: "TurnToPage1" is page
// 0.
const auto reg = engine::registerComponent<StageScroll>("StageScroll")
                     .field<&StageScroll::toggleArray>("toggleArray")
                     .field<&StageScroll::index>("index")
                     .field<&StageScroll::smoothing>("smoothing")
                     .op<&StageScroll::OnBeginDrag>("OnBeginDrag")
                     .op<&StageScroll::OnEndDrag>("OnEndDrag")
                     .op<&StageScroll::ShowPlayedPage>("ShowPlayedPage")
                     .op<&StageScroll::ChangeGameManagerPlayedPageIndex>("ChangeGameManagerPlayedPageIndex")
                     .op<&StageScroll::PageDown>("PageDown")
                     .op<&StageScroll::PageUp>("PageUp")
                     .op<&StageScroll::turnToPageFromToggle<0>>("TurnToPage1")
                     .op<&StageScroll::turnToPageFromToggle<1>>("TurnToPage2")
                     .op<&StageScroll::turnToPageFromToggle<2>>("TurnToPage3")
                     .op<&StageScroll::turnToPageFromToggle<3>>("TurnToPage4")
                     .op<&StageScroll::turnToPageFromToggle<4>>("TurnToPage5")
                     .op<&StageScroll::turnToPageFromToggle<5>>("TurnToPage6")
                     .op<&StageScroll::turnToPageFromToggle<6>>("TurnToPage7")
                     .op<&StageScroll::turnToPageFromToggle<7>>("TurnToPage8");
}

}  // namespace game
