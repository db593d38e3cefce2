#pragma once
// Text placed in the world (floating damage numbers, signs), sorted with the sprites. Its
// height is "fontSize" world units times the object's scale; it always reads upright and is
// never mirrored. "alignment" is "Left", "Center" or "Right" about the object's position; the
// text is centred vertically on it.
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/tintable.hpp"
#include "engine/render/painter.hpp"

namespace engine {

class TextRenderer : public Component, public Tintable {
public:
    std::string text;
    float fontSize = 0.6f;  // world units of one line's height
    Color color{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 0};  // alpha 0: no outline
    bool bold = false;
    std::string alignment = "Center";
    std::string sortingLayer = "Default";
    std::int32_t sortingOrder = 0;

    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }

    void onEnable() override;
    void onDisable() override;
    ~TextRenderer() override;

    TextAlign alignmentValue() const;
    std::uint32_t sequence() const { return sequence_; }

private:
    friend class RenderRegistry;
    int registryIndex_ = -1;
    std::uint32_t sequence_ = 0;
};

}  // namespace engine
