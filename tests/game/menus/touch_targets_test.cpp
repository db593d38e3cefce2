// Every touch target of every scene is big enough for a thumb: at the 1920 x 1080 reference
// layout each button, toggle and slider (the stage select's page dots are buttons) takes
// touches over at least 110 px on its short side, about 7 mm on a phone. Panels and windows
// that start hidden are shown for the measurement, so nothing escapes the walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_system.hpp"
#include "menus_fixture.hpp"

using menus_test::MenuTest;
using testing_support::TestWorld;

namespace {

constexpr float kShortestSide = 110;

std::vector<std::string> allScenes() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(std::string(BURST_ASSET_DIR) + "/scenes")) {
        if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool isWidget(const engine::GameObject& go) {
    return go.getComponent<engine::Button>() || go.getComponent<engine::Toggle>() || go.getComponent<engine::Slider>();
}

std::string pathOf(const engine::GameObject& go) {
    std::string p = go.name();
    for (const engine::GameObject* o = go.parent(); o; o = o->parent()) p = o->name() + "/" + p;
    return p;
}

}  // namespace

TEST_F(MenuTest, EveryButtonToggleAndSliderOfEverySceneIsAThumbWide) {
    engine::saveStore().setInt("GameSetting_Language", 0);
    engine::saveStore().setInt("playerUnlockID", 2);  // locked and open stage cards both
    const std::vector<std::string> scenes = allScenes();
    ASSERT_GE(scenes.size(), 7u);
    int walked = 0;
    for (const std::string& name : scenes) {
        SCOPED_TRACE(name);
        TestWorld w;
        ASSERT_TRUE(w.loadSceneNow(name));
        w.step(2);
        std::vector<engine::GameObject*> widgets;
        for (const auto& o : w.objects()) {
            if (!o->isDestroyed() && isWidget(*o)) widgets.push_back(o.get());
        }
        for (engine::GameObject* go : widgets) {
            for (engine::GameObject* o = go; o; o = o->parent()) o->setActive(true);
        }
        const engine::UiLayout& layout = engine::UiSystem::ensure(w).layout();
        for (engine::GameObject* go : widgets) {
            const int i = layout.indexOf(go);
            if (i < 0) continue;  // not on a canvas
            const engine::RectF& hit = layout.nodes()[static_cast<std::size_t>(i)].hitRect;
            EXPECT_GE(std::min(hit.w, hit.h), kShortestSide)
                << pathOf(*go) << ": " << hit.w << " x " << hit.h << " px";
            ++walked;
        }
    }
    EXPECT_GT(walked, 100) << "the walk met too few widgets to mean anything";
}
