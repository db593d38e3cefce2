#pragma once
// Per-renderer material with named colour properties. The sprite shader knows "_AddColor":
// (r, g, b, a) blends the sprite's colour toward (r, g, b) by a; (1, 1, 1, 0) changes nothing.
#include <array>
#include <string>

#include "engine/core/math.hpp"

namespace engine {

class Material {
public:
    static constexpr const char* kAddColor = "_AddColor";

    void setColor(const std::string& property, Color c);
    // Unset properties read as (1, 1, 1, 0).
    Color getColor(const std::string& property) const;
    Color addColor() const { return addColor_; }

private:
    Color addColor_{1, 1, 1, 0};
    // Other properties are rare; a few named slots are enough and never allocate per frame.
    struct Named {
        std::string name;
        Color value;
    };
    std::array<Named, 4> others_{};
};

}  // namespace engine
