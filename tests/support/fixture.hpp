#pragma once
// Small helpers for tests: a world that throws on fatal load errors instead of exiting,
// and stepping at the game's fixed 60 Hz frame.
#include <stdexcept>
#include <string>

#include "engine/core/world.hpp"

namespace testing_support {

struct LoadFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TestWorld : public engine::World {
public:
    TestWorld() {
        onFatal = [](const std::string& msg) { throw LoadFailure(msg); };
    }
    void load(const std::string& json) { loadSceneText("test.json", json); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runFrame(1.0f / 60.0f);
    }
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace testing_support
