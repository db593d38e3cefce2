/*
 * Turns platform events and script lines into presses, drags and value changes on interface
 * widgets, and passes what input did to the recorder. frameBegin drives it: it clears the
 * one-frame flags, syncs the widgets, delivers the script lines that are due, then feeds the
 * queued platform events to handle one by one. A bound key presses a named button and stays in
 * heldKeys_ until its key-up, a loss of focus or a change of bindings. Keys and scripts both press
 * through pressableOn but under different holder ids.
 */
#include "engine/input/input_system.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/pointer_target.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_part.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

// The first button or toggle in component order decides; components of other kinds are passed
// over.
PointerTarget* pressableOn(const GameObject& go) {
    for (const auto& c : go.components()) {
        auto* part = dynamic_cast<UiPart*>(c.get());
        if (part && (part->uiKind() == UiPart::Kind::Button || part->uiKind() == UiPart::Kind::Toggle)) {
            return part->pointerTarget();
        }
    }
    return nullptr;
}

// Does nothing for a widget outside a world or in a world without an InputSystem, so widgets need
// not check first.
void reportInput(const Component& widget, InputEvent::Kind kind, float value) {
    if (!widget.hasWorld()) return;
    World& w = widget.world();
    if (auto* in = w.subsystem<InputSystem>()) in->report(w, kind, &widget.gameObject(), value);
}

InputSystem::InputSystem() {
    std::vector<std::string> problems;
    bool missing = false;
    bindings_ = KeyBindings::load(problems, &missing);
    // Without the file the game still plays by touch; a broken file is a mistake to fix.
    for (const auto& p : problems) log(missing ? LogLevel::Warning : LogLevel::Error, p);
}

void InputSystem::setKeyBindings(KeyBindings bindings) {
    bindings_ = std::move(bindings);
    // Held keys are indices into the table just replaced; kept, index 2 could now stand for
    // another key.
    heldKeys_.clear();
}

void InputSystem::frameBegin(World& world) {
    // These three flags last one frame, so they are cleared before a script line or event can set
    // them. quit_ is not among them: once set it stays set.
    backDown_ = false;
    focusLost_ = false;
    focusGained_ = false;
    gui::beginFrame(world);
    if (auto* ui = world.subsystem<UiSystem>()) ui->syncWidgets();
    deliverScript(world);
    // This trades buffers with the queue, so an event that a handler pushes during the loop waits
    // for the next frame instead of growing events_.
    PlatformEventQueue::global().drainInto(events_);
    for (std::size_t i = 0; i < events_.size(); ++i) handle(world, events_[i]);
    events_.clear();
}

void InputSystem::handle(World& world, const PlatformEvent& e) {
    using K = PlatformEvent::Kind;
    switch (e.kind) {
        case K::PointerDown:
        case K::PointerMove:
        case K::PointerUp: {
            UiSystem* ui = world.subsystem<UiSystem>();
            if (!ui) return;
            if (e.kind == K::PointerDown) ui->pointerDown(world, e.pointerId, e.position);
            else if (e.kind == K::PointerMove) ui->pointerMove(world, e.pointerId, e.position);
            else ui->pointerUp(world, e.pointerId, e.position);
            return;
        }
        case K::KeyDown: return keyDown(world, e.key);
        case K::KeyUp: return keyUp(world, e.key);
        case K::Back: return back(world);
        case K::FocusLost:
            focusLost_ = true;
            return releaseEverything(world);
        case K::FocusGained:
            focusGained_ = true;
            return;
        case K::Quit:
            quit_ = true;
            return;
    }
}

void InputSystem::back(World& world) {
    // Stays true until the next frameBegin, whether the back came from the device, a bound key or
    // a script.
    backDown_ = true;
    report(world, InputEvent::Kind::Back, nullptr, 0);
}

void InputSystem::keyDown(World& world, const std::string& key) {
    int b = bindings_.find(key);
    if (b < 0) return;
    for (const HeldKey& h : heldKeys_) {
        if (h.binding == b) return;  // the platform repeats a held key
    }
    const KeyBinding& binding = bindings_.entries()[static_cast<std::size_t>(b)];
    if (binding.back) {
        // There is no object to release, but the entry keeps a repeating key from counting as back
        // again; keyUp just drops it.
        heldKeys_.push_back(HeldKey{b, ObjectRef()});
        return back(world);
    }
    // Scenes without that button (menus have no jump button) simply ignore the key.
    GameObject* go = world.find(binding.target);
    // Remembered even when no object was found: if the button appears while the key is still down,
    // repeats do not press it, and the key must be let go first.
    heldKeys_.push_back(HeldKey{b, ObjectRef(go)});
    if (!go) return;
    // The holder id comes from the binding's index, so two keys bound to one button are two
    // holders, and keyUp has to pass the same id.
    if (PointerTarget* t = pressableOn(*go)) t->press(holder::key(static_cast<std::size_t>(b)), Vec2{});
}

void InputSystem::keyUp(World& world, const std::string& key) {
    (void)world;
    int b = bindings_.find(key);
    if (b < 0) return;
    for (std::size_t i = 0; i < heldKeys_.size(); ++i) {
        if (heldKeys_[i].binding != b) continue;
        // This is the object found at key-down, not a new lookup by name, so a scene change cannot
        // redirect the release to another button.
        GameObject* go = heldKeys_[i].target.get();
        // Dropped before release runs any handler, so a handler that changes the held keys finds
        // this one gone already.
        heldKeys_.erase(heldKeys_.begin() + static_cast<std::ptrdiff_t>(i));
        if (go) {
            if (PointerTarget* t = pressableOn(*go)) t->release(holder::key(static_cast<std::size_t>(b)), true);
        }
        return;
    }
}

