#pragma once
// A designer's link from a widget event to a public operation, written in a scene as
// {"target": "Path/To/Object", "op": "Save"}. "op" may name the type ("PlayerController.ButtonJump")
// when several components of the target offer the same operation.
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/registry.hpp"

namespace engine {

struct UiBinding {
    ObjectRef target;
    std::string op;
};

template <>
struct FieldTraits<UiBinding> {
    static const FieldOps ops;
};

// Calls every binding in order on the components of its target. A removed target or an
// operation that no component of the target offers is a fault of the scene: logged once,
// naming the scene, the object, the component and the field, and skipped.
// With `liveTargetsOnly`, targets already marked for removal are skipped silently (a widget
// letting go while its scene is torn down must not call into objects being destroyed).
void invokeBindings(const std::vector<UiBinding>& bindings, const Component& owner, const char* field,
                    bool liveTargetsOnly = false);

// Whether some component of `go` registers `op` ("Op" or "Type.Op").
bool offersOperation(const GameObject& go, const std::string& op);

}  // namespace engine
