// Controller files: every mistake is an error naming the file, the place and the problem.
#include <gtest/gtest.h>

#include "anim_test_support.hpp"
#include "engine/anim/anim_cache.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/temp_assets.hpp"

namespace {

// Each row is one broken controller text with two fragments its errors must contain. The fragments
// are searched for separately in the joined errors, so a row doesn't prove that both stand in the
// same message.
struct BadCase {
    const char* text;
    const char* place;    // JSON place the message must name
    const char* problem;  // what the message must say
};

// Parses the text under a fixed name and path and joins all errors, one per line, so that a test
// can search them with find. It also expects a null controller: a text that parses by mistake
// fails here, before any message is compared.
std::string errorsOf(const std::string& text) {
    std::vector<std::string> errors;
    auto c = engine::parseAnimController("test", "anim/test.json", text, errors);
    EXPECT_EQ(c, nullptr);
    std::string all;
    for (const auto& e : errors) all += e + "\n";
    return all;
}

// Controllers of the real folder stay cached otherwise.
class TempAssets : public testing_support::TempAssets {
public:
    // The base constructor has already run when this body clears the cache, so each later lookup
    // has to load its controller afresh instead of getting one cached by an earlier test.
    TempAssets() : testing_support::TempAssets("anim") { engine::clearAnimControllerCache(); }
    // This body runs before the base destructor. Without the clear, controllers written by one
    // test could be handed to the next test under the same name.
    ~TempAssets() { engine::clearAnimControllerCache(); }
};

}  // namespace

// Runs every row through errorsOf and checks three things in the result: the file path, the place
// and the problem. Rows are independent, and a failing check prints its JSON text, which is what
// identifies the row.
TEST(AnimFormat, MistakesNameTheFileThePlaceAndTheProblem) {
    // Places are slash-separated paths with indexes from 0. For keys [[0.5, 0, 0], [0.2, 1, 1]]
    // the culprit is 0.2, the first element of the second key, hence ".../keys/1/0". Text that
    // isn't JSON has no such path, so its row expects a line number instead. A new rule in the
    // parser needs a row here with the deepest place it can name.
    const BadCase cases[] = {
        {"{\"states\": [", "line 1", "not valid JSON"},
        {R"({"states": []})", "/states", "non-empty array of states"},
        {R"({"states": [{"name": "A", "clip": "nope"}]})", "/states/0/clip", "no clip named \"nope\""},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "/states/1/name", "a second state named \"A\""},
        {R"({"states": [{"name": "A", "transitions": [{"to": "B", "when": []}]}]})", "/states/0/transitions/0/to",
         "no state named \"B\""},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})", "/states/0/transitions/0",
         "needs conditions"},
        {R"({"parameters": [{"name": "Go", "type": "trigger"}],
             "states": [{"name": "A", "transitions": [{"to": "A", "when": [{"bool": "Go", "is": true}]}]}]})",
         "/states/0/transitions/0/when/0/bool", "\"Go\" is a trigger, not a bool"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "when": [{"trigger": "Jump"}]}]}]})",
         "/states/0/transitions/0/when/0/trigger", "no parameter named \"Jump\""},
        {R"({"parameters": [{"name": "S", "type": "float"}],
             "states": [{"name": "A", "transitions": [{"to": "A", "when": [{"float": "S"}]}]}]})",
         "/states/0/transitions/0/when/0", "exactly one of \"greater\" or \"less\""},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "exitTime": 1}]}]})",
         "/states/0/transitions/0/exitTime", "needs a state with a clip"},
        {R"({"states": [{"name": "A"}], "anyState": [{"to": "A", "exitTime": 1}]})", "/anyState/0/exitTime",
         "unknown key \"exitTime\""},
        {R"({"parameters": [{"name": "X", "type": "int"}], "states": [{"name": "A"}]})", "/parameters/0/type",
         "\"int\" is not one of"},
        {R"({"clips": {"c": {"lenght": 1}}, "states": [{"name": "A", "clip": "c"}]})", "/clips/c/lenght",
         "unknown key \"lenght\""},
        {R"({"clips": {"c": {"length": 0}}, "states": [{"name": "A", "clip": "c"}]})", "/clips/c/length",
         "expected a number from"},
        {R"({"clips": {"c": {"length": 1, "tracks": [{"property": "wobble", "keys": [[0, 1]]}]}}, "states": [{"name": "A"}]})",
         "/clips/c/tracks/0/property", "\"wobble\" is not one of"},
        {R"({"clips": {"c": {"length": 1, "tracks": [{"property": "position", "keys": [[0, 0, 0], [2, 1, 1]]}]}}, "states": [{"name": "A"}]})",
         "/clips/c/tracks/0/keys/1/0", "expected a number from 0 to 1"},
        {R"({"clips": {"c": {"length": 1, "tracks": [{"property": "position", "keys": [[0.5, 0, 0], [0.2, 1, 1]]}]}}, "states": [{"name": "A"}]})",
         "/clips/c/tracks/0/keys/1/0", "must not go backwards"},
        {R"({"clips": {"c": {"length": 1, "tracks": [{"property": "position", "keys": [[0, 0]]}]}}, "states": [{"name": "A"}]})",
         "/clips/c/tracks/0/keys/0", "expected [time, x, y]"},
        {R"({"clips": {"c": {"length": 1, "tracks": [{"property": "frame", "keys": [[0, -1]]}]}}, "states": [{"name": "A"}]})",
         "/clips/c/tracks/0/keys/0/1", "frame index from 0"},
        {R"({"clips": {"c": {"length": 1, "tracks": [{"property": "color", "keys": [[0, "#12345"]]}]}}, "states": [{"name": "A"}]})",
         "/clips/c/tracks/0/keys/0/1", "expected a colour"},
        {R"({"clips": {"c": {"length": 1, "tracks": [{"property": "color", "keys": [[0, 2, 0, 0]]}]}}, "states": [{"name": "A"}]})",
         "/clips/c/tracks/0/keys/0/1", "from 0 to 1"},
        {R"({"clips": {"c": {"length": 1, "events": [{"time": 1.5, "call": "X"}]}}, "states": [{"name": "A"}]})",
         "/clips/c/events/0/time", "from 0 to 1"},
        {R"({"clips": {"c": {"length": 1, "events": [{"time": 0.5}]}}, "states": [{"name": "A"}]})",
         "/clips/c/events/0", "missing \"call\""},
        {R"({"clips": {"c": {"length": 1, "tracks": [{"property": "scale", "keys": [[0, 1, 1]]}, {"property": "scale", "keys": [[0, 2, 2]]}]}}, "states": [{"name": "A"}]})",
         "/clips/c/tracks/1", "a second track for scale"},
        {R"({"states": [{"name": "A", "speed": -1}]})", "/states/0/speed", "expected a number from 0 to 100"},
        {R"({"states": [{"name": "A"}], "start": "B"})", "/start", "no state named \"B\""},
    };
    for (const auto& c : cases) {
        std::string all = errorsOf(c.text);
        // The colon and space belong to the check: the path has to stand as the prefix of a
        // message, not merely somewhere within it.
        EXPECT_NE(all.find("anim/test.json: "), std::string::npos) << c.text;
        EXPECT_NE(all.find(c.place), std::string::npos) << c.text << "\n got: " << all;
        EXPECT_NE(all.find(c.problem), std::string::npos) << c.text << "\n got: " << all;
    }
}

