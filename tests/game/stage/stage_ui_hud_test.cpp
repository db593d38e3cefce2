// The HUD, the controls and the start countdown of the shared stage template.
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/assets.hpp"
#include "game/stage/background_loop.hpp"
#include "game/stage/start_countdown_label.hpp"
#include "stage_ui_fixture.hpp"

using stage_ui_test::Course;
using stage_ui_test::StageUiTest;

namespace {

TEST_F(StageUiTest, TheStartCountdownCountsThreeTwoOneThenGo) {
    load(Course{", \"GameStartCountDownSec\": 3", ""});
    struct Moment {
        float at;  // seconds since the scene loaded
        const char* shown;
    };
    const Moment moments[] = {{0.1f, "3"}, {0.9f, "3"}, {1.1f, "2"}, {2.1f, "1"}, {2.9f, "1"}, {3.1f, "GO!"}, {4.0f, ""}};
    float now = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        w().stepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(text("Countdown"), m.shown);
        // The controls appear with the end of the countdown, not before.
        EXPECT_EQ(visible("Controls"), m.at > 3);
    }
}

TEST_F(StageUiTest, TheCountdownStandsStillWhileTheGameIsPaused) {
    load(Course{", \"GameStartCountDownSec\": 3", ""});
    w().stepSeconds(1.5f);
    EXPECT_EQ(text("Countdown"), "2");
    w().setTimeScale(0);
    w().stepSeconds(3);
    EXPECT_EQ(text("Countdown"), "2");
    EXPECT_FALSE(p->GameStart);
}

TEST(StartCountdownLabel, ShowsWholeSecondsRoundedUp) {
    struct Row {
        float left;
        int shown;
    };
    const Row rows[] = {{3, 3}, {2.01f, 3}, {2, 2}, {0.001f, 1}, {0, 0}, {-1, 0}, {1e30f, 99999}};
    for (const Row& r : rows) EXPECT_EQ(game::StartCountdownLabel::shownSeconds(r.left), r.shown) << r.left;
    EXPECT_EQ(game::StartCountdownLabel::shownSeconds(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST_F(StageUiTest, SkillButtonsShowOnlyWhenOwned) {
    struct Case {
        const char* levelKey;
        const char* button;
    };
    const Case cases[] = {{"PlayerSprintSkillLV", "ButtonSprint"},
                          {"PlayerBackJumpSkillLV", "ButtonBackJump"},
                          {"PlayerAutoShootSkillLV", "ButtonAutoShoot"},
                          {"PlayerEnergyBurstSkillLV", "ButtonEnergyBurst"}};
    loadAndStart();
    for (const Case& c : cases) EXPECT_FALSE(visible(c.button)) << c.button;
    EXPECT_TRUE(visible("ButtonLeft"));
    EXPECT_TRUE(visible("ButtonRight"));
    EXPECT_TRUE(visible("ButtonJump"));
    EXPECT_TRUE(visible("ButtonShoot"));
    EXPECT_TRUE(visible("ButtonPause"));

    for (const Case& c : cases) saved(c.levelKey, c.levelKey == std::string("PlayerEnergyBurstSkillLV") ? 2 : 1);
    loadAndStart();
    for (const Case& c : cases) EXPECT_TRUE(visible(c.button)) << c.button;
    EXPECT_EQ(text("EnergyBurstChanceText"), "2");
}

TEST_F(StageUiTest, TheHudShowsHPTimeAndTheAdvertCounter) {
    loadAndStart();
    EXPECT_EQ(text("HPText"), "100 / 100");
    EXPECT_EQ(text("ADCounterText"), "6");  // the first scene starts the counter at 6
    w().stepSeconds(1);
    const std::string t = text("StageTimeText");
    EXPECT_EQ(t.substr(0, 2), "1.") << t;
    // Half the HP slides the bar half its width to the left.
    p->HP = 50;
    w().stepSeconds(3);
    EXPECT_NEAR(obj("HPBar")->transform().localPosition().x, -209, 1);
    EXPECT_EQ(text("HPText"), "50 / 100");
}

// Every key of assets/config/input.json presses a button of the stage's controls, and holding
// the move and shoot buttons works through the keyboard.
TEST_F(StageUiTest, KeysAndGamepadReachTheOnScreenButtons) {
    loadAndStart();
    std::string raw, error;
    ASSERT_TRUE(engine::readAssetFile("config/input.json", raw, error)) << error;
    const auto config = nlohmann::json::parse(raw);
    for (const char* section : {"keys", "gamepad"}) {
        for (const auto& [key, button] : config[section].items()) {
            const std::string name = button.get<std::string>();
            if (name == "back") continue;
            EXPECT_NE(obj(name), nullptr) << key << " -> " << name;
        }
    }
    const float x = p->transform().position().x;
    auto& queue = engine::PlatformEventQueue::global();
    queue.push({engine::PlatformEvent::Kind::KeyDown, 0, {}, "D"});
    queue.push({engine::PlatformEvent::Kind::KeyDown, 0, {}, "J"});
    w().step(30);
    EXPECT_GT(p->transform().position().x, x + 3);
    EXPECT_TRUE(p->isShooting);
    queue.push({engine::PlatformEvent::Kind::KeyUp, 0, {}, "D"});
    queue.push({engine::PlatformEvent::Kind::KeyUp, 0, {}, "J"});
    w().step();
    EXPECT_FALSE(p->isShooting);
}

TEST(BackgroundLoop, KeepsAPieceInsideTheRowAroundTheCamera) {
    struct Row {
        float x, center, span, expected;
    };
    const Row rows[] = {
        {0, 0, 300, 0},        // already inside
        {-200, 0, 300, 100},   // fell behind: moved to the front
        {160, 0, 300, -140},   // ran ahead: moved behind
        {10, 3000, 300, 3010}, // a far jump of the camera in one step
        {-150, 0, 300, -150},  // the row's left edge belongs to it
        {5, 0, 0, 5},          // no row: untouched
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(game::BackgroundLoop::wrapped(r.x, r.center, r.span), r.expected) << r.x << " around " << r.center;
    }
}

TEST_F(StageUiTest, TheParallaxLayersFollowTheCameraDownALongStage) {
    loadAndStart();
    engine::GameObject* cam = obj("Main Camera");
    for (const char* layer : {"Clouds", "HillsFar", "HillsNear"}) {
        SCOPED_TRACE(layer);
        auto* loop = obj(layer)->getComponent<game::BackgroundLoop>();
        ASSERT_NE(loop, nullptr);
        const auto& pieces = obj(layer)->transform().children();
        const float half = loop->PieceWidth * static_cast<float>(pieces.size()) * 0.5f;
        for (float camX : {500.0f, 2000.0f, -300.0f}) {
            p->transform().setPosition({camX, 40, 0});  // far from everything, so the camera just follows
            cam->transform().setPosition({camX, 2, -10});
            w().step();
            for (engine::GameObject* piece : pieces) {
                const float dx = piece->transform().position().x - cam->transform().position().x;
                EXPECT_LE(std::fabs(dx), half + 0.5f) << camX;
            }
        }
    }
}

}  // namespace
