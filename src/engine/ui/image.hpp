#pragma once
// A picture or a plain colour rectangle filling the object's rectangle. An empty sprite draws
// the colour alone. fillAmount (0..1) keeps the left part of the rectangle, for health bars.
// With raycastTarget it takes touches (so a panel blocks what lies under it), unless fully
// transparent: what cannot be seen cannot be touched.
#include <cstdint>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/tintable.hpp"
#include "engine/ui/ui_part.hpp"

namespace engine {

class Image : public Component, public UiPart, public Tintable {
public:
    SpriteRef sprite;
    std::int32_t frame = 0;
    Color color{1, 1, 1, 1};
    float fillAmount = 1;
    float cornerRadius = 0;  // canvas units; plain rectangles only
    bool raycastTarget = true;

    Kind uiKind() const override { return Kind::Image; }
    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }
    void setFrame(int f) override { frame = f; }
};

}  // namespace engine
