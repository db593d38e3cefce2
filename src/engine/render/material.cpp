/*
 * Keeps the add colour in its own member and other named colours in a few slots.
 */
#include "engine/render/material.hpp"

namespace engine {

void Material::setColor(const std::string& property, Color c) {
    if (property == kAddColor) {
        addColor_ = c;
        return;
    }
    for (auto& n : others_) {
        // Slots fill from the front and are not freed, so an existing name is met before an empty
        // one.
        if (n.name == property || n.name.empty()) {
            n.name = property;
            n.value = c;
            return;
        }
    }
}

Color Material::getColor(const std::string& property) const {
    if (property == kAddColor) return addColor_;
    for (const auto& n : others_) {
        if (n.name == property) return n.value;
    }
    return {1, 1, 1, 0};
}

}  // namespace engine
