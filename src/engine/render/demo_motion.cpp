/*
 * Drives a sprite's frame, the object's position and a white flash from one running clock,
 * elapsed_. start() must run before update() so that the swing has its centre in origin_.
 */
#include "engine/render/demo_motion.hpp"

#include <cmath>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {
namespace {
const auto reg = registerComponent<DemoMotion>("DemoMotion")
                     .field<&DemoMotion::framesPerSecond>("framesPerSecond")
                     .field<&DemoMotion::frameCount>("frameCount")
                     .field<&DemoMotion::swing>("swing")
                     .field<&DemoMotion::swingPeriod>("swingPeriod")
                     .field<&DemoMotion::flashEvery>("flashEvery");
constexpr float kFlashSeconds = 0.1f;
}  // namespace

void DemoMotion::start() { origin_ = transform().localPosition(); }

void DemoMotion::update() {
    elapsed_ += world().time().deltaTime;
    // Wrapped at an hour so the float stays small enough to take short frame times precisely.
    if (elapsed_ > 3600) elapsed_ = std::fmod(elapsed_, 3600.0f);
    auto* sprite = getComponent<SpriteRenderer>();
    if (sprite && framesPerSecond > 0 && frameCount > 0) {
        // At 10 frames per second with 4 frames, 1.35 s gives 13.5, which wraps to 1.5 and shows
        // frame 1.
        sprite->frame = static_cast<std::int32_t>(std::fmod(elapsed_ * framesPerSecond, static_cast<float>(frameCount)));
    }
    if (swing != Vec2{} && swingPeriod > 0.01f) {
        float s = std::sin(2 * kPi * elapsed_ / swingPeriod);
        // Computed afresh from origin_, so no error builds up from frame to frame.
        transform().setLocalPosition({origin_.x + swing.x * s, origin_.y + swing.y * s, origin_.z});
    }
    if (sprite && flashEvery > 0.01f) {
        bool on = std::fmod(elapsed_, flashEvery) < kFlashSeconds;
        sprite->material.setColor(Material::kAddColor, {1, 1, 1, on ? 0.5f : 0.0f});
    }
}

}  // namespace engine
