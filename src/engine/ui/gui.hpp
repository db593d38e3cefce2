#pragma once
// Immediate-mode labels: call from Component::onGui each frame a label should show. They are
// drawn after every canvas (overlay order 200), in the order they were asked for, and only in
// the frame that asked for them. Rectangles are screen pixels, top-left origin, y down.
#include <string>

#include "engine/render/painter.hpp"

namespace engine::gui {

void label(const RectF& rect, const std::string& text, const TextStyle& style = TextStyle{});

// Labels asked for in the world's current frame (tests and tools).
std::size_t labelCount(const World& world);

// Forgets the labels of earlier frames; the input module calls it as each frame begins.
void beginFrame(const World& world);

}  // namespace engine::gui
