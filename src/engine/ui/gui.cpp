/*
 * Collects text labels during a frame and draws them in an overlay pass. One static store serves
 * whichever world is current and is stamped with that world and its frame number. A stale stamp
 * makes label start the store afresh, while drawLabels and labelCount treat it as empty.
 */
#include "engine/ui/gui.hpp"

#include <cstdint>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/core/utf8.hpp"

namespace engine::gui {
namespace {

struct Label {
    RectF rect;
    std::string text;
    TextStyle style;
};

// Strings keep their buffers from frame to frame, so a label per frame allocates nothing.
struct Labels {
    const World* world = nullptr;
    std::int64_t frame = -1;
    std::vector<Label> items;
    // Labels in use this frame. items may be longer: entries past count are leftovers waiting to
    // be reused.
    std::size_t count = 0;
};

Labels& labels() {
    static Labels l;
    return l;
}

bool current(const Labels& l, const World* w) { return w && l.world == w && l.frame == w->time().frameCount; }

void drawLabels(World& world, Painter& painter) {
    Labels& l = labels();
    if (!current(l, &world)) return;
    for (std::size_t i = 0; i < l.count; ++i) painter.drawText(l.items[i].text, l.items[i].rect, l.items[i].style);
}

// The comma expression runs registerOverlay during static initialization and leaves true as the
// value to store.
const bool registered = (registerOverlay(200, &drawLabels), true);

}  // namespace

void beginFrame(const World& world) {
    Labels& l = labels();
    l.world = &world;
    l.frame = world.time().frameCount;
    l.count = 0;
}

void label(const RectF& rect, const std::string& text, const TextStyle& style) {
    World* w = World::current();
    if (!w) return;
    Labels& l = labels();
    if (!current(l, w)) beginFrame(*w);
    // Grows only when every slot is taken: after a frame with five labels, the next frame's first
    // five reuse those slots.
    if (l.count == l.items.size()) l.items.emplace_back();
    Label& item = l.items[l.count++];
    item.rect = rect;
    if (isValidUtf8(text)) item.text = text;
    else sanitizeUtf8(text, item.text);
    item.style = style;
}

std::size_t labelCount(const World& world) {
    const Labels& l = labels();
    return current(l, &world) ? l.count : 0;
}

}  // namespace engine::gui
