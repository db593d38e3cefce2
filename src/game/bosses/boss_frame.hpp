#pragma once
// The frame every boss runs, written once: finding the player, the sliding health bar and its
// text, the HP clamp, the defeat counted once, the hit flash, the muzzle aimed at the player,
// discovery with the away reset, and the two contact rules (bullet, energy burst) that count
// only after the battle-start delay.
//
// As with the enemies (enemy_pattern.hpp) there is no base class: a boss keeps the frame's
// state as its own members under the frame's names, calls these steps from its own hooks in
// its own order, and writes where it departs at the call. Internal members stay private: the
// boss declares `friend struct BossFrame;`. The most common shape, a boss whose fight is its
// path animation:
//
//   void BossNNN::start() {
//       BossFrame::findPlayer(*this);
//       FindPlayer = false;
//       BossNNNPathAnimator = BossFrame::ownAnimator(*this, "the path animation");
//   }
//   void BossNNN::update() {
//       BossFrame::healthBar(*this);
//       BossFrame::healthText(*this);
//       BossFrame::clampHP(*this);
//       BossFrame::defeat(*this, BossFrame::kTwoMirroredEffects);
//       BossFrame::endHitFlash(*this, BossFrame::kHitFlashSeconds);
//       BossFrame::aim(*this);
//       switch (BossFrame::discover<&BossNNN::Timer>(*this)) {
//           case BossFrame::Presence::Found: BossFrame::trigger(*this, BossNNNPathAnimator, "Battle"); break;
//           case BossFrame::Presence::AwayReset: BossFrame::trigger(*this, BossNNNPathAnimator, "Idle"); break;
//           case BossFrame::Presence::Away: break;
//       }
//   }
//   void BossNNN::onTriggerEnter(engine::Collider2D& other) {
//       BossFrame::bulletHit(*this, other, true);
//       BossFrame::burstHit(*this, other, true);
//   }
//
// Members the steps use: Player, FindPlayer, HP, MaxHP, BulletDamage, BattleStartTime,
// FindPlayerTimer, Muzzle, DeathEffect, HPText, HPBar, BossRenderer, HitEffectTimer, isHit,
// AddKillMonsters, HPBarPositionA, HPBarPositionB, HPBarLerp, and the text cache shownHP and
// shownMaxHP (NaN at first) so the label is rebuilt only when a value changes.
//
// Positions are world positions; times are the scaled frame time, so a paused game stands still.
#include <cmath>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/format.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/enemies/enemy_pattern.hpp"
#include "game/enemies/enemy_projectile.hpp"

namespace game {

struct BossFrame {
    // Seconds a bullet flash lasts; a burst starts its timer 0.03 s earlier, so it lasts 0.06 s.
    static constexpr float kHitFlashSeconds = 0.03f;
    // Boss001's longer flash: 0.04 s for a bullet, 0.07 s for a burst.
    static constexpr float kLongHitFlashSeconds = 0.04f;
    // How far the health bar slides right in its parent between full health and none.
    static constexpr float kHPBarWidth = 418;
    // The player may be away this long (seconds) before the boss heals and starts over.
    static constexpr float kAwayResetSeconds = 1;

    // What the defeat leaves behind.
    enum DefeatLook {
        kTwoMirroredEffects,  // two death effects facing the way the boss faced
        kOneEffect,           // one death effect at the boss's pose, not mirrored
        kOneEffectAtMarker,   // one death effect at the marker's pose, not mirrored (Boss007, Boss008)
    };

    // What discovery found this frame.
    enum class Presence {
        Found,      // the player is in the arena
        Away,       // away for 1 s or less
        AwayReset,  // away for more than 1 s: HP is full again and FindPlayerTimer is 0
    };

    // Discovery rules (template arguments of `discover`).
    static constexpr unsigned kPlain = 0u;
    // The away timer starts over at each reset, so the reset repeats every second rather than
    // every frame (Boss003).
    static constexpr unsigned kRestartAwayTimer = 1u;

    // --- helpers that need no particular boss class (boss_frame.cpp)

