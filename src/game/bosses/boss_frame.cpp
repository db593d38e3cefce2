/*
 * Implements the parts of the boss frame that need no particular boss class: display, animation
 * and sound, defeat effects, aiming and the shared bullet patterns. The functions keep no state of
 * their own; the boss passes in its references and itself as the source of reports. A missing
 * reference is reported through EnemyPattern::fault and that step is skipped, so the boss's other
 * steps go on. The attack patterns build on each other: muzzlePose supplies the aim that aimMuzzle
 * last set, a scaled working copy is spawned, and fireFrom makes the bullets from it.
 */
#include "game/bosses/boss_frame.hpp"

#include "game/player/player_controller.hpp"
#include "game/stage/camera_controller.hpp"

namespace game {

// The alpha of the color carries the strength of the flash: the contact rules pass 0.5 or 0.8, and
// endHitFlash passes 0 to end it.
bool BossFrame::setAddColor(const engine::Component& who, const engine::ComponentRef<engine::SpriteRenderer>& r,
                            engine::Color c, const char* step) {
    engine::SpriteRenderer* sr = r.get();
    if (!sr) {
        EnemyPattern::fault(who, step, "BossRenderer names no SpriteRenderer");
        return false;
    }
    sr->material.setColor(engine::Material::kAddColor, c);
    return true;
}

void BossFrame::writeHealthText(const engine::Component& who, const engine::ComponentRef<engine::Text>& label,
                                float hp, float maxHP) {
    engine::Text* t = label.get();
    if (!t) {
        EnemyPattern::fault(who, "health text", "the reference \"HPText\" names no Text");
        return;
    }
    // The label is written before the clamp; a lethal hit still reads 0, never below it.
    const float shown = hp < 0 ? 0 : hp;
    // Health is kept in small units and shown a hundred times larger, so 1.5 of 2 reads "150 /
    // 200".
    t->text = engine::formatGeneral(shown * 100) + " / " + engine::formatGeneral(maxHP * 100);
}

// The trigger name also serves as the step in the report, while the field tells which reference is
// missing.
void BossFrame::trigger(const engine::Component& who, const engine::ComponentRef<engine::Animator>& animator,
                        const char* name, const char* field) {
    engine::Animator* a = animator.get();
    if (!a) {
        EnemyPattern::fault(who, name, std::string("the ") + field + " is missing");
        return;
    }
    a->setTrigger(name);
}

// The source must sit on the boss's own object. An empty clip is reported apart from a missing
// source, so the report tells which of the two to set.
void BossFrame::playOneShot(engine::Component& who, const engine::SoundRef& clip, float volume, const char* field) {
    auto* source = who.gameObject().getComponent<engine::AudioSource>();
    if (!source) {
        EnemyPattern::fault(who, field, "the boss object has no AudioSource");
        return;
    }
    if (clip.empty()) {
        EnemyPattern::fault(who, field, std::string(field) + " names no sound");
        return;
    }
    source->playOneShot(clip, volume);
}

// Without an animator this still returns a reference, an empty one, which trigger tests for at
// each later use.
engine::ComponentRef<engine::Animator> BossFrame::ownAnimator(const engine::Component& who, const char* field) {
    auto* a = who.gameObject().getComponent<engine::Animator>();
    if (!a) EnemyPattern::fault(who, "creation", std::string("the boss object has no Animator for ") + field);
    return engine::ComponentRef<engine::Animator>(a);
}

// The result may be empty; shakeCamera accepts that and reports it.
engine::ObjectRef BossFrame::findCamera(const engine::Component& who) {
    engine::ObjectRef camera(who.world().find("Main Camera"));
    if (!camera) EnemyPattern::fault(who, "creation", "no active object named \"Main Camera\"");
    return camera;
}

// An empty reference and a camera object without the controller end in the same null, hence one
// message for both.
void BossFrame::shakeCamera(const engine::Component& who, const engine::ObjectRef& camera, const char* step) {
    CameraController* cam = camera ? camera->getComponent<CameraController>() : nullptr;
    if (cam) cam->CameraShake();
    else EnemyPattern::fault(who, step, "\"Main Camera\" is missing or has no CameraController");
}

void BossFrame::showObject(const engine::Component& who, const engine::ObjectRef& object, bool shown,
                           const char* field) {
    engine::GameObject* go = object.get();
    if (!go) {
        EnemyPattern::fault(who, field, std::string("the reference \"") + field + "\" is missing");
        return;
    }
    // Callers may ask for the same state on each frame, as Boss008's repeated away reset does, so
    // setActive is called just when the state differs.
    if (go->activeSelf() != shown) go->setActive(shown);
}

void BossFrame::stageClear(const engine::Component& who, const engine::ObjectRef& player) {
    if (PlayerController* pc = EnemyPattern::controllerOf(who, player, "defeat")) pc->StageClear();
}

// Must run while the boss still exists, since the pose and facing are read from it; defeat calls
// it before destroying the boss.
void BossFrame::leaveDeathEffects(engine::Component& who, const engine::TemplateRef& effect, DefeatLook look,
                                  const engine::ObjectRef* marker) {
    if (look == kOneEffectAtMarker) {
        // A null marker pointer and an empty reference are treated alike.
        engine::GameObject* m = marker ? marker->get() : nullptr;
        if (!m) {
            EnemyPattern::fault(who, "defeat", "the reference \"DeadBodyPotision\" is missing");
            return;
        }
        EnemyPattern::spawn(who, effect, m->transform().position(), m->transform().rotation(), "DeathEffect", "defeat");
        return;
    }
    engine::Transform& t = who.transform();
    const engine::Vec3 at = t.position();
    const engine::Quat rot = t.rotation();
    engine::GameObject* first = EnemyPattern::spawn(who, effect, at, rot, "DeathEffect", "defeat");
    if (!first || look == kOneEffect) return;
    // The effect takes the boss's horizontal scale, so a boss at x = -1 leaves a mirrored effect.
    // The single-effect look has returned by now and keeps the template's scale.
    first->transform().setLocalScale({t.localScale().x, 1, 1});
    // The second is a copy of the first as it now is, so it faces the same way.
    who.world().instantiate(*first, at, rot);
}

// On each early return the muzzle keeps its previous rotation, so attacks still have an aim to
// use.
void BossFrame::aimMuzzle(const engine::Component& who, const engine::ObjectRef& muzzle,
                          const engine::ObjectRef& player) {
    engine::GameObject* m = muzzle.get();
    if (!m) {
        EnemyPattern::fault(who, "aim", "the reference \"Muzzle\" is missing");
        return;
    }
    engine::Vec3 p;
    if (!EnemyPattern::playerPosition(who, player, "aim", p)) return;
    // The direction is flat, without depth. A player at (5, 3) and a muzzle at (2, 3) give (3, 0),
    // and the muzzle's up then points right.
    const engine::Vec2 toPlayer = p.xy() - m->transform().position().xy();
    // On the muzzle itself there is no direction to point in; keep the last aim.
    if (toPlayer.x == 0 && toPlayer.y == 0) return;
    m->transform().setRotation(EnemyProjectile::upToward(toPlayer));
}

// The two outputs are written only on success, so callers must test the result before using them.
bool BossFrame::muzzlePose(const engine::Component& who, const engine::ObjectRef& muzzle, const char* step,
                           engine::Vec3& position, engine::Quat& rotation) {
    engine::GameObject* m = muzzle.get();
    if (!m) {
        EnemyPattern::fault(who, step, "the reference \"Muzzle\" is missing");
        return false;
    }
    position = m->transform().position();
    rotation = m->transform().rotation();
    return true;
}

// The degrees array must hold at least count entries, and so must offsets unless it is null.
// Offsets are added as they are, not turned with the rotation, so a raised shot stays raised
// wherever the muzzle points.
void BossFrame::fireFrom(engine::Component& who, const engine::GameObject& source, engine::Vec3 at,
                         engine::Quat rotation, const float* degrees, const engine::Vec3* offsets, int count) {
    for (int i = 0; i < count; ++i) {
        const engine::Vec3 where = offsets ? at + offsets[i] : at;
        who.world().instantiate(source, where, rotation * engine::Quat::fromZ(degrees[i]));
    }
}

// The template is spawned once and scaled, and the bullets are copied from that object so that
// they share its scale. The count passed to fireFrom must match the angle table, whose shots
// spread over 140 degrees in steps of 35 with the middle one on the aim.
void BossFrame::fan(engine::Component& who, const engine::TemplateRef& bullet, const char* field,
                    const engine::ObjectRef& muzzle, engine::Vec3 scale) {
    static constexpr float kFanDegrees[] = {0, 35, -70, -35, 70};
    engine::Vec3 at;
    engine::Quat aimed;
    if (!muzzlePose(who, muzzle, "fan", at, aimed)) return;
    const engine::Transform& t = who.transform();
    engine::GameObject* copy = EnemyPattern::spawn(who, bullet, t.position(), t.rotation(), field, "fan");
    if (!copy) return;
    copy->transform().setLocalScale(scale);
    fireFrom(who, *copy, at, aimed, kFanDegrees, nullptr, 5);
    // The working copy is itself a bullet, at the boss's own pose; left in place it would be a
    // sixth one.
    who.world().destroy(copy);
}

// The result is null when the point is missing, so a caller that uses the new object has to test
// it.
engine::GameObject* BossFrame::spawnAtPoint(engine::Component& who, const engine::TemplateRef& tmpl, const char* field,
                                            const engine::ObjectRef& point, const char* pointField, const char* step) {
    engine::GameObject* p = point.get();
    if (!p) {
        EnemyPattern::fault(who, step, std::string("the reference \"") + pointField + "\" is missing");
        return nullptr;
    }
    return EnemyPattern::spawn(who, tmpl, p->transform().position(), p->transform().rotation(), field, step);
}

void BossFrame::strike(engine::Component& who, const engine::TemplateRef& tmpl, const engine::ObjectRef& muzzle) {
    engine::Vec3 at;
    engine::Quat aimed;
    if (!muzzlePose(who, muzzle, "Attack0", at, aimed)) return;
    // Multiplying on the right turns the shot relative to the aim: if the muzzle's up points up,
    // the strike's up points right.
    EnemyPattern::spawn(who, tmpl, at, aimed * engine::Quat::fromZ(-90), "Attack0Object", "Attack0");
}

// Twelve steps of 30 degrees close the circle, so the aim decides where the ring starts and not
// which side it covers.
void BossFrame::ring(engine::Component& who, const engine::TemplateRef& bullet, const char* field,
                     const engine::ObjectRef& muzzle) {
    static constexpr float kRingDegrees[] = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
    engine::Vec3 at;
    engine::Quat aimed;
    if (!muzzlePose(who, muzzle, "ring", at, aimed)) return;
    const engine::Transform& t = who.transform();
    engine::GameObject* copy = EnemyPattern::spawn(who, bullet, t.position(), t.rotation(), field, "ring");
    if (!copy) return;
    copy->transform().setLocalScale({1.5f, 1.5f, 1});
    fireFrom(who, *copy, at, aimed, kRingDegrees, nullptr, 12);
    who.world().destroy(copy);
}

// Angles and offsets are paired by index: offsets[0] goes with -45, offsets[1] with the aim itself
// and offsets[2] with +45. The parameter is a reference to an array of three, so the compiler
// rejects a table of another length.
void BossFrame::volley(engine::Component& who, const engine::TemplateRef& bullet, const char* field,
                       const engine::ObjectRef& muzzle, engine::Vec3 scale, const engine::Vec3 (&offsets)[3]) {
    static constexpr float kVolleyDegrees[] = {-45, 0, 45};
    engine::Vec3 at;
    engine::Quat aimed;
    if (!muzzlePose(who, muzzle, "volley", at, aimed)) return;
    const engine::Transform& t = who.transform();
    engine::GameObject* copy = EnemyPattern::spawn(who, bullet, t.position(), t.rotation(), field, "volley");
    if (!copy) return;
    copy->transform().setLocalScale(scale);
    fireFrom(who, *copy, at, aimed, kVolleyDegrees, offsets, 3);
    who.world().destroy(copy);
}

}  // namespace game
