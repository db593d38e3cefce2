#pragma once
// A UTF-8 text label (Latin and Chinese mixed) laid out in the object's rectangle. fontSize is in
// canvas units, so text scales with its canvas. An outline colour with alpha 0 draws no outline.
// Labels let touches through to what lies under them unless raycastTarget is set.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/tintable.hpp"
#include "engine/ui/text_anchor.hpp"
#include "engine/ui/ui_part.hpp"

namespace engine {

class Text : public Component, public UiPart, public Tintable {
public:
    std::string text;
    float fontSize = 40;
    Color color{1, 1, 1, 1};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wrap = true;
    Color outline{0, 0, 0, 0};
    bool raycastTarget = false;

    Kind uiKind() const override { return Kind::Text; }
    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }
};

}  // namespace engine