    // Sets "_AddColor" on BossRenderer's material; false (after reporting once) without it.
    static bool setAddColor(const engine::Component& who, const engine::ComponentRef<engine::SpriteRenderer>& r,
                            engine::Color c, const char* step);
    // Writes the health label, "HP x 100 / MaxHP x 100" in default decimal text.
    static void writeHealthText(const engine::Component& who, const engine::ComponentRef<engine::Text>& label,
                                float hp, float maxHP);
    // Sets a trigger on an animator; a missing animator is reported once.
    static void trigger(const engine::Component& who, const engine::ComponentRef<engine::Animator>& animator,
                        const char* name, const char* field = "path animation");
    // Plays a one-shot on the audio source of the boss's own object.
    static void playOneShot(engine::Component& who, const engine::SoundRef& clip, float volume, const char* field);
    // The object's own animator, reported once when it has none.
    static engine::ComponentRef<engine::Animator> ownAnimator(const engine::Component& who, const char* field);
    // The object "Main Camera", reported once when there is none (bosses that shake the camera).
    static engine::ObjectRef findCamera(const engine::Component& who);
    // CameraShake of the CameraController on `camera`, reported once when it has none.
    static void shakeCamera(const engine::Component& who, const engine::ObjectRef& camera, const char* step);
    // Shows or hides a scene object the boss holds; a missing one is reported once.
    static void showObject(const engine::Component& who, const engine::ObjectRef& object, bool shown, const char* field);
    // The player's StageClear, reported once when the player cannot be reached.
    static void stageClear(const engine::Component& who, const engine::ObjectRef& player);
    // The defeat's effects at the boss's pose, or for kOneEffectAtMarker at `marker`'s.
    static void leaveDeathEffects(engine::Component& who, const engine::TemplateRef& effect, DefeatLook look,
                                  const engine::ObjectRef* marker = nullptr);
    // Turns the muzzle's up direction toward the player.
    static void aimMuzzle(const engine::Component& who, const engine::ObjectRef& muzzle, const engine::ObjectRef& player);
    // The muzzle's world position and rotation; false (after reporting once) without a muzzle.
    static bool muzzlePose(const engine::Component& who, const engine::ObjectRef& muzzle, const char* step,
                           engine::Vec3& position, engine::Quat& rotation);
    // Creates `count` copies of the working copy `source` at `at` (a per-shot offset added
    // when given), each with `rotation` turned by its angle in degrees, in order.
    static void fireFrom(engine::Component& who, const engine::GameObject& source, engine::Vec3 at,
                         engine::Quat rotation, const float* degrees, const engine::Vec3* offsets, int count);
    // The five-bullet fan shared by Boss002, Boss003 and Boss004: a working copy of `bullet` at
    // the boss's pose with local scale `scale`, five bullets from it at the muzzle turned by
    // 0, +35, -70, -35 and +70 degrees, and the working copy removed at once.
    static void fan(engine::Component& who, const engine::TemplateRef& bullet, const char* field,
                    const engine::ObjectRef& muzzle, engine::Vec3 scale);
    // Creates `tmpl` at the pose of the scene point `point` (a raised rock, a warning arrow).
    static engine::GameObject* spawnAtPoint(engine::Component& who, const engine::TemplateRef& tmpl, const char* field,
                                            const engine::ObjectRef& point, const char* pointField, const char* step);
    // Boss007's and Boss008's strike: `tmpl` at the muzzle, turned 90 degrees clockwise from its aim.
    static void strike(engine::Component& who, const engine::TemplateRef& tmpl, const engine::ObjectRef& muzzle);
    // Boss007's and Boss008's ring: a working copy of `bullet` at the boss's pose at scale
    // 1.5, twelve bullets from it at the muzzle turned by 0, 30, ... 330 degrees, the copy removed.
    static void ring(engine::Component& who, const engine::TemplateRef& bullet, const char* field,
                     const engine::ObjectRef& muzzle);
    // The three-bullet volley (Boss002, Boss007, Boss008): a working copy of `bullet` at the
    // boss's pose at `scale`, bullets at the muzzle plus the world offsets, turned by -45, 0 and
    // +45 degrees, the copy removed.
    static void volley(engine::Component& who, const engine::TemplateRef& bullet, const char* field,
                       const engine::ObjectRef& muzzle, engine::Vec3 scale, const engine::Vec3 (&offsets)[3]);

    // --- steps on a boss class

    // Creation: run it from `start`, when the player has copied its statistics.
    // Uses: Player, BulletDamage.
    template <class B>
    static void findPlayer(B& b) {
        b.Player = EnemyPattern::findPlayerObject(b);
        if (b.Player) EnemyPattern::copyBulletDamage(b, b.Player, "creation", b.BulletDamage);
    }

    // Frame step 1: the bar eases toward 418 x (1 - HP / MaxHP) in its parent.
    // Uses: HP, MaxHP, HPBar, HPBarPositionA, HPBarPositionB, HPBarLerp.
    template <class B>
    static void healthBar(B& b) {
        engine::GameObject* bar = b.HPBar.get();
        if (!bar) {
            EnemyPattern::fault(b, "health bar", "the reference \"HPBar\" is missing");
            return;
        }
        const float dt = b.world().time().deltaTime;
        b.HPBarPositionA = bar->transform().localPosition();
        // A boss without full hit points (MaxHP 0, a fault of the scene) shows an empty bar
        // rather than dividing by zero and losing the bar to NaN.
        const float health = b.MaxHP > 0 ? b.HP / b.MaxHP : 0;
        b.HPBarPositionB = {kHPBarWidth * (1 - health), 0, 0};
        b.HPBarLerp = engine::lerp(b.HPBarPositionA, b.HPBarPositionB, engine::clampf(5 * dt, 0, 1));
        bar->transform().setLocalPosition({b.HPBarLerp.x, 0, 0});
    }

