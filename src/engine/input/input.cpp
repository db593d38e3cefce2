/*
 * Answers each input question by forwarding it to the InputSystem of the current world, which the
 * first question adds if it is absent. With no world alive, every answer is false.
 */
#include "engine/input/input.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"

namespace engine {
namespace {
InputSystem* system() {
    World* w = World::current();
    return w ? &w->ensureSubsystem<InputSystem>() : nullptr;
}
}  // namespace

bool Input::backKeyDown() {
    InputSystem* s = system();
    return s && s->backKeyDown();
}
bool Input::focusLostThisFrame() {
    InputSystem* s = system();
    return s && s->focusLostThisFrame();
}
bool Input::focusGainedThisFrame() {
    InputSystem* s = system();
    return s && s->focusGainedThisFrame();
}
bool Input::quitRequested() {
    InputSystem* s = system();
    return s && s->quitRequested();
}

}  // namespace engine
