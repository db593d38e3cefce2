#pragma once
// Deep copy of an object hierarchy through the registry: every registered field is copied,
// and references that point inside the copied hierarchy are redirected to the copies.
// Run state that is not a registered field starts from the type's defaults, as in a fresh object.
#include <memory>
#include <vector>

namespace engine {

class GameObject;

// Appends the copies to `out` (parents before children) and returns the copy of `src`.
// The copies belong to no world; World::adopt brings them to life.
GameObject* cloneHierarchy(const GameObject& src, std::vector<std::unique_ptr<GameObject>>& out);

}  // namespace engine
