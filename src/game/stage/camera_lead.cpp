/*
 * Computes where the camera should look and writes it to the Lead object, leaving the easing to
 * CameraController. start() reports missing parts and places everything at once; each update()
 * repeats placeLead() without the snap. Between frames only the last ground height is remembered,
 * which is what keeps jumps out of the view. The camera's target is switched from the runner to
 * Lead on the way, while other targets are kept.
 */
#include "game/stage/camera_lead.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"
#include "game/stage/camera_controller.hpp"

namespace game {

void CameraLead::start() {
    if (!Player_root) Player_root = world().find("Player_root");
    if (!Player_root) reportSceneFault(*this, "CameraLead.start", "no active object named \"Player_root\"");
    if (!Lead) reportSceneFault(*this, "CameraLead.start", "the reference \"Lead\" is missing");
    // placeLead() returns silently when a part is missing, so these checks are where it gets
    // reported.
    if (!getComponent<CameraController>()) reportSceneFault(*this, "CameraLead.start", "no CameraController on this object");
    placeLead(true);
}

void CameraLead::update() { placeLead(false); }

void CameraLead::placeLead(bool snapCamera) {
    auto* camera = getComponent<CameraController>();
    engine::GameObject* root = Player_root.get();
    engine::GameObject* lead = Lead.get();
    if (!camera || !root || !lead) return;
    auto* player = root->getComponent<PlayerController>();
    const engine::Vec3 p = root->transform().position();
    const float feet = p.y - FeetBelowRoot;
    // Standing means resting on the ground, not the first frames of a jump that still touch it.
    const auto* body = root->getComponent<engine::Rigidbody2D>();
    // Without a Rigidbody2D, `grounded` alone decides.
    const bool standing = player && player->grounded && (!body || body->velocity().y <= 0.01f);
    // While dead the camera watches the body; the respawn then starts from the new ground.
    if (!player || player->isDead || !haveGround_ || standing || feet < groundY_) {
        groundY_ = feet;
        haveGround_ = true;
    }
    // Comes after the ground update, so the height keeps tracking the body, but Lead and the
    // camera's target stay untouched until the respawn.
    if (player && player->isDead) return;

    // The view's half width at depth 0, from the camera's field of view and the screen's shape.
    const engine::Vec2 screen = engine::screenSize();
    const auto* cam = getComponent<engine::Camera>();
    const float fov = cam ? cam->fieldOfView : 62.0f;
    // The field of view is taken as the full vertical angle in degrees; 62 gives a half height of
    // about 6.0. The clamp keeps tan() finite and positive.
    const float halfHeight = 10.0f * std::tan(engine::clampf(fov, 1.0f, 179.0f) * 0.5f * engine::kDegToRad);
    const float halfWidth = screen.y > 0 ? halfHeight * screen.x / screen.y : halfHeight;
    // At 16:9 and 62 degrees halfWidth is about 10.7, so 17.6 - 10.7 = 6.9 is used, below the cap
    // of 7.5. At 4:3 halfWidth is about 8.0: 9.6 is wanted but the cap gives 5.6. LeadX stands in
    // both max() calls, so the result is never less than LeadX.
    const float ahead = std::min(std::max(LeadX, SightAhead - halfWidth), std::max(LeadX, MaxLeadShare * halfWidth));
    const bool right = !player || player->PlayerLookRight;
    float x = p.x + (right ? ahead : -ahead);
    if (hasRightEdge) x = std::min(x, RightEdge - halfWidth);
    if (hasLeftEdge) x = std::max(x, LeftEdge + halfWidth);  // a stage narrower than the view shows its start
    const float y = groundY_ + HeightAboveGround;
    lead->transform().setPosition({x, y, lead->transform().position().z});

    // Checked every frame, because the target may be set back to the runner at any time; a target
    // that is neither the runner nor Lead passes both tests untouched.
    if (camera->Player == engine::ObjectRef(root)) camera->Player = Lead;
    if (snapCamera && camera->Player == Lead) {
        transform().setPosition({x, y + camera->CameraPositionY, engine::CameraView::kCameraDepth});
    }
}

static const auto reg = engine::registerComponent<CameraLead>("CameraLead")
                            .field<&CameraLead::Lead>("Lead")
                            .field<&CameraLead::Player_root>("Player_root")
                            .field<&CameraLead::LeadX>("LeadX")
                            .field<&CameraLead::SightAhead>("SightAhead")
                            .field<&CameraLead::MaxLeadShare>("MaxLeadShare")
                            .field<&CameraLead::HeightAboveGround>("HeightAboveGround")
                            .field<&CameraLead::FeetBelowRoot>("FeetBelowRoot")
                            .field<&CameraLead::hasLeftEdge>("hasLeftEdge")
                            .field<&CameraLead::LeftEdge>("LeftEdge")
                            .field<&CameraLead::hasRightEdge>("hasRightEdge")
                            .field<&CameraLead::RightEdge>("RightEdge");

}  // namespace game
