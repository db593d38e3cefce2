#pragma once
// What the tests of the shooters, turrets, the bursting body and the dasher add to the enemy
// stage (enemy_fixture.hpp): the one-shot sounds played, the live objects made from one template,
// stand-in hazards and bursts, and the up direction of a shot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemy_fixture.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_backend.hpp"
#include "engine/core/math.hpp"

namespace enemy_test {

// A trigger object tagged `tag` parked far away, to be moved onto an enemy.
inline std::string toucher(const std::string& name, const std::string& tag, const std::string& extra = "",
                           const std::string& layer = "Default") {
    return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "layer": ")" + layer + R"(", "position": [30, 30],
               "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                              {"type": "CircleCollider2D", "isTrigger": true, "radius": 0.6})" +
           extra + "]}";
}

// An energy burst costing `damage`, parked far away.
inline std::string burst(float damage) {
    return toucher("Burst", "EnergyBurst", R"(, {"type": "DamageValue", "AttackDamageValue": )" + num(damage) + "}");
}

// The frame numbers are those after the notice frame, so a shot at frame n came n/60 s of
// noticed time after the notice. A timer summing 1/60 s steps reaches a threshold one frame
// early or late, so the first event and each gap after it may be one frame off.
inline void expectNear(const std::vector<int>& got, const std::vector<int>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (i == 0) {
            EXPECT_NEAR(got[0], want[0], 1) << what << " #0";
        } else {
            EXPECT_NEAR(got[i] - got[i - 1], want[i] - want[i - 1], 1) << what << ": gap before #" << i;
        }
    }
}

// Each warning comes `lead` frames before its shot.
inline void expectLead(const std::vector<int>& warnings, const std::vector<int>& shots, int lead) {
    ASSERT_EQ(warnings.size(), shots.size());
    for (std::size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - warnings[i], lead, 1) << "#" << i;
}

class RangedTest : public EnemyTest {
protected:
    // Live objects made from `tmpl`, in creation order.
    std::vector<engine::GameObject*> made(const std::string& tmpl) const {
        std::vector<engine::GameObject*> out;
        for (const auto& o : w.objects()) {
            if (o->name() == tmpl && !o->isDestroyed()) out.push_back(o.get());
        }
        return out;
    }

    engine::SilentAudioBackend* silent() {
        auto* audio = w.subsystem<engine::AudioSystem>();
        return audio ? audio->silent() : nullptr;
    }
    // Volume factors of the one-shots of `clip` played so far.
    std::vector<float> oneShots(const std::string& clip) {
        std::vector<float> out;
        if (engine::SilentAudioBackend* s = silent()) {
            for (const auto& r : s->recordsOf(engine::AudioEventKind::OneShot, clip)) out.push_back(r.volumeScale);
        }
        return out;
    }

    void park(const std::string& name) { object(name).transform().setPosition({30, 30, 0}); }
    void moveTo(const std::string& name, engine::Vec3 at) { object(name).transform().setPosition(at); }

    // Degrees (0 to 360, counter-clockwise from up) of an object's up direction: where a shot flies.
    static float heading(const engine::GameObject& go) {
        const engine::Vec3 up = go.transform().rotation().rotate({0, 1, 0});
        float deg = std::atan2(-up.x, up.y) * engine::kRadToDeg;
        return deg < 0 ? deg + 360 : deg;
    }
    // Heading from `from` to `to`, as above.
    static float headingBetween(engine::Vec3 from, engine::Vec3 to) {
        float deg = std::atan2(-(to.x - from.x), to.y - from.y) * engine::kRadToDeg;
        return deg < 0 ? deg + 360 : deg;
    }
    // Smallest difference of two headings, degrees.
    static float angleGap(float a, float b) {
        float d = std::fmod(std::fabs(a - b), 360.0f);
        return d > 180 ? 360 - d : d;
    }
};

}  // namespace enemy_test
