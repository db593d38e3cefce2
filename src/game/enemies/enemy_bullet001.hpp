#pragma once
// An enemy bullet with three paths, chosen by PathType:
//   0  pushed toward the world's left by a force (BulletSpeed is the force factor);
//   1  lobbed: launched upward at BulletSpeed once, drifting left at BulletSpeed while gravity
//      bends it into an arc;
//   2  straight along its own up direction at BulletSpeed (the muzzle's rotation aims it).
// Other values do not move it. Paths 0 and 1 always head left and pass through walls; path 2
// is stopped by walls. The object carries a Rigidbody2D (dynamic for paths 0 and 1).
#include <cstdint>
#include <string>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

class EnemyBullet001 : public engine::Component {
public:
    std::string Infomation;  // a note for the level designer; nothing reads it
    float BulletSpeed = 0;
    float AliveTime = 0;  // seconds
    engine::TemplateRef HitEffect001;   // on hitting the player
    engine::TemplateRef DestroyEffect;  // on being stopped or running out of time
    std::int32_t PathType = 0;
    bool LookRight = false;  // kept for the designer's templates; the paths ignore facing

    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    engine::ComponentRef<engine::Rigidbody2D> EnemyBullet001Object;
    float Timer = 0;
    bool isJump = false;
    bool isHit = false;

    engine::Rigidbody2D* body(const char* step);
};

}  // namespace game
