/*
 * Keeps a world's live canvases, toggles and sliders in plain pointer lists and turns them into
 * one layout. Both the end-of-frame render and the first pointer event of a frame rebuild the same
 * layout_, and pointer events go on to the router together with it. Canvases are sorted before
 * each build, by sortingOrder and then by the order in which they were first added.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>

#include "engine/input/input_system.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"

namespace engine {
namespace {
template <class T>
void removeFrom(std::vector<T*>& v, T* x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
template <class T>
void addTo(std::vector<T*>& v, T* x) {
    if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}
}  // namespace

UiSystem& UiSystem::ensure(World& world) {
    world.ensureSubsystem<InputSystem>();
    return world.ensureSubsystem<UiSystem>();
}

void UiSystem::addCanvas(Canvas& c) {
    // Sequence 0 means not numbered yet. A canvas that was removed and comes back keeps its
    // number, and so its place among canvases of equal sortingOrder.
    if (c.sequence() == 0) c.setSequence(nextSequence_++);
    addTo(canvases_, &c);
}
void UiSystem::removeCanvas(Canvas& c) { removeFrom(canvases_, &c); }
void UiSystem::addToggle(Toggle& t) { addTo(toggles_, &t); }
void UiSystem::removeToggle(Toggle& t) { removeFrom(toggles_, &t); }
void UiSystem::addSlider(Slider& s) { addTo(sliders_, &s); }
void UiSystem::removeSlider(Slider& s) { removeFrom(sliders_, &s); }

void UiSystem::switchOffGroup(Toggle& lit) {
    GameObject* group = lit.group.get();
    if (!group) return;
    // Index loop: the handlers of the toggles switched off may show or hide others.
    for (std::size_t i = 0; i < toggles_.size(); ++i) {
        Toggle* t = toggles_[i];
        if (t != &lit && t->isOn && t->group.get() == group) t->setIsOn(false);
    }
}

void UiSystem::syncWidgets() {
    for (std::size_t i = 0; i < toggles_.size(); ++i) toggles_[i]->syncFromField();
    for (std::size_t i = 0; i < sliders_.size(); ++i) sliders_[i]->syncFromField();
}

void UiSystem::sortCanvases() {
    // Insertion sort: a handful of canvases, mostly in order already, and no allocation.
    for (std::size_t i = 1; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i];
        std::size_t j = i;
        auto before = [](const Canvas* a, const Canvas* b) {
            // Orders 5, 0, 0 with sequences 1, 2, 3 end up as sequences 2, 3, 1.
            return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->sequence() < b->sequence();
        };
        while (j > 0 && before(c, canvases_[j - 1])) {
            canvases_[j] = canvases_[j - 1];
            --j;
        }
        canvases_[j] = c;
    }
}

const std::vector<Canvas*>& UiSystem::canvases() {
    sortCanvases();
    return canvases_;
}

const UiLayout& UiSystem::layout() {
    Vec2 screen = screenSize();
    sortCanvases();
    layout_.build(canvases_, toggles_, screen);
    return layout_;
}

const UiLayout& UiSystem::inputLayout(World& world) {
    std::int64_t frame = world.time().frameCount;
    // The stored frame starts at -1, so the first event of frame 0 builds a layout too.
    if (frame != inputLayoutFrame_) {
        inputLayoutFrame_ = frame;
        Vec2 screen = screenSize();
        // One percent of the shorter side, but at least 8: 1080 by 1920 gives 10.8, while 600 by
        // 800 gives 6 and is raised to 8.
        router_.setDragThreshold(std::max(8.0f, 0.01f * std::min(screen.x, screen.y)));
        layout();
    }
    return layout_;
}

void UiSystem::render(World&) { layout(); }

void UiSystem::pointerDown(World& world, int id, Vec2 p) { router_.down(inputLayout(world), id, p); }
void UiSystem::pointerMove(World& world, int id, Vec2 p) { router_.move(inputLayout(world), id, p); }
void UiSystem::pointerUp(World& world, int id, Vec2 p) { router_.up(inputLayout(world), id, p); }

}  // namespace engine