// Lets go of everything on focus loss, passing false so that no release counts as a click. The
// list is swapped out first: handlers cannot disturb the loop, and a key-up that arrives later
// finds no entry and does nothing.
void InputSystem::releaseEverything(World& world) {
    std::vector<HeldKey> held;
    held.swap(heldKeys_);
    for (const HeldKey& h : held) {
        GameObject* go = h.target.get();
        if (!go) continue;
        if (PointerTarget* t = pressableOn(*go)) t->release(holder::key(static_cast<std::size_t>(h.binding)), false);
    }
    if (auto* ui = world.subsystem<UiSystem>()) ui->cancelPointers();
}

void InputSystem::playScript(InputScript script) {
    script_ = std::move(script);
    nextLine_ = 0;
    scriptError_.clear();
}

void InputSystem::deliverScript(World& world) {
    const std::int64_t frame = world.time().frameCount;
    // Lines that are overdue are delivered too: with lines at frames 120, 180 and 200, a script
    // started at frame 190 gives the first two at once and the third at 200. An error ends the
    // loop and blocks later frames until playScript clears it.
    while (nextLine_ < script_.lines.size() && scriptError_.empty() && script_.lines[nextLine_].frame <= frame) {
        // Copy: a handler may start another script.
        InputScriptLine line = script_.lines[nextLine_++];
        deliverLine(world, line);
    }
}

void InputSystem::deliverLine(World& world, const InputScriptLine& line) {
    const InputEvent& e = line.event;
    // A back line names no object, so it has to leave before the lookup below, which would fail.
    if (e.kind == InputEvent::Kind::Back) return back(world);
    auto fail = [&](const std::string& what) {
        scriptError_ = script_.path + ":" + std::to_string(line.line) + ": " + what;
    };
    GameObject* go = world.find(e.object);
    // Inactive objects are looked up only to tell a hidden widget, which is skipped quietly, from
    // a name that does not exist, which stops the script.
    if (!go) go = world.findIncludingInactive(e.object);
    if (!go) return fail("no object named \"" + e.object + "\"");
    // A hidden widget cannot be touched; the line does nothing, as a tap there would.
    const bool shown = go->activeInHierarchy();
    switch (e.kind) {
        case InputEvent::Kind::Down:
        case InputEvent::Kind::Up:
        case InputEvent::Kind::Click: {
            PointerTarget* t = pressableOn(*go);
            // Checked before visibility, so a line that names the wrong kind of object is an error
            // even while that object is hidden.
            if (!t) return fail("\"" + e.object + "\" has no button or toggle to press");
            if (!shown) return;
            if (e.kind == InputEvent::Kind::Down) {
                t->press(holder::script, Vec2{});
            } else if (e.kind == InputEvent::Kind::Up) {
                t->release(holder::script, false);
            } else {
                // After an earlier "down" line the script already holds the button, so the click
                // only releases it; otherwise it presses first.
                if (!t->holds(holder::script)) t->press(holder::script, Vec2{});
                t->release(holder::script, true);
            }
            return;
        }
        case InputEvent::Kind::Set: {
            // On an object with several of these the order decides: slider, then scroll view, then
            // toggle.
            if (auto* s = go->getComponent<Slider>()) {
                if (shown) s->applyInputValue(e.value);
            } else if (auto* r = go->getComponent<ScrollRect>()) {
                if (shown && r->acceptsInput()) r->applyInputPosition(e.value);
            } else if (auto* t = go->getComponent<Toggle>()) {
                if (shown && t->acceptsInput()) {
                    // Reported before the toggle changes, so the recording has this line ahead of
                    // anything its change handlers report. A value of 0 is off and any other, such
                    // as 0.5, is on.
                    reportInput(*t, InputEvent::Kind::Set, e.value);
                    t->setIsOn(e.value != 0);
                }
            } else {
                fail("\"" + e.object + "\" has no slider, scroll view or toggle to set");
            }
            return;
        }
        case InputEvent::Kind::BeginDrag:
        case InputEvent::Kind::EndDrag: {
            auto* r = go->getComponent<ScrollRect>();
            if (!r) return fail("\"" + e.object + "\" has no scroll view to drag");
            if (!shown) return;
            if (e.kind == InputEvent::Kind::BeginDrag) r->beginDrag(holder::script, Vec2{});
            else r->endDrag(holder::script, Vec2{});
            return;
        }
        case InputEvent::Kind::Back: return;
    }
}

bool InputSystem::startRecording(World& world, const std::string& path, std::uint64_t seed, std::string& error) {
    return recorder_.open(path, world.activeSceneName(), seed, error);
}

void InputSystem::report(World& world, InputEvent::Kind kind, const GameObject* object, float value) {
    if (!recorder_.isOpen()) return;
    InputEvent e;
    e.kind = kind;
    e.value = value;
    if (object) {
        e.object = object->name();
        // Scripts find objects by name alone, so the event is still written, but a warning tells
        // that a replay would reach a different object.
        if (world.find(e.object) != object) {
            logFaultOnce("input recording " + recorder_.path() + ": \"" + object->path() +
                         "\" is not the first active object named \"" + e.object + "\"; a replay may press another");
        }
    }
    recorder_.write(world.time().frameCount, e);
}

}  // namespace engine
