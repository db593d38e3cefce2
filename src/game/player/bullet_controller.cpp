/*
 * Moves a bullet and decides what each contact does to it. awake fixes the direction from the
 * player's facing, update flies along the current rotation until AliveTime is used up, and
 * onTriggerEnter either ends the bullet with an effect or turns it. The rotation is the shared
 * state: it steers the flight and also orients the effects.
 */
#include "game/player/bullet_controller.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"

namespace game {

// Turned as soon as it exists, so not even its first physics step points the wrong way.
void BulletController::awake() {
    engine::GameObject* root = world().find("Player_root");
    auto* player = root ? root->getComponent<PlayerController>() : nullptr;
    if (!player) {
        reportSceneFault(*this, "BulletController.awake", "no active \"Player_root\" with a PlayerController");
        return;
    }
    // Half a turn about z reverses the bullet's own x axis, along which update moves it. Without a
    // player this is not reached, and the bullet keeps the rotation it was created with.
    PlayerLookRight = player->PlayerLookRight;
    if (!PlayerLookRight) transform().setRotation(transform().rotation() * engine::Quat::fromZ(180));
}

void BulletController::update() {
    const float dt = world().time().deltaTime;
    // Read from the rotation every frame, so a turn at a mirror changes the flight from the next
    // update on.
    engine::Vec3 forward = transform().rotation().rotate({1, 0, 0});
    transform().translate(forward * (BulletSpeed * dt));
    Timer += dt;
    // Checked after the move, so a bullet with AliveTime 0 still makes one step.
    if (AliveTime <= Timer) world().destroy(&gameObject());
}

// A missing template or EffectPoint costs only the effect: the fault is reported and the caller
// still ends or turns the bullet. `field` is there for the message.
void BulletController::effect(const engine::TemplateRef& which, const char* field) {
    if (which.empty()) return reportSceneFault(*this, "BulletController.onTriggerEnter", std::string("the template \"") + field + "\" is not set");
    engine::GameObject* point = EffectPoint.get();
    if (!point) return reportSceneFault(*this, "BulletController.onTriggerEnter", "the reference \"EffectPoint\" is missing");
    world().instantiate(which, point->transform().position(), transform().rotation());
}

void BulletController::onTriggerEnter(engine::Collider2D& other) {
    const std::string& tag = other.tag();
    if (tag == "Enemy") {
        // A bullet can touch several colliders at nearly the same time; only the first contact
        // that ends it plays an effect.
        if (isHit) return;
        isHit = true;
        effect(HitEffect001, "HitEffect001");
        world().destroy(&gameObject());
    } else if (tag == "Wall" || tag == "Box" || tag == "ClearBulletBox") {
        if (isHit) return;
        isHit = true;
        effect(HitEffect002, "HitEffect002");
        world().destroy(&gameObject());
    } else if (tag == "Mirror") {
        // Created before the turn, so the effect faces the way the bullet came in.
        effect(HitEffect003, "HitEffect003");
        // The range lies around 180 degrees, so the bullet heads roughly back. isHit stays false
        // and Timer keeps running, so it can still hit something or turn again within the same
        // lifetime.
        float turn = static_cast<float>(world().random().rangeInt(120, 239));
        transform().setRotation(transform().rotation() * engine::Quat::fromZ(turn));
    }
}

static const auto reg = engine::registerComponent<BulletController>("BulletController")
                            .field<&BulletController::BulletSpeed>("BulletSpeed")
                            .field<&BulletController::AliveTime>("AliveTime")
                            .field<&BulletController::HitEffect001>("HitEffect001")
                            .field<&BulletController::HitEffect002>("HitEffect002")
                            .field<&BulletController::HitEffect003>("HitEffect003")
                            .field<&BulletController::EffectPoint>("EffectPoint");

}  // namespace game
