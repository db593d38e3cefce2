/*
 * Switches the game's widgets off and remembers those it changed, so that release can undo that
 * and no more. engage walks the world's objects and their components, skips destroyed objects and
 * the exempt hierarchy, and records in held_ the components for which setTakesInput reports a
 * change.
 */
#include "engine/ads/ad_input_lock.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"

namespace engine {
namespace {

// Walks up from the object itself, so the root counts as inside. With a null root nothing matches
// and no object is exempt.
bool inside(const GameObject& go, const GameObject* root) {
    for (const GameObject* o = &go; o; o = o->parent()) {
        if (o == root) return true;
    }
    return false;
}

// Switches the widget off (returns true) or back on. Scroll views have no interactable flag, so
// they are disabled instead.
bool setTakesInput(Component& c, bool on) {
    auto* part = dynamic_cast<UiPart*>(&c);
    if (!part) return false;
    switch (part->uiKind()) {
        case UiPart::Kind::Button: {
            auto& b = static_cast<Button&>(c);
            // No change means false, so a button the game had already disabled never enters held_
            // and stays disabled on release. It also keeps a repeated engage from recording a
            // widget twice.
            if (b.interactable == on) return false;
            b.interactable = on;
            return true;
        }
        case UiPart::Kind::Toggle: {
            auto& t = static_cast<Toggle&>(c);
            if (t.interactable == on) return false;
            t.interactable = on;
            return true;
        }
        case UiPart::Kind::Slider: {
            auto& s = static_cast<Slider&>(c);
            if (s.interactable == on) return false;
            s.interactable = on;
            return true;
        }
        case UiPart::Kind::ScrollRect:
            if (c.enabled() == on) return false;
            c.setEnabled(on);
            return true;
        default: return false;
    }
}

}  // namespace

void AdInputLock::engage(World& world, const GameObject* exempt) {
    engaged_ = true;
    // Index loops: a scroll view let go mid-drag runs its end-drag handlers, which may add objects.
    const auto& objects = world.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject& go = *objects[i];
        if (go.isDestroyed() || inside(go, exempt)) continue;
        for (std::size_t k = 0; k < go.components().size(); ++k) {
            Component& c = *go.components()[k];
            if (setTakesInput(c, false)) held_.emplace_back(&c);
        }
    }
}

void AdInputLock::release() {
    engaged_ = false;
    for (const ComponentRefBase& ref : held_) {
        // A widget removed in the meantime yields null and is skipped.
        if (Component* c = ref.getBase()) setTakesInput(*c, true);
    }
    held_.clear();
}

}  // namespace engine
