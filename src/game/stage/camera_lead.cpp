#include "game/stage/camera_lead.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"
#include "game/stage/camera_controller.hpp"

namespace game {

void CameraLead::start() {
    if (!Player_root) Player_root = world().find("Player_root");
    if (!Player_root) reportSceneFault(*this, "CameraLead.start", "no active object named \"Player_root\"");
    if (!Lead) reportSceneFault(*this, "CameraLead.start", "the reference \"Lead\" is missing");
    if (!getComponent<CameraController>()) reportSceneFault(*this, "CameraLead.start", "no CameraController on this object");
}

void CameraLead::update() {
    auto* camera = getComponent<CameraController>();
    engine::GameObject* root = Player_root.get();
    if (!camera || !root || !Lead || camera->Player != engine::ObjectRef(root)) return;
    auto* player = root->getComponent<PlayerController>();
    if (player && player->isDead) return;
    camera->Player = Lead;
}

static const auto reg = engine::registerComponent<CameraLead>("CameraLead")
                            .field<&CameraLead::Lead>("Lead")
                            .field<&CameraLead::Player_root>("Player_root");

}  // namespace game
