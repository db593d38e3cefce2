/*
 * Carries out the single acts of a shooting enemy: aiming a muzzle, creating bullets, and driving
 * animators, sounds and charge effects. aimAt stores its result in the muzzle's own rotation, and
 * shot later reads that rotation for the bullet, so a kind that aims must do so before it fires in
 * a frame step. Bullets from a template go through fire to EnemyPattern::spawn, and ring repeats
 * fire. A missing reference ends the act with a reported fault, and the enemy's frame step carries
 * on.
 */
#include "game/enemies/enemy_shooting.hpp"

#include "game/enemies/enemy_pattern.hpp"
#include "game/enemies/enemy_projectile.hpp"

namespace game {

void EnemyShooting::trigger(const engine::Component& who, const engine::ComponentRef<engine::Animator>& animator,
                            const char* parameter, const char* field) {
    engine::Animator* a = animator.get();
    // fault returns void, so this one statement both reports and leaves; the other void helpers
    // here use the same form.
    if (!a) return EnemyPattern::fault(who, "animation", std::string(field) + " names no Animator");
    a->setTrigger(parameter);
}

void EnemyShooting::triggerUnlessBool(const engine::Component& who,
                                      const engine::ComponentRef<engine::Animator>& animator, const char* parameter,
                                      const char* field) {
    engine::Animator* a = animator.get();
    if (!a) return EnemyPattern::fault(who, "animation", std::string(field) + " names no Animator");
    // hasParameter loads the controller, so its data can be read.
    if (a->hasParameter(parameter)) {
        // Must stay inside the hasParameter test: neither the data pointer nor the index found
        // below is checked here.
        const engine::AnimController& data = *a->controllerData();
        const auto& param = data.params[static_cast<std::size_t>(data.findParam(parameter))];
        if (param.type == engine::AnimParamType::Bool) return;
    }
    // A name the controller does not have also arrives here, so setTrigger still deals with it as
    // it does for trigger.
    a->setTrigger(parameter);
}

void EnemyShooting::playOnOwnSource(const engine::Component& who, const engine::SoundRef& clip, float volume,
                                    const char* field) {
    // An object without an AudioSource is not tested for here; playOn finds the reference empty
    // and reports it.
    playOn(who, who.gameObject().getComponent<engine::AudioSource>(), clip, volume, field);
}

void EnemyShooting::playOn(const engine::Component& who, const engine::ComponentRef<engine::AudioSource>& source,
                           const engine::SoundRef& clip, float volume, const char* field) {
    engine::AudioSource* s = source.get();
    // The source is tested before the clip, so when both are missing only the source is reported.
    if (!s) return EnemyPattern::fault(who, "sound", "no AudioSource on the enemy's own object");
    if (clip.empty()) return EnemyPattern::fault(who, "sound", std::string(field) + " names no sound");
    s->playOneShot(clip, volume);
}

// A missing effect is a fault when hiding as well as when showing.
void EnemyShooting::showChargeEffect(const engine::Component& who, const engine::ObjectRef& effect, bool on) {
    engine::GameObject* go = effect.get();
    if (!go) return EnemyPattern::fault(who, "charge", "ChargeEffect names no object");
    // Showing it again restarts its glow and its sound; an effect already in the wanted state
    // is left alone so a waiting turret does not restart it every frame.
    if (go->activeSelf() != on) go->setActive(on);
}

engine::GameObject* EnemyShooting::muzzleOf(const engine::Component& who, const engine::ObjectRef& muzzle) {
    engine::GameObject* go = muzzle.get();
    // One step name for the aim and the shot, so a turret without a muzzle is one message.
    if (!go) EnemyPattern::fault(who, "muzzle", "Muzzle names no object: nothing is aimed or fired");
    return go;
}

// With the muzzle at (2, 1) and the player at (-1, 1) the direction is (-3, 0), and upToward turns
// the muzzle 90 degrees counter-clockwise.
void EnemyShooting::aimAt(const engine::Component& who, const engine::ObjectRef& muzzle,
                          const engine::ObjectRef& player) {
    engine::GameObject* m = muzzleOf(who, muzzle);
    engine::Vec3 p;
    // The muzzle is tested first, so without one the player is not looked up and only the muzzle
    // is reported.
    if (!m || !EnemyPattern::playerPosition(who, player, "aim", p)) return;
    const engine::Vec2 toPlayer = p.xy() - m->transform().position().xy();
    // The muzzle keeps its last rotation, and a shot fired now follows that.
    if (toPlayer.x == 0 && toPlayer.y == 0) return;
    m->transform().setRotation(EnemyProjectile::upToward(toPlayer));
}

bool EnemyShooting::playerPosition(const engine::Component& who, const engine::ObjectRef& player, engine::Vec3& out) {
    return EnemyPattern::playerPosition(who, player, "MoveToPlayer", out);
}

// The fault message says BulletObject whichever template is passed in.
engine::GameObject* EnemyShooting::fire(const engine::Component& who, const engine::TemplateRef& bullet,
                                        engine::Vec3 at, engine::Quat rotation, const char* step) {
    return EnemyPattern::spawn(who, bullet, at, rotation, "BulletObject", step);
}

// Takes a reference, so the caller must have checked that the original exists.
engine::GameObject* EnemyShooting::copyOf(const engine::Component& who, const engine::GameObject& original,
                                          engine::Vec3 at, engine::Quat rotation, const char* step) {
    engine::GameObject* go = who.world().instantiate(original, at, rotation);
    if (!go) EnemyPattern::fault(who, step, "a copy of \"" + original.path() + "\" could not be created");
    return go;
}

// A count of 8 with a step of 45 gives turns of 0, 45 and so on to 315 degrees, a full circle with
// no doubled bullet. A count of 0 or less creates nothing.
void EnemyShooting::ring(const engine::Component& who, const engine::TemplateRef& bullet, engine::Vec3 at,
                         engine::Quat base, int count, float stepDegrees, const char* step) {
    for (int i = 0; i < count; ++i) {
        // A broken template is reported by the first bullet; the others would only repeat it.
        if (!fire(who, bullet, at, base * engine::Quat::fromZ(stepDegrees * static_cast<float>(i)), step)) return;
    }
}

}  // namespace game
