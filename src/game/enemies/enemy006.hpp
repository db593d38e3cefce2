#pragma once
// A flier that shuttles between two points and ignores the player. StartPoint is the lower left
// end of its route, EndPoint the upper right; MovingType picks the axes (0 both, 1 horizontal,
// 2 vertical, anything else: it hovers). With both axes the two run independently, so the route
// is a diagonal or a zig-zag as the speeds give. Only horizontal motion turns the sprite.
//
// The points must not move with it: the template keeps them beside the flier under one root
// (see assets/templates/Enemy006.json), and `burstrunner check` reports a flier without them.
#include <cstdint>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class Enemy006 : public engine::Component {
public:
    engine::ObjectRef Player;
    float HP = 0;
    float BulletDamage = 0;
    engine::TemplateRef DeathEffect;
    engine::TemplateRef Deadbody;
    engine::ComponentRef<engine::SpriteRenderer> EnemyRenderer;
    std::int32_t MovingType = 0;
    float HorizontalSpeed = 0;  // world units per second
    float VerticalSpeed = 0;
    engine::ObjectRef StartPoint;
    engine::ObjectRef EndPoint;
    bool MovingRight = true;  // heading for EndPoint on x
    bool MovingUp = true;     // heading for EndPoint on y

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct EnemyPattern;
    void Move();

    float HitEffectTimer = 0;
    bool isHit = false;
    bool AddKillMonsters = false;
    bool LookRight = false;  // not used

public:
    float HitBack = 0;
};

}  // namespace game
