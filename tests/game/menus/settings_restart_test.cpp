// The title menu's settings panel as a player uses it: a volume or story-dialog change is saved
// when the panel closes, so it is still there after quitting and starting again; a change left
// open in a panel that was never closed waits for the next save like any other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/master_volume.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "menus_fixture.hpp"

using menus_test::MenuTest;
using testing_support::TestWorld;

namespace {

// Input lines ("click SettingsButton") delivered one frame after another, as a finger would.
void play(TestWorld& w, const std::vector<std::string>& lines) {
    for (const std::string& l : lines) {
        std::string text = "burstrunner-input 1\n" + std::to_string(w.time().frameCount + 1) + " " + l + "\n";
        engine::InputScript s;
        std::vector<std::string> errors;
        ASSERT_TRUE(engine::parseInputScript("settings.txt", text, s, errors)) << errors.front();
        auto& in = w.ensureSubsystem<engine::InputSystem>();
        in.playScript(std::move(s));
        w.step(3);
        ASSERT_EQ(in.scriptError(), "") << l;
    }
}

class SettingsRestart : public MenuTest {
protected:
    // Quits (the world goes, the store is closed as at exit) and starts the title menu again.
    std::unique_ptr<TestWorld> restart(std::unique_ptr<TestWorld> running) {
        running.reset();
        engine::saveStore().close();
        engine::reopenSaveStore();
        engine::setMasterVolume(1);
        auto w = std::make_unique<TestWorld>();
        EXPECT_TRUE(w->loadSceneNow("StartMenu"));
        w->step(3);
        return w;
    }
};

}  // namespace

TEST_F(SettingsRestart, ChangesSurviveARestartOnceThePanelIsClosed) {
    engine::saveStore().setInt("GameSetting_Language", 0);
    engine::saveStore().flush();
    auto w = restart(nullptr);
    ASSERT_FLOAT_EQ(menus_test::gameState(*w)->GameVolume, 1);
    ASSERT_EQ(menus_test::gameState(*w)->ShowStoryDialog, 1);

    play(*w, {"click SettingsButton", "set 0.4 GameVolumeSlider", "click StoryDialogToggle", "click SettingsOkButton"});
    EXPECT_FALSE(w->find("SettingsPanel"));
    w = restart(std::move(w));
    game::GameManager* gm = menus_test::gameState(*w);
    EXPECT_NEAR(gm->GameVolume, 0.4f, 1e-5f);
    EXPECT_EQ(gm->ShowStoryDialog, 0);
    EXPECT_NEAR(engine::masterVolume(), 0.4f, 1e-5f);
    play(*w, {"click SettingsButton"});
    EXPECT_NEAR(w->find("GameVolumeSlider")->getComponent<engine::Slider>()->value, 0.4f, 1e-5f);
    EXPECT_FALSE(w->find("StoryDialogToggle")->getComponent<engine::Toggle>()->isOn);

    // A second change, closed again: the newer values are the ones kept.
    play(*w, {"set 0.75 GameVolumeSlider", "click StoryDialogToggle", "click SettingsOkButton"});
    w = restart(std::move(w));
    EXPECT_NEAR(menus_test::gameState(*w)->GameVolume, 0.75f, 1e-5f);
    EXPECT_EQ(menus_test::gameState(*w)->ShowStoryDialog, 1);

    // Quitting with the panel still open saves nothing new.
    play(*w, {"click SettingsButton", "set 0.2 GameVolumeSlider"});
    w = restart(std::move(w));
    EXPECT_NEAR(menus_test::gameState(*w)->GameVolume, 0.75f, 1e-5f);
}
