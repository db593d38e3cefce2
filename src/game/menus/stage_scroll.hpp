#pragma once
// The paged strip of the stage select: eight pages of three stages on a horizontal scroll
// view of the same object. It opens on the page of the stage played last, glides to the page
// it aims at while no finger drags it, snaps to the nearest page when a drag ends, and turns
// with the page buttons (PageDown, PageUp) and the page toggles (TurnToPage1 ... TurnToPage8).
//
// The toggles move the view but leave `index` alone, so after a toggle the page buttons and
// ChangeGameManagerPlayedPageIndex still count from the page last reached by a drag, a page
// button or the opening.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/toggle.hpp"

namespace game {

class StageScroll : public engine::Component {
public:
    static constexpr int kPages = 8;

    std::vector<engine::ComponentRef<engine::Toggle>> toggleArray;  // one per page
    std::int32_t index = 0;   // current page, 0 to 7
    float smoothing = 0;      // glide speed: the share of the way covered is frame time x smoothing

    void awake() override;
    void update() override;

    // Bound to the scroll view's drag begin and end.
    void OnBeginDrag();
    void OnEndDrag();

    void ShowPlayedPage();
    void ChangeGameManagerPlayedPageIndex();
    void PageDown();
    void PageUp();

    // A page toggle's new state; on moves the view to that page (page 1 is the first).
    void TurnToPage1(bool on) { turnToPage(0, on); }
    void TurnToPage2(bool on) { turnToPage(1, on); }
    void TurnToPage3(bool on) { turnToPage(2, on); }
    void TurnToPage4(bool on) { turnToPage(3, on); }
    void TurnToPage5(bool on) { turnToPage(4, on); }
    void TurnToPage6(bool on) { turnToPage(5, on); }
    void TurnToPage7(bool on) { turnToPage(6, on); }
    void TurnToPage8(bool on) { turnToPage(7, on); }
    // The same from a toggle's value-changed binding, which passes no value: reads the toggle.
    template <int Page>
    void turnToPageFromToggle() {
        turnToPage(Page, toggleIsOn(Page));
    }

    // Normalised position of each page (not multiples of 1/7; the last is 0.99349, not 1).
    static float pagePosition(int page);
    float targetHorizontalPositionValue() const { return targetHorizontalPosition; }
    bool isDragingValue() const { return isDraging; }

private:
    void glide();
    void goToPage(std::int32_t page);
    void turnToPage(int page, bool on);
    bool toggleIsOn(int page) const;
    void switchToggleOn(std::int32_t page);
    float viewPosition() const;

    engine::ComponentRef<engine::ScrollRect> scrollRect;
    static const std::array<float, kPages> pageArray;
    float targetHorizontalPosition = 0;
    bool isDraging = false;
};

}  // namespace game
