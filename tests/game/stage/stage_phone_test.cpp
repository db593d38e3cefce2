// The stage as a phone player meets it: the camera keeps the running lane above the thumbs and
// still through a jump, going to the background pauses, every action is heard, and the fail
// window says what happened.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_backend.hpp"
#include "engine/input/platform_events.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/stage/camera_lead.hpp"
#include "stage_ui_fixture.hpp"

using stage_ui_test::area;
using stage_ui_test::Course;
using stage_ui_test::StageUiTest;

namespace {

// A block two units high from x 2 to 6, to climb onto and step off.
const char* kLedge = R"(, {"name": "Ledge", "tag": "Wall", "layer": "Ground", "position": [4, 1],
   "components": [{"type": "BoxCollider2D", "size": [4, 2]}]})";

// A chaser standing a few steps ahead.
const char* kChaser = R"(, {"name": "Chaser", "template": "Enemy001", "position": [6, 0]})";

struct ScreenSize {
    int w, h;
};
const ScreenSize kPhones[] = {{2340, 1080}, {1334, 750}, {2048, 1536}};

class StagePhoneTest : public StageUiTest {
protected:
    void TearDown() override {
        engine::setScreenSize(1280, 720);
        engine::PlatformEventQueue::global().clear();
        StageUiTest::TearDown();
    }
    engine::GameObject* camera() { return obj("Main Camera"); }
    float cameraY() { return camera()->transform().position().y; }
    float feet() { return p->transform().position().y - 0.7f; }
    // Plays of a clip on the silent back end, as sound or one-shot.
    int plays(const std::string& clip) {
        auto* audio = w().subsystem<engine::AudioSystem>();
        engine::SilentAudioBackend* silent = audio ? audio->silent() : nullptr;
        if (!silent) return -1;
        return static_cast<int>(silent->recordsOf(engine::AudioEventKind::Play, clip).size() +
                                silent->recordsOf(engine::AudioEventKind::OneShot, clip).size());
    }
    void focusLost() {
        engine::PlatformEvent e{};
        e.kind = engine::PlatformEvent::Kind::FocusLost;
        engine::PlatformEventQueue::global().push(e);
        w().step();
    }
};

}  // namespace

TEST_F(StagePhoneTest, AJumpDoesNotSwingTheCameraAndAFallIsFollowedAtOnce) {
    loadAndStart({"", kLedge});
    w().step(60);
    const float rest = cameraY();
    EXPECT_NEAR(rest, feet() + 0.75f, 0.02f) << "the camera rests a little above the ground stood on";

    // A jump on the spot: the runner rises almost three units, the camera stays where it was.
    tap("ButtonJump");
    float highest = feet(), drift = 0;
    for (int i = 0; i < 50; ++i) {
        w().step();
        highest = std::max(highest, feet());
        drift = std::max(drift, std::fabs(cameraY() - rest));
    }
    EXPECT_GT(highest, 2.5f);
    EXPECT_LT(drift, 0.02f);

    // Onto the ledge: the view rises to the new ground once the runner stands there ...
    input({"down ButtonRight"});
    stepUntil([&] { return p->transform().position().x > 1.2f; }, 120);
    tap("ButtonJump");
    stepUntil([&] { return p->grounded && feet() > 1.9f; }, 120);
    ASSERT_GT(feet(), 1.9f);
    input({"up ButtonRight"});
    w().step(60);
    EXPECT_NEAR(cameraY(), 2 + 0.75f, 0.05f);
    input({"down ButtonRight"});
    // ... and off its far edge it follows the fall frame by frame.
    auto* lead = camera()->getComponent<game::CameraLead>();
    engine::GameObject* target = obj("CameraTarget");
    ASSERT_NE(lead, nullptr);
    ASSERT_NE(target, nullptr);
    stepUntil([&] { return !p->grounded && feet() < 1.9f; }, 120);
    int falling = 0;
    while (feet() > 0.05f && falling < 60) {
        EXPECT_NEAR(target->transform().position().y, feet() + 0.75f, 0.001f);
        w().step();
        ++falling;
    }
    EXPECT_GT(falling, 3);
}

