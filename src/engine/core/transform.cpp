/*
 * Composes world position, rotation and scale by recursing through the parents, and turns world
 * values back into local ones for the setters. Re-parenting edits both child lists and the parent
 * pointer together, and change counts travel up the chain so that ancestors notice.
 */
#include "engine/core/transform.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"

namespace engine {

Vec3 Transform::position() const {
    return parent_ ? parent_->transform().transformPoint(localPosition_) : localPosition_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scale, then rotate, then move: local (1, 0) with scale 2, a 90 degree turn about z and
    // position (5, 0) gives (5, 2).
    Vec3 p = rotation().rotate(scaleEach(local, lossyScale())) + position();
    return p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 d = rotation().inverse().rotate(world - position());
    Vec3 s = lossyScale();
    // An axis scaled to zero has no inverse, so it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(d.x, s.x), safeDiv(d.y, s.y), safeDiv(d.z, s.z)};
}

void Transform::setPosition(Vec3 p) {
    setLocalPosition(parent_ ? parent_->transform().inverseTransformPoint(p) : p);
}

Quat Transform::rotation() const {
    return parent_ ? parent_->transform().rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat q) {
    setLocalRotation(parent_ ? parent_->transform().rotation().inverse() * q : q);
}

Vec3 Transform::lossyScale() const {
    return parent_ ? scaleEach(parent_->transform().lossyScale(), localScale_) : localScale_;
}

void Transform::setParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // Refuse cycles: an object cannot become a child of its own descendant.
    if (parent && (parent == &owner_ || parent->transform().isChildOf(owner_))) return;
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    // Must run while parent_ is still the old one; changed() below counts for the new ancestors.
    countUp();  // the subtree it leaves changes too
    if (parent_) {
        auto& sib = parent_->transform().children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &owner_), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->transform().children_.push_back(&owner_);
    if (keepWorld) {
        setPosition(wp);
        setRotation(wr);
        // Local scale is the old world scale over the new parent's: 6 under a parent of 2 becomes
        // 3.
        Vec3 ps = parent_ ? parent_->transform().lossyScale() : Vec3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        setLocalScale({safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)});
    }
    changed();
    owner_.refreshActiveInHierarchy();
}

void Transform::countUp() {
    for (Transform* t = this; t; t = t->parent_ ? &t->parent_->transform() : nullptr) ++t->subtreeVersion_;
}

GameObject* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

GameObject* Transform::find(const std::string& path) const {
    std::size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (GameObject* c : children_) {
        if (c->name() != head) continue;
        if (slash == std::string::npos) return c;
        // Siblings may share a name, so a branch without the rest of the path does not end the
        // search.
        if (GameObject* deeper = c->transform().find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

bool Transform::isChildOf(const GameObject& ancestor) const {
    for (GameObject* p = parent_; p; p = p->transform().parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

}  // namespace engine
