#pragma once
// The gun's muzzle, a child of the player object. ShootBulletObject is called by the fire
// events of the player's shooting animation (through MuzzleRelay on the body), never by code.
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class ShootBullet : public engine::Component {
public:
    bool PlayerLookRight = false;
    engine::TemplateRef BulletObject;

    void ShootBulletObject();
    void update() override;

private:
    engine::ObjectRef player_;  // "Player_root", looked up again only when it is gone
};

}  // namespace game