TEST_F(StagePhoneTest, TheGroundSitsInTheUpperSixtyPercentAndEveryControlBelowIt) {
    for (const ScreenSize& s : kPhones) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        engine::setScreenSize(s.w, s.h);
        loadAndStart();
        w().step(60);
        const engine::CameraView view = engine::CameraView::of(camera()->getComponent<engine::Camera>(),
                                                               {static_cast<float>(s.w), static_cast<float>(s.h)});
        const float groundY = view.worldToScreen({p->transform().position().x, 0, 0}).y;
        EXPECT_LT(groundY / s.h, 0.6f);
        // The skill buttons show as if bought; the pause and auto-shoot buttons sit with the HUD.
        for (const char* skill : {"ButtonSprint", "ButtonBackJump", "ButtonEnergyBurst"}) obj(skill)->setActive(true);
        engine::UiSystem::ensure(w()).layout();
        int below = 0;
        for (engine::GameObject* c : obj("Controls")->transform().children()) {
            if (!c->activeInHierarchy() || !c->getComponent<engine::Button>()) continue;
            const std::string& name = c->name();
            if (name == "ButtonPause" || name == "ButtonAutoShoot") continue;
            const engine::RectF r = c->getComponent<engine::RectTransform>()->screenRect();
            EXPECT_GT(r.y, groundY) << name << " reaches up into the running lane";
            ++below;
        }
        EXPECT_EQ(below, 8);  // left, right, shoot, jump, the seam and the three skills
    }
}

TEST_F(StagePhoneTest, TheViewOfStage001StaysBetweenItsStartAndEndWalls) {
    engine::setScreenSize(2340, 1080);
    saved("GameSetting_ShowStoryDialog", 0);  // the opening dialog would hold the game still
    loadScene("Stage001");
    auto edges = [&] {
        const engine::CameraView view = engine::CameraView::of(camera()->getComponent<engine::Camera>(), {2340, 1080});
        return std::make_pair(view.screenToWorld({0, 540}).x, view.screenToWorld({2340, 540}).x);
    };
    for (int i = 0; i < 240; ++i) {
        w().step();
        ASSERT_GE(edges().first, -13.5f - 0.05f) << "frame " << i;
    }
    // At the goal, near the end wall.
    p->transform().setPosition({268, 0.7f, 0});
    w().step(60);
    EXPECT_LE(edges().second, 280 + 0.05f);
    EXPECT_GT(edges().second, 279);
}

TEST_F(StagePhoneTest, GoingToTheBackgroundPausesAndTheTimerStandsStill) {
    load();
    // During the start countdown there is nothing to pause yet.
    focusLost();
    EXPECT_EQ(w().time().timeScale, 1);
    EXPECT_FALSE(visible("PauseUI"));
    stepUntil([&] { return p->GameStart; });
    input({"down ButtonRight"});
    w().step(60);

    focusLost();
    EXPECT_EQ(w().time().timeScale, 0);
    EXPECT_TRUE(visible("PauseUI"));
    EXPECT_FALSE(visible("Controls"));
    EXPECT_FALSE(obj("ButtonRight")->getComponent<engine::Button>()->isPressed()) << "the held finger was let go";
    const std::string time = text("StageTimeText");
    const float x = p->transform().position().x;
    w().step(300);  // five seconds away
    EXPECT_EQ(text("StageTimeText"), time);
    EXPECT_FLOAT_EQ(p->transform().position().x, x);
    // Losing focus again while paused changes nothing; coming back finds the pause window.
    focusLost();
    EXPECT_TRUE(visible("PauseUI"));
    tap("ButtonResume");
    EXPECT_EQ(w().time().timeScale, 1);
    w().step(30);
    EXPECT_NE(text("StageTimeText"), time);

    // With the fail window open the game stays as it is: no pause window over it.
    load({"", area("Pond", "Water", 3)});
    stepUntil([&] { return p->GameStart; });
    input({"down ButtonRight"});
    stepUntil([&] { return visible("FailUI"); }, 240);
    ASSERT_TRUE(visible("FailUI"));
    focusLost();
    EXPECT_TRUE(visible("FailUI"));
    EXPECT_FALSE(visible("PauseUI"));
}

TEST_F(StagePhoneTest, JumpsShotsHitsKillsSplashesAndButtonsAreHeard) {
    loadAndStart({"", kChaser});
    ASSERT_EQ(plays("sfx_jump"), 0);
    tap("ButtonJump");
    EXPECT_EQ(plays("sfx_jump"), 1);
    stepUntil([&] { return p->grounded && p->JumpChance == p->JumpChanceMax; }, 120);
    w().step(5);
    tap("ButtonJump");
    EXPECT_EQ(plays("sfx_jump"), 2) << "each jump is heard";
    EXPECT_EQ(plays("sfx_button_click"), 0) << "the game controls make no interface tick";
    stepUntil([&] { return p->grounded; }, 120);

    // Holding shoot: every bullet sounds its shot, the chaser's hits and its death are heard.
    input({"down ButtonShoot"});
    stepUntil([&] { return p->KillMonsters == 1; }, 180);
    ASSERT_EQ(p->KillMonsters, 1);
    w().step(2);
    EXPECT_GE(plays("sfx_shot"), 5);
    EXPECT_GE(plays("sfx_hit"), 5);
    EXPECT_EQ(plays("sfx_enemy_death"), 1);
    input({"up ButtonShoot"});

    tap("ButtonPause");
    EXPECT_EQ(plays("sfx_button_click"), 1);
    tap("ButtonResume");
    EXPECT_EQ(plays("sfx_button_click"), 2);

    load({"", area("Pond", "Water", 3)});
    stepUntil([&] { return p->GameStart; });
    input({"down ButtonRight"});
    stepUntil([&] { return p->isDead; }, 240);
    w().step();
    EXPECT_EQ(plays("sfx_splash"), 1);
}