    // Frame step 2. Uses: HP, MaxHP, HPText, shownHP, shownMaxHP.
    template <class B>
    static void healthText(B& b) {
        // A NaN cache never compares equal, so the first frame always writes.
        if (b.HP == b.shownHP && b.MaxHP == b.shownMaxHP && b.HPText.get()) return;
        writeHealthText(b, b.HPText, b.HP, b.MaxHP);
        b.shownHP = b.HP;
        b.shownMaxHP = b.MaxHP;
    }

    // Frame step 3. Uses: HP, MaxHP.
    template <class B>
    static void clampHP(B& b) {
        if (b.HP < 0) b.HP = 0;
        if (b.HP > b.MaxHP) b.HP = b.MaxHP;
    }

    // Frame step 4: at HP 0 the kill is counted and the stage cleared, once; the effects are
    // left and the boss removed (at the end of the frame). Returns true in the frame that did
    // it, for bosses that end more at their defeat. Uses: HP, AddKillMonsters, Player, DeathEffect.
    template <class B>
    static bool defeat(B& b, DefeatLook look, const engine::ObjectRef* marker = nullptr) {
        if (b.HP > 0 || b.AddKillMonsters) return false;
        EnemyPattern::creditKill(b, b.Player, b.AddKillMonsters, "defeat");
        // Counted even when the player could not be reached, so the defeat never runs twice.
        b.AddKillMonsters = true;
        stageClear(b, b.Player);
        leaveDeathEffects(b, b.DeathEffect, look, marker);
        b.world().destroy(&b.gameObject());
        return true;
    }

    // Frame step 5: a running flash ends once HitEffectTimer reaches `seconds`.
    // Uses: isHit, HitEffectTimer, BossRenderer.
    template <class B>
    static void endHitFlash(B& b, float seconds) {
        if (!b.isHit) return;
        b.HitEffectTimer += b.world().time().deltaTime;
        if (b.HitEffectTimer < seconds) return;
        setAddColor(b, b.BossRenderer, {1, 1, 1, 0}, "hit flash");
        b.HitEffectTimer = 0;
        b.isHit = false;
    }

    // Frame step 6. Uses: Muzzle, Player.
    template <class B>
    static void aim(B& b) {
        aimMuzzle(b, b.Muzzle, b.Player);
    }

    // Frame step 7: while found, the away timer is 0 and FindPlayerTimer counts; away, the
    // timer counts and past 1 s the boss heals fully and forgets how long the player was there.
    // AwayTimer is the member that counts the time away (Timer, or Boss001's ResetTimer).
    // Uses: FindPlayer, FindPlayerTimer, HP, MaxHP and the away timer.
    template <auto AwayTimer, unsigned Rules = kPlain, class B>
    static Presence discover(B& b) {
        float& away = b.*AwayTimer;
        if (b.FindPlayer) {
            away = 0;
            b.FindPlayerTimer += b.world().time().deltaTime;
            return Presence::Found;
        }
        away += b.world().time().deltaTime;
        if (away <= kAwayResetSeconds) return Presence::Away;
        b.FindPlayerTimer = 0;
        if constexpr ((Rules & kRestartAwayTimer) != 0) away = 0;
        b.HP = b.MaxHP;
        return Presence::AwayReset;
    }

    // Contact rule "Bullet", once the battle-start delay has passed and `canBeHurt` (a boss's
    // own extra condition) holds: the player's current damage, a light flash.
    // Uses: FindPlayerTimer, BattleStartTime, Player, BulletDamage, HP, isHit, HitEffectTimer,
    // BossRenderer. True when the hit counted.
    template <class B>
    static bool bulletHit(B& b, const engine::Collider2D& other, bool canBeHurt) {
        if (other.tag() != "Bullet" || b.FindPlayerTimer < b.BattleStartTime || !canBeHurt) return false;
        EnemyPattern::copyBulletDamage(b, b.Player, "bullet hit", b.BulletDamage);
        b.HP -= b.BulletDamage;
        setAddColor(b, b.BossRenderer, {1, 1, 1, 0.5f}, "bullet hit");
        b.isHit = true;
        b.HitEffectTimer = 0;
        return true;
    }

    // Contact rule "EnergyBurst", under the same conditions: the burst's DamageValue, a
    // brighter flash that lasts 0.03 s longer. Uses: as bulletHit, without BulletDamage.
    template <class B>
    static bool burstHit(B& b, const engine::Collider2D& other, bool canBeHurt) {
        if (other.tag() != "EnergyBurst" || b.FindPlayerTimer < b.BattleStartTime || !canBeHurt) return false;
        float damage = 0;
        if (EnemyPattern::damageOfToucher(b, other, "burst hit", damage)) b.HP -= damage;
        setAddColor(b, b.BossRenderer, {1, 1, 1, 0.8f}, "burst hit");
        b.isHit = true;
        b.HitEffectTimer = -0.03f;
        return true;
    }
};

}  // namespace game
