#pragma once
// Shared set-up of the menu tests: a save folder of the test's own, a 1920 x 1080 screen (one
// canvas unit is one pixel), no queued input, and small scene pieces written as JSON.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/audio/master_volume.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/platform_events.hpp"
#include "engine/platform/debug_menus.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/screen.hpp"
#include "engine/store/save_store.hpp"
#include "engine/store_test_files.hpp"
#include "game/state/game_manager.hpp"
#include "support/fixture.hpp"
#include "support/temp_assets.hpp"

namespace menus_test {

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setSaveDirOverride(dir.path());
        engine::reopenSaveStore();
        engine::clearFaultMemory();
        engine::setScreenSize(1920, 1080);
        engine::PlatformEventQueue::global().clear();
        engine::setMasterVolume(1);
        debugMenusBefore_ = engine::debugMenusEnabled();
    }
    void TearDown() override {
        engine::saveStore().close();
        engine::setSaveDirOverride("");
        engine::setScreenSize(1280, 720);
        engine::PlatformEventQueue::global().clear();
        engine::setMasterVolume(1);
        engine::setDebugMenus(debugMenusBefore_);
    }
    std::string savePath() const { return dir.file(engine::kSaveFileName); }
    std::map<std::string, store_test::RawValue> saved() const { return store_test::readRaw(savePath()); }

    store_test::TempDir dir;

private:
    bool debugMenusBefore_ = false;
};

// A scene file of the given objects.
inline std::string scene(std::initializer_list<std::string> objects) {
    std::string s = R"({"objects": [)";
    bool first = true;
    for (const std::string& o : objects) {
        if (!first) s += ",";
        s += o;
        first = false;
    }
    return s + "]}";
}

// The game state object; `fields` continues its component, like `, "PlayerCoins": 5`.
inline std::string gameManager(const std::string& fields = "") {
    return R"({"name": "GameManager", "components": [{"type": "GameManager")" + fields + "}]}";
}

// The fade overlay every scene has, with the real fade animation.
inline const char* kFadeOut = R"({"name": "FadeOut", "components": [{"type": "Image"}, {"type": "Animator", "controller": "MenuFadeOut"}]})";

inline game::GameManager* gameState(engine::World& w) {
    engine::GameObject* go = w.find("GameManager");
    return go ? go->getComponent<game::GameManager>() : nullptr;
}

template <class T>
T* componentOn(engine::World& w, const std::string& name) {
    engine::GameObject* go = w.findIncludingInactive(name);
    return go ? go->getComponent<T>() : nullptr;
}

inline bool shown(engine::World& w, const std::string& name) {
    engine::GameObject* go = w.findIncludingInactive(name);
    return go && go->activeInHierarchy();
}

inline void pressBack() {
    engine::PlatformEvent e{};
    e.kind = engine::PlatformEvent::Kind::Back;
    engine::PlatformEventQueue::global().push(e);
}

// An asset folder of the test's own holding the scenes a test may load (each an empty scene)
// and copies of the real menu files the fixtures use, so loads can be watched without the
// game's real scenes, which may change.
class SceneFolder {
public:
    explicit SceneFolder(std::initializer_list<const char*> scenes) : real_(engine::assetRoot()), temp_("menus") {
        for (const char* s : scenes) temp_.write(std::string("scenes/") + s + ".json", R"({"objects": []})");
        for (const char* f : {"anim/MenuFadeOut.json", "templates/MenuStageMissing.json", "sprites/MenuHazardStripe.json",
                              "sprites/MenuIconTools.json", "config/input.json"}) {
            temp_.write(f, store_test::readBytes(real_ + "/" + f));
        }
    }

private:
    std::string real_;
    testing_support::TempAssets temp_;
};

}  // namespace menus_test