// Puts three unrelated mistakes into one text: a missing clip in state 0, a speed of 500 in state
// 1 (the limit is 100) and an unknown top-level key. The parser has to carry on after the first
// one. The order of the messages is left open.
TEST(AnimFormat, AllProblemsOfAFileAreReportedTogether) {
    std::string all = errorsOf(R"({"states": [{"name": "A", "clip": "x"}, {"name": "B", "speed": 500}], "bogus": 1})");
    EXPECT_NE(all.find("/bogus"), std::string::npos);
    EXPECT_NE(all.find("/states/0/clip"), std::string::npos);
    EXPECT_NE(all.find("/states/1/speed"), std::string::npos);
}

TEST(AnimFormat, KeysAndEventsAtTheClipsEndAreAcceptedWhateverItsLength) {
    // 0.35 is not exact in binary: the end key must still count as "at the end", not beyond it.
    for (const char* len : {"0.35", "0.1", "1.7", "2"}) {
        // The same digits are pasted in as clip length, last key time and event time. For "0.35"
        // that gives a length of 0.35, a key [0.35, 2, 2] and an event at 0.35, so a check that
        // rounds the length and the times differently would reject the text.
        std::string text = std::string(R"({"clips": {"c": {"length": )") + len +
                           R"(, "tracks": [{"property": "scale", "keys": [[0, 1, 1], [)" + len +
                           R"(, 2, 2]]}], "events": [{"time": )" + len + R"(, "call": "Done"}]}},
                              "states": [{"name": "A", "clip": "c"}]})";
        std::vector<std::string> errors;
        // The test for an empty list matters when the parser returns null without any error:
        // errors[0] would then read past the end while the failure message is being built.
        EXPECT_NE(engine::parseAnimController("test", "anim/test.json", text, errors), nullptr) << len << ": " << (errors.empty() ? "" : errors[0]);
    }
}

TEST(AnimFormat, EveryShippedControllerLoads) {
    auto names = engine::listAssets(engine::AssetKind::Animation);
    // Anchors the list: if listing found nothing, the loop below would run zero times and the test
    // would pass without loading anything.
    EXPECT_NE(std::find(names.begin(), names.end(), "demo_blink"), names.end());
    for (const auto& n : names) {
        // A fresh string for each name, so a failure prints only the error of the controller that
        // caused it.
        std::string error;
        EXPECT_NE(engine::findAnimController(n, error), nullptr) << error;
    }
}

