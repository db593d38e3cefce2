#pragma once
// Root of an interface drawn over the world and over the whole screen. Canvases draw in
// ascending sortingOrder (equal orders in the order they appeared) and the topmost one gets
// touches first. A CanvasScaler on the same object sets its size in reference pixels; without
// one a canvas unit is a screen pixel. A canvas inside another canvas is part of the outer one.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/ui/ui_part.hpp"

namespace engine {

class Canvas : public Component, public UiPart {
public:
    std::int32_t sortingOrder = 0;

    Kind uiKind() const override { return Kind::Canvas; }
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Order of appearance, for a stable draw order among equal sorting orders.
    std::uint64_t sequence() const { return sequence_; }
    void setSequence(std::uint64_t s) { sequence_ = s; }

private:
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
