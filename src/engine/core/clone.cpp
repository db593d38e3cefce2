/*
 * Copies an object tree in two passes. copyOne walks the source from the top down, creates each
 * object with its components and fields, and notes in a CopyMap which copy stands for which source
 * handle. cloneHierarchy then redirects the references in the copied fields. The second pass has
 * to wait for the whole tree, because a field may refer to an object that is copied later.
 */
#include "engine/core/clone.hpp"

#include <cstdint>
#include <unordered_map>

#include "engine/core/game_object.hpp"

namespace engine {
namespace {

// Generation in the upper 32 bits, index in the lower: generation 2, index 5 gives 0x200000005.
// Two handles with the same index but different generations therefore get different keys.
std::uint64_t key(HandleTable::Id id) { return (static_cast<std::uint64_t>(id.generation) << 32) | id.index; }

class CopyMap : public RemapTable {
public:
    std::unordered_map<std::uint64_t, GameObject*> objects;
    std::unordered_map<std::uint64_t, Component*> components;

    void remap(ObjectRef& ref) const override {
        auto it = objects.find(key(ref.id()));
        // A reference not in the map points outside the copied tree and keeps its target.
        if (it != objects.end()) ref = ObjectRef(it->second);
    }
    void remap(ComponentRefBase& ref) const override {
        auto it = components.find(key(ref.id()));
        if (it != components.end()) ref = ComponentRefBase(it->second);
    }
};

GameObject* copyOne(const GameObject& src, GameObject* parent, std::vector<std::unique_ptr<GameObject>>& out,
                    CopyMap& map, std::vector<Component*>& made) {
    auto go = std::make_unique<GameObject>(src.name());
    GameObject* raw = go.get();
    out.push_back(std::move(go));
    map.objects[key(src.handle())] = raw;
    raw->setTag(src.tag());
    raw->setLayer(src.layer());
    raw->setActive(src.activeSelf());
    Transform& t = raw->transform();
    t.setLocalPosition(src.transform().localPosition());
    t.setLocalRotation(src.transform().localRotation());
    t.setLocalScale(src.transform().localScale());
    if (parent) t.setParent(parent, false);
    for (const auto& c : src.components()) {
        Component* copy = raw->addComponent(c->type());
        // The copy has no world yet, so this only stores the flag and activates nothing.
        copy->setEnabled(c->enabled());
        for (const FieldInfo& f : c->type().fields) f.ops->copy(f.access(copy), f.get(c.get()));
        map.components[key(c->handle())] = copy;
        made.push_back(copy);
    }
    for (GameObject* child : src.transform().children()) copyOne(*child, raw, out, map, made);
    return raw;
}

}  // namespace

GameObject* cloneHierarchy(const GameObject& src, std::vector<std::unique_ptr<GameObject>>& out) {
    CopyMap map;
    std::vector<Component*> made;
    GameObject* root = copyOne(src, nullptr, out, map, made);
    for (Component* c : made) {
        for (const FieldInfo& f : c->type().fields) {
            // A field type without a remap function is left as copied.
            if (f.ops->remap) f.ops->remap(f.access(c), map);
        }
    }
    return root;
}

}  // namespace engine