// Plays the shipped demo file on an object built here. It depends on the content of that file: the
// states "Pulse" and "Off", the bool "On" and a child called "Lamp". Editing the demo can
// therefore break this test without any change to the engine.
TEST(AnimFormat, DemoControllerRunsFromItsFile) {
    testing_support::TestWorld w;
    w.load(R"({"objects": [{"name": "Light", "components": [
        {"type": "Animator", "controller": "demo_blink"}, {"type": "SpriteRenderer"}],
      "children": [{"name": "Lamp"}]}]})");
    auto* a = w.find("Light")->getComponent<engine::Animator>();
    // 36 frames at 1/60 s are 0.6 s. The alpha checked below is read from the sprite on the
    // animator's own object.
    w.step(36);  // the middle of the pulse
    EXPECT_EQ(a->currentStateName(), "Pulse");
    EXPECT_NEAR(w.find("Light")->getComponent<engine::SpriteRenderer>()->color.a, 0.35f, 1e-3f);
    a->setBool("On", false);
    w.step(30);
    EXPECT_EQ(a->currentStateName(), "Off");
    // Lamp is inactive here, yet the lookup through the transform has to return it, because the
    // result is dereferenced at once.
    EXPECT_FALSE(w.find("Light")->transform().find("Lamp")->activeSelf());
    a->setBool("On", true);
    w.step();
    EXPECT_TRUE(w.find("Light")->transform().find("Lamp")->activeSelf());  // put back on leaving Off
}

// A controller that can't be loaded must leave the animator usable: setTrigger and ten frames go
// through, the state name stays empty and the error appears a single time.
TEST(AnimFormat, BrokenControllerIsLoggedOnceAtRunTimeAndTheAnimatorStaysStill) {
    TempAssets assets;
    assets.write("anim/broken.json", R"({"states": [{"name": "A", "clip": "missing"}]})");
    // Faults already reported are remembered and not logged again, so the memory is emptied first.
    // The capture starts before the world loads, otherwise a message logged during loading would
    // be missed.
    engine::clearFaultMemory();
    engine::LogCapture log;
    testing_support::TestWorld w;
    w.load(R"({"objects": [{"name": "Bad", "components": [{"type": "Animator", "controller": "broken"}]}]})");
    auto* a = w.find("Bad")->getComponent<engine::Animator>();
    a->setTrigger("Go");
    w.step(10);
    EXPECT_EQ(a->currentStateName(), "");
    EXPECT_EQ(log.countContaining("anim/broken.json: /states/0/clip: no clip named \"missing\""), 1);
    EXPECT_TRUE(log.contains("Bad: Animator"));
}

// Covers two kinds of problem. "broken" fails to parse, while "wave" is valid by itself and is
// wrong only for the object that uses it: Two has no child "Hand" and no component offering the
// operations its events call.
TEST(AnimFormat, CheckReportsBrokenControllersMissingChildrenAndEventsWithoutReceivers) {
    TempAssets assets;
    assets.write("anim/broken.json", R"({"states": [{"name": "A", "speed": "fast"}]})");
    // The two events cover both ways to write a call: a bare operation name, and a component type
    // and operation joined by a dot.
    assets.write("anim/wave.json", R"({
      "clips": {"c": {"length": 1, "tracks": [{"path": "Hand", "property": "rotation", "keys": [[0, 0]]}],
                      "events": [{"time": 0.5, "call": "Wave"}, {"time": 1, "call": "Animator.Nothing"}]}},
      "states": [{"name": "A", "clip": "c"}]})");
    assets.write("scenes/Check.json", R"({"objects": [
      {"name": "One", "components": [{"type": "Animator", "controller": "broken"}]},
      {"name": "Two", "components": [{"type": "Animator", "controller": "wave"}]}
    ]})");
    auto problems = engine::checkAllAssets();
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_NE(all.find("scenes/Check.json: One: Animator.controller: animation \"broken\" does not load"), std::string::npos) << all;
    EXPECT_NE(all.find("anim/broken.json: /states/0/speed: expected a number"), std::string::npos) << all;
    EXPECT_NE(all.find("Two: Animator.controller: animation \"wave\" animates \"Hand\" but the object has no such child"),
              std::string::npos) << all;
    EXPECT_NE(all.find("calls \"Wave\", which no component of the object has"), std::string::npos) << all;
    EXPECT_NE(all.find("calls \"Animator.Nothing\""), std::string::npos) << all;
    // Five texts are looked for above but only four problems are allowed, so two of the texts must
    // come from one entry. The exact count also catches a problem reported twice or one that
    // doesn't belong here.
    EXPECT_EQ(problems.size(), 4u) << all;
}
