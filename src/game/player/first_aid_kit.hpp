#pragma once
// A first-aid kit: taken once by the player, it adds RecoverHP to the player's HP (the
// player's frame step keeps HP within MAXHP).
#include <cstdint>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class FirstAidKit : public engine::Component {
public:
    engine::ObjectRef Player_root;
    std::int32_t RecoverHP = 0;
    engine::TemplateRef Effect;

    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    bool isGet = false;
};

}  // namespace game
