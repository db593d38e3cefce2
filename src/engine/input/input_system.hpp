#pragma once
// The input module: at the start of every frame it takes the platform's events (touches, mouse,
// keys, gamepad, back key, focus) and an input script's lines for this frame, and delivers them
// to the interface widgets, so UI handlers run before anything else of the frame. Events are
// handled in the order they happened, so a tap whose press and release both arrived since the
// last frame still delivers its down and its up.
//
// Keys and gamepad buttons press the on-screen buttons named in assets/config/input.json: a key
// press is that button's pointer down, its release the pointer up and a click.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_event.hpp"
#include "engine/input/input_recorder.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/key_bindings.hpp"
#include "engine/input/platform_events.hpp"

namespace engine {

class Component;
class PointerTarget;

class InputSystem : public Subsystem {
public:
    InputSystem();

    void frameBegin(World& world) override;
    // Handles one platform event now (frameBegin calls it for each queued event).
    void handle(World& world, const PlatformEvent& e);

    // This frame's state, for game code that polls (see engine::Input).
    bool backKeyDown() const { return backDown_; }
    bool focusLostThisFrame() const { return focusLost_; }
    bool focusGainedThisFrame() const { return focusGained_; }
    bool quitRequested() const { return quit_; }

    void setKeyBindings(KeyBindings bindings);
    const KeyBindings& keyBindings() const { return bindings_; }

    // Delivers the script's lines at the start of their frames, before the platform's events.
    void playScript(InputScript script);
    // "PATH:LINE: no object named "X"" once a line could not be delivered; no later line is.
    const std::string& scriptError() const { return scriptError_; }
    // Lines not delivered yet.
    std::size_t scriptLinesLeft() const { return script_.lines.size() - nextLine_; }

    // Writes every widget event that input delivers from now on; the header names the active scene.
    bool startRecording(World& world, const std::string& path, std::uint64_t seed, std::string& error);
    // False when the recording could not be written whole; recorder().error() says why.
    bool stopRecording() { return recorder_.close(); }
    const InputRecorder& recorder() const { return recorder_; }

    // Widgets tell what they delivered because of input (see reportInput).
    void report(World& world, InputEvent::Kind kind, const GameObject* object, float value);

private:
    struct HeldKey {
        int binding;
        ObjectRef target;
    };
    void deliverScript(World& world);
    void deliverLine(World& world, const InputScriptLine& line);
    void keyDown(World& world, const std::string& key);
    void keyUp(World& world, const std::string& key);
    void back(World& world);
    void releaseEverything(World& world);

    KeyBindings bindings_;
    std::vector<HeldKey> heldKeys_;
    std::vector<PlatformEvent> events_;
    InputScript script_;
    std::size_t nextLine_ = 0;
    std::string scriptError_;
    InputRecorder recorder_;
    bool backDown_ = false;
    bool focusLost_ = false;
    bool focusGained_ = false;
    bool quit_ = false;
};

// Called by widgets for every event they deliver because of input; reaches the recorder.
void reportInput(const Component& widget, InputEvent::Kind kind, float value = 0);

// The button or toggle on `go` that keys and scripts press, or null.
PointerTarget* pressableOn(const GameObject& go);

}  // namespace engine
