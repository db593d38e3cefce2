/*
 * Keeps the screen size in one static value, with each side held to at least 1.
 */
#include "engine/platform/screen.hpp"

namespace engine {
namespace {
Vec2& size() {
    static Vec2 s{1280, 720};
    return s;
}
}  // namespace

Vec2 screenSize() { return size(); }

void setScreenSize(int width, int height) {
    size() = {static_cast<float>(width > 0 ? width : 1), static_cast<float>(height > 0 ? height : 1)};
}

}  // namespace engine
