#pragma once
// Shared by the animation tests: controllers from JSON text and a component that records the
// animation events it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_parse.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "support/fixture.hpp"

namespace anim_test {

struct Call {
    std::string op;
    float stateTime;  // the animator's clip time when the event ran
    float x;          // the object's local x at that moment
};

// Receives events "A", "B", "Mark" and "End"; "HideSelf" hides its own object.
class EventProbe : public engine::Component {
public:
    std::vector<Call> calls;
    void A() { record("A"); }
    void B() { record("B"); }
    void Mark() { record("Mark"); }
    void End() { record("End"); }
    void HideSelf() {
        record("HideSelf");
        gameObject().setActive(false);
    }
    int count(const std::string& op) const {
        int n = 0;
        for (const auto& c : calls) n += c.op == op ? 1 : 0;
        return n;
    }
    std::vector<std::string> ops() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.op);
        return out;
    }

private:
    void record(const std::string& op);
};

inline engine::AnimControllerPtr controllerFrom(const std::string& text) {
    std::vector<std::string> errors;
    auto c = engine::parseAnimController("test", "anim/test.json", text, errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    return c;
}

// A scene with one object "Thing" (Animator, SpriteRenderer, EventProbe) and a child "Body"
// with a grandchild "Arm" that also has a sprite.
inline const char* kScene = R"({"objects": [
  {"name": "Thing", "components": [{"type": "Animator"}, {"type": "SpriteRenderer"}, {"type": "AnimEventProbe"}],
   "children": [{"name": "Body", "children": [{"name": "Arm", "components": [{"type": "SpriteRenderer"}]}]}]}
]})";

struct Rig {
    testing_support::TestWorld world;
    engine::GameObject* thing = nullptr;
    engine::Animator* animator = nullptr;
    EventProbe* probe = nullptr;

    explicit Rig(const std::string& controllerJson) {
        world.load(kScene);
        thing = world.find("Thing");
        animator = thing->getComponent<engine::Animator>();
        probe = thing->getComponent<EventProbe>();
        animator->useController(controllerFrom(controllerJson));
    }
    engine::GameObject* arm() const { return thing->transform().find("Body/Arm"); }
};

}  // namespace anim_test
