#pragma once
// A small helper for show scenes (the Demo scene): steps sprite frames, sways the object about
// where it started and flashes it now and then, so a scene looks alive without game code.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class DemoMotion : public Component {
public:
    float framesPerSecond = 0;  // 0: the frame is left alone
    std::int32_t frameCount = 1;
    Vec2 swing{0, 0};           // world units either side of the start position
    float swingPeriod = 2;      // seconds
    float flashEvery = 0;       // seconds between light flashes; 0: none

    void start() override;
    void update() override;

private:
    Vec3 origin_{};
    float elapsed_ = 0;
};

}  // namespace engine
