#pragma once
// The interface's part of the world: the live canvases, toggles and sliders, the layout of the
// current frame and the fingers on the screen. Created by the first canvas or widget; the input
// module feeds it pointer events at the start of each frame, and the overlay at order 100 draws it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/pointer_router.hpp"
#include "engine/ui/ui_layout.hpp"

namespace engine {

class Canvas;
class Toggle;
class Slider;
class Painter;

class UiSystem : public Subsystem {
public:
    // The world's UiSystem, created with the input module on first use.
    static UiSystem& ensure(World& world);

    void addCanvas(Canvas& c);
    void removeCanvas(Canvas& c);
    void addToggle(Toggle& t);
    void removeToggle(Toggle& t);
    void addSlider(Slider& s);
    void removeSlider(Slider& s);
    // Switches off the other toggles of `lit`'s group.
    void switchOffGroup(Toggle& lit);

    // Announces values that code wrote straight into toggles and sliders.
    void syncWidgets();

    // Lays every canvas out for the current screen size, now.
    const UiLayout& layout();
    // The layout touches are tested against in this frame: built once, at the first event, from
    // the state the last frame was drawn with.
    const UiLayout& inputLayout(World& world);

    void pointerDown(World& world, int id, Vec2 p);
    void pointerMove(World& world, int id, Vec2 p);
    void pointerUp(World& world, int id, Vec2 p);
    void cancelPointers() { router_.cancelAll(); }
    std::size_t pointersDown() const { return router_.activeCount(); }

    void draw(Painter& painter);
    // Lays out at the end of every frame, drawn or not, so screen rectangles and slider fills
    // read by code are as current in a headless run as on screen.
    void render(World& world) override;

    // Canvases in draw order.
    const std::vector<Canvas*>& canvases();

private:
    void sortCanvases();
    std::vector<Canvas*> canvases_;
    std::vector<Toggle*> toggles_;
    std::vector<Slider*> sliders_;
    std::uint64_t nextSequence_ = 1;
    UiLayout layout_;
    std::int64_t inputLayoutFrame_ = -1;
    PointerRouter router_;
    std::string scratch_;
};

}  // namespace engine
