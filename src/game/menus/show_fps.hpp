#pragma once
// A frame-rate read-out in the immediate-mode pass: frames counted over real time (unaffected
// by the time scale), measured anew every updateInterval seconds. The label is a blank and the
// rate with two decimals (" 58.82").
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"

namespace game {

class ShowFPS : public engine::Component {
public:
    float updateInterval = 0.5f;  // seconds

    void start() override;
    void update() override;
    void onGui() override;

    float measuredFps() const { return fps; }
    const std::string& labelText() const { return label_; }

private:
    double lastInterval = 0;  // real time of the last measurement
    std::int32_t frames = 0;  // frames since then
    float fps = 0;
    std::string label_ = " 0.00";
};

}  // namespace game