TEST_F(StagePhoneTest, TheFailWindowNamesWhatEndedTheRun) {
    struct Case {
        const char* cause;
        std::string course;
        int language;
        const char* title;
    };
    const std::string chaser = R"(, {"name": "Brute", "tag": "Enemy", "layer": "Trigger", "position": [3, 1], "components": [
        {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 2]}, {"type": "DamageValue", "AttackDamageValue": 500}]})";
    const Case cases[] = {
        {"water", area("Pond", "Water", 3), 0, "You fell in the water!"},
        {"spikes", area("Spikes", "Trap", 3), 0, "The spikes got you!"},
        {"a chaser", chaser, 0, "You were beaten!"},
        {"a chaser", chaser, 1, "被打倒了！"},
        {"spikes", area("Spikes", "Trap", 3), 1, "被尖刺刺中了！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cause) + " language " + std::to_string(c.language));
        saved("GameSetting_Language", c.language);
        loadAndStart({"", c.course});
        input({"down ButtonRight"});
        stepUntil([&] { return visible("FailUI"); }, 240);
        ASSERT_TRUE(visible("FailUI"));
        EXPECT_EQ(text("FailUI", "Panel/Title"), c.title);
    }
    // Two deaths in one run: the window names each in turn.
    saved("GameSetting_Language", 0);
    loadAndStart({"", area("Pond", "Water", -2) + R"(, {"name": "CheckPoint", "template": "CheckPoint", "position": [1, 0]})" +
                          area("Spikes", "Trap", 3)});
    input({"down ButtonRight"});
    stepUntil([&] { return visible("FailUI"); }, 240);
    ASSERT_TRUE(visible("FailUI"));
    EXPECT_EQ(text("FailUI", "Panel/Title"), "The spikes got you!");
    input({"up ButtonRight"});
    tap("ButtonContinue");
    ASSERT_FALSE(visible("FailUI"));
    input({"down ButtonLeft"});
    stepUntil([&] { return visible("FailUI"); }, 240);
    ASSERT_TRUE(visible("FailUI"));
    EXPECT_EQ(text("FailUI", "Panel/Title"), "You fell in the water!");
}

TEST_F(StagePhoneTest, OneThumbRollsFromShootOntoTheSeamToJumpAndTheGunNeverStops) {
    loadAndStart();
    w().step(2);
    auto centre = [&](const char* name) {
        const engine::RectF r = obj(name)->getComponent<engine::RectTransform>()->screenRect();
        return engine::Vec2{r.x + r.w / 2, r.y + r.h / 2};
    };
    auto finger = [&](engine::PlatformEvent::Kind k, int id, const char* on) {
        engine::PlatformEventQueue::global().push({k, id, centre(on), ""});
    };
    using K = engine::PlatformEvent::Kind;
    finger(K::PointerDown, 1, "ButtonRight");
    finger(K::PointerDown, 2, "ButtonShoot");
    w().step();
    EXPECT_TRUE(p->isShooting);
    EXPECT_EQ(engine::UiSystem::ensure(w()).pointersDown(), 2u);
    const float startY = p->transform().position().y;

    // The right thumb rolls onto the seam: a jump, and the gun keeps firing.
    finger(K::PointerMove, 2, "ButtonShootJump");
    w().step();
    EXPECT_EQ(p->JumpChance, 0);
    EXPECT_TRUE(p->isShooting);
    float highest = startY;
    for (int i = 0; i < 10; ++i) {
        w().step();
        EXPECT_TRUE(p->isShooting) << "frame " << i << " on the seam";
        highest = std::max(highest, p->transform().position().y);
    }
    // ... and back onto shoot, still firing; two fingers all along.
    finger(K::PointerMove, 2, "ButtonShoot");
    for (int i = 0; i < 10; ++i) {
        w().step();
        EXPECT_TRUE(p->isShooting) << "frame " << i << " back on shoot";
        highest = std::max(highest, p->transform().position().y);
    }
    EXPECT_GT(highest, startY + 1.5f);
    EXPECT_EQ(engine::UiSystem::ensure(w()).pointersDown(), 2u);
    EXPECT_GT(p->transform().position().x, 1.0f) << "the left thumb kept running";
    finger(K::PointerUp, 2, "ButtonShoot");
    w().step();
    EXPECT_FALSE(p->isShooting);
}
