#pragma once
// Position, rotation and scale relative to the parent. World values are composed on demand
// by walking up the parents; the hierarchy is shallow in a 2D game, so no cache is kept.
// Each change also counts in every transform above (subtreeVersion), so a system watching many
// objects under one root (a level's collider pieces) learns from the root alone that none of
// them moved.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        changed();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) {
        localRotation_ = q.normalized();
        changed();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        changed();
    }

    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 lossyScale() const;
    void translate(Vec3 delta) { setPosition(position() + delta); }

    // Point from this transform's local space to world space, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    GameObject* parent() const { return parent_; }
    // Re-parents keeping the world position, rotation and scale when keepWorld is true.
    void setParent(GameObject* parent, bool keepWorld = true);
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    // Child by name, or a path of names separated by '/'.
    GameObject* find(const std::string& path) const;
    bool isChildOf(const GameObject& ancestor) const;

    // Grows with every change of this transform (not of its parents): lets a system notice moves cheaply.
    unsigned version() const { return version_; }
    // Grows with every change of this transform or of any below it, and when an object leaves
    // or joins the objects below: equal counts, nothing under here moved or changed parents.
    unsigned subtreeVersion() const { return subtreeVersion_; }

    // Drawing only: how far the last physics step itself moved this object (world units) and
    // turned it (degrees), set by physics for bodies and zero for everything else. The renderer
    // draws the object that much of the way back, less as the next step nears, so motion that
    // physics makes in 50 Hz steps looks smooth at any frame rate (see engine/render/draw_pose).
    Vec2 stepMotion() const { return stepMotion_; }
    float stepTurnDegrees() const { return stepTurn_; }
    void setStepMotion(Vec2 moved, float turnedDegrees) {
        stepMotion_ = moved;
        stepTurn_ = turnedDegrees;
    }

private:
    friend class GameObject;
    void changed() {
        ++version_;
        countUp();
    }
    // One more change in this transform's subtree, for it and every transform above.
    void countUp();
    friend class World;
    GameObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    unsigned version_ = 0;
    unsigned subtreeVersion_ = 0;
    Vec2 stepMotion_{};
    float stepTurn_ = 0;
};

}  // namespace engine
