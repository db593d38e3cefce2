/*
 * Builds scene text from a Course, loads it into a new TestWorld and gives the story tests short
 * helpers to find objects, move the runner and count frames. The scene text passes from
 * courseScene through load to loadText, and the helpers then look objects up by the names written
 * in it, so a renamed object must change in both places. The world is null until the first load,
 * so the helpers that use it come after one.
 */
#pragma once
// Story-dialog tests: a save folder of the test's own, the game state first in every scene,
// and a small course with a runner body that walks (at 3 units a second, no gravity) into a
// dialog trigger area, a panel of three plain pages and an interface button that stands for
// the in-stage controls.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/screen.hpp"
#include "engine/store/save_store.hpp"
#include "engine/store_test_files.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/state/game_manager.hpp"
#include "game/story/dialog_system.hpp"
#include "game/story/trigger_dialog.hpp"
#include "support/fixture.hpp"

namespace story_test {

// With the defaults the runner's right edge starts at -2.75 (its body is 0.5 wide), so at speed 3
// it needs 2.25 / 3 = 0.75 s to reach the area's edge at -0.5.
struct Course {
    float triggerTime = 1.5f;
    bool afterTriggerDestroy = false;
    float runnerX = -3;  // the trigger area spans x -0.5 to 0.5
};

inline Course course(float triggerTime, float runnerX, bool afterTriggerDestroy = false) {
    Course c;
    c.triggerTime = triggerTime;
    c.runnerX = runnerX;
    c.afterTriggerDestroy = afterTriggerDestroy;
    return c;
}

// The text goes into the JSON as it is, so a double quote in it would break the scene.
inline std::string page(int i, const std::string& text, bool active) {
    return R"({"name": "Page)" + std::to_string(i) + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "RectTransform"}, {"type": "Text", "text": ")" + text + R"("}]})";
}

// The panel starts inactive with page 0 alone active. The paths in the Dialog list must match the
// names that page() builds, Page0 to Page2.
inline std::string courseScene(const Course& c) {
    return std::string(R"({"objects": [
  {"name": "GameManager", "components": [{"type": "GameManager"}]},
  {"name": "Runner", "tag": "Player", "position": [)") +
           std::to_string(c.runnerX) + R"(, 0],
   "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [0.5, 0.5]}]},
  {"name": "DialogTrigger", "position": [0, 0], "components": [
    {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 4]},
    {"type": "TriggerDialog", "ActiveObject": "DialogPanel", "TriggerTime": )" +
           std::to_string(c.triggerTime) + R"(, "AfterTriggerDestroy": )" + (c.afterTriggerDestroy ? "true" : "false") +
           R"(}]},
  {"name": "Controls", "components": [{"type": "Canvas"}], "children": [
    {"name": "ButtonJump", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]},
  {"name": "DialogPanel", "active": false, "components": [
    {"type": "Canvas", "sortingOrder": 50},
    {"type": "DialogSystem", "Dialog": ["DialogPanel/Page0", "DialogPanel/Page1", "DialogPanel/Page2"]},
    {"type": "DialogInputLock"}],
   "children": [)" +
           page(0, "One", true) + ", " + page(1, "Two", false) + ", " + page(2, "Three", false) + R"(]}
]})";
}

class StoryTest : public ::testing::Test {
public:
    // The folder override comes before the reopening, so that the store opens in the test's own
    // folder.
    void SetUp() override {
        engine::setSaveDirOverride(dir.path());
        engine::reopenSaveStore();
        engine::clearFaultMemory();
        engine::setScreenSize(1280, 720);
    }
    // The world goes first, while the store is still open and the folder still set, so nothing of
    // the scene outlives them.
    void TearDown() override {
        world_.reset();
        engine::saveStore().close();
        engine::setSaveDirOverride("");
    }

    // Loads the course; `showStoryDialog` is the setting as the save store left it.
    void load(const Course& c = {}, int showStoryDialog = 1) { loadText(courseScene(c), showStoryDialog); }
    void loadText(const std::string& scene, int showStoryDialog = 1, int language = 0) {
        // The old world is destroyed before the next is made, so a test can load several times
        // without two worlds alive at once.
        world_.reset();
        engine::clearFaultMemory();
        world_ = std::make_unique<testing_support::TestWorld>();
        engine::UiSystem::ensure(w());
        w().load(scene);
        // Set after the scene has loaded, so these values replace whatever the GameManager holds
        // by then, and they are in place before the first step.
        if (auto* gm = object("GameManager")->getComponent<game::GameManager>()) {
            gm->ShowStoryDialog = showStoryDialog;
            gm->Language = language;
        }
    }
    testing_support::TestWorld& w() { return *world_; }
    // A missing object fails the test but does not stop it, and null comes back. The helpers below
    // that dereference the result need a scene that holds the object.
    engine::GameObject* object(const std::string& name) {
        engine::GameObject* go = w().findIncludingInactive(name);
        EXPECT_NE(go, nullptr) << name;
        return go;
    }
    // A missing object counts as not shown, so a false here does not prove that the object exists.
    bool shown(const std::string& name) {
        engine::GameObject* go = w().findIncludingInactive(name);
        return go && go->activeInHierarchy();
    }
    game::DialogSystem& panel() { return *object("DialogPanel")->getComponent<game::DialogSystem>(); }
    engine::Rigidbody2D& runner() { return *object("Runner")->getComponent<engine::Rigidbody2D>(); }
    void walk(float speed = 3) { runner().setVelocity({speed, 0}); }
    float runnerX() { return object("Runner")->transform().position().x; }
    float timeScale() { return w().time().timeScale; }
    // Which pages show, as "100" for page 0 alone.
    std::string pages() {
        // Reads each page's own flag, so the answer also holds while the panel is closed;
        // activeInHierarchy would give "000" then.
        std::string s;
        for (int i = 0; i < 3; ++i) s += object("Page" + std::to_string(i))->activeSelf() ? '1' : '0';
        return s;
    }
    // Steps until the panel shows; returns the frames it took, or -1.
    int stepUntilOpen(int limit = 600) {
        // Steps before it looks, so a panel that is already open gives 1, not 0.
        for (int n = 1; n <= limit; ++n) {
            w().step();
            if (shown("DialogPanel")) return n;
        }
        return -1;
    }

    // Declared before world_ and therefore destroyed after it.
    store_test::TempDir dir;
    std::unique_ptr<testing_support::TestWorld> world_;
};

}  // namespace story_test
