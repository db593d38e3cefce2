#pragma once
// Walks every designer field of an object's components that names an asset of one kind
// (an AssetRef<K> or a list of them). Modules use it to check or preload what a scene uses.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"

namespace engine {

// Calls fn(component, fieldName, assetName) for each non-empty reference.
template <AssetKind K, class Fn>
void forEachAssetRef(const GameObject& go, Fn&& fn) {
    using Ref = AssetRef<K>;
    for (const auto& c : go.components()) {
        for (const FieldInfo& f : c->type().fields) {
            if (f.ops == &FieldTraits<Ref>::ops) {
                const auto& ref = *static_cast<const Ref*>(f.get(c.get()));
                if (!ref.empty()) fn(*c, f.name, ref.name);
            } else if (f.ops == &FieldTraits<std::vector<Ref>>::ops) {
                for (const Ref& ref : *static_cast<const std::vector<Ref>*>(f.get(c.get()))) {
                    if (!ref.empty()) fn(*c, f.name, ref.name);
                }
            }
        }
    }
}

}  // namespace engine
