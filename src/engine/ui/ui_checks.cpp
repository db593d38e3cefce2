// What `burstrunner check` finds in interface content before anyone plays: bindings that call
// nothing, scroll views without content, sliders without a range, scalers without a size.
#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_binding.hpp"

namespace engine {
namespace {

// Finds binding lists through the type's registered fields, so a component with such a field is
// covered without being named here. A list that is not registered as a field goes unseen.
void checkBindings(const std::string& label, const GameObject& go, const Component& c, std::vector<std::string>& problems) {
    for (const FieldInfo& f : c.type().fields) {
        // The address of the ops table identifies the field's type, which is what makes the cast
        // below valid.
        if (f.ops != &FieldTraits<std::vector<UiBinding>>::ops) continue;
        const auto& list = *static_cast<const std::vector<UiBinding>*>(f.get(&c));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const UiBinding& b = list[i];
            std::string where = label + ": object \"" + go.path() + "\", " + c.type().name + "." + f.name + "[" +
                                std::to_string(i) + "]: ";
            GameObject* target = b.target.get();
            if (!target) {
                problems.push_back(where + "no target object");
            } else if (!offersOperation(*target, b.op)) {
                problems.push_back(where + "no component of \"" + target->path() + "\" has an operation \"" + b.op + "\"");
            }
        }
    }
}

// Runs the binding check on every component, then the checks tied to one widget type. Problems are
// appended and the walk goes on, so one run can list many.
void checkUi(const std::string& label, const std::vector<GameObject*>& objects, std::vector<std::string>& problems) {
    for (const GameObject* go : objects) {
        for (const auto& c : go->components()) {
            checkBindings(label, *go, *c, problems);
            std::string where = label + ": object \"" + go->path() + "\", " + c->type().name + ": ";
            if (auto* s = dynamic_cast<const ScrollRect*>(c.get())) {
                // The layout shifts the content when it visits it after the scroll view, so the
                // content must be a descendant; the scroll object itself is already placed by
                // then.
                const GameObject* content = s->content.get();
                if (!content) {
                    problems.push_back(where + "a scroll view needs a \"content\" object to move");
                } else if (content == go || !content->transform().isChildOf(*go)) {
                    problems.push_back(where + "its content \"" + content->path() + "\" must lie inside the scroll view");
                }
            }
            // Written as a negated comparison so that equal limits and NaN are reported along with
            // reversed ones.
            if (auto* s = dynamic_cast<const Slider*>(c.get()); s && !(s->maxValue > s->minValue)) {
                problems.push_back(where + "maxValue must be greater than minValue");
            }
            if (auto* s = dynamic_cast<const CanvasScaler*>(c.get());
                s && !(s->referenceResolution.x > 0 && s->referenceResolution.y > 0)) {
                problems.push_back(where + "referenceResolution must be positive in both directions");
            }
        }
    }
}

// The comma expression runs addSceneCheck during static initialization; the constant only gives
// the call a place.
const bool registered = (addSceneCheck(&checkUi), true);

}  // namespace
}  // namespace engine
