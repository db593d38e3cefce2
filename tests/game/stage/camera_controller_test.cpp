/*
 * Steps a small world at 60 frames a second and checks how the camera controller follows a target,
 * shakes and zooms. The load() helper builds the scene and refreshes the cam and view pointers;
 * tests then read the position through pos(), the shake through cam and the zoom through view.
 * Requests go in as calls or public flags between steps, and their effect shows in the steps that
 * follow. Where follow motion would blur a result, the camera is first given time to settle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "game/stage/camera_controller.hpp"
#include "game/stage/camera_shake_by_trap.hpp"
#include "support/fixture.hpp"

namespace {

// A camera following a still target at (4, 2), and a trap that can shake it.
std::string scene(const std::string& cameraFields) {
    // The extra fields land right after the RoomBackFOV value, so a non-empty argument has to
    // begin with a comma.
    return R"({"objects": [
      {"name": "Target", "position": [4, 2]},
      {"name": "Main Camera", "position": [0, 0, -10], "components": [
        {"type": "Camera", "fieldOfView": 62},
        {"type": "CameraController", "Player": "Target", "RoomOutFOV": 80, "RoomBackFOV": 62)" +
           cameraFields + R"(}]},
      {"name": "Trap", "components": [{"type": "CameraShakeByTrap"}]}]})";
}

class CameraTest : public ::testing::Test {
protected:
    void load(const std::string& fields = "") {
        engine::clearFaultMemory();
        w.load(scene(fields));
        // Both pointers belong to the scene just loaded. A test that loads twice, as the offset
        // rows do, must go through here again to get fresh ones.
        cam = w.find("Main Camera")->getComponent<game::CameraController>();
        view = w.find("Main Camera")->getComponent<engine::Camera>();
    }
    engine::Vec3 pos() { return cam->transform().position(); }
    testing_support::TestWorld w;
    game::CameraController* cam = nullptr;
    engine::Camera* view = nullptr;
};

TEST_F(CameraTest, AShakeLastsFortyEightFramesAndARepeatStartsOver) {
    load();
    w.step(120);  // settle on the target
    cam->CameraShake();
    int frames = 0;
    float biggest = 0;
    // Follow speed 10 times a frame of 1/60 s: a step closes one sixth of the remaining gap.
    const float t = 10.0f / 60.0f;
    while (cam->isShaking() && frames < 200) {
        // Each frame's jitter is measured from where the follow step alone would have put it.
        engine::Vec3 before = pos();
        // Read before the step, because the step itself shrinks shake and a later reading would
        // give too tight a bound.
        float amplitude = cam->shake;
        w.step();
        ++frames;
        float jitterX = pos().x - (before.x + (4 - before.x) * t);
        float jitterY = pos().y - (before.y + (2 - before.y) * t);
        EXPECT_LE(std::fabs(jitterX), amplitude + 1e-4f);
        EXPECT_LE(std::fabs(jitterY), amplitude + 1e-4f);
        biggest = std::max(biggest, std::fabs(jitterX));
    }
    // The amplitude starts at 0.5, is divided by 1.05 a frame and ends under 0.05: ln(10) /
    // ln(1.05) = 47.2, so 48 frames.
    EXPECT_EQ(frames, 48);
    EXPECT_FLOAT_EQ(cam->shake, 0);
    EXPECT_GT(biggest, 0.05f);
    // Over: the camera eases back onto the target.
    w.step(120);
    EXPECT_NEAR(pos().x, 4, 1e-3);

    cam->CameraShake();
    w.step(20);
    cam->CameraShake();
    EXPECT_FLOAT_EQ(cam->shake, 0.5f);
    int again = 0;
    while (cam->isShaking() && again < 200) {
        w.step();
        ++again;
    }
    EXPECT_EQ(again, 48);
}

TEST_F(CameraTest, TheDesignersShakeAtCreationIsTheAmplitudeOfEveryShake) {
    load(R"(, "shake": 1.0)");
    cam->CameraShake();
    w.step();
    EXPECT_NEAR(cam->shake, 1.0f / 1.05f, 1e-5);
    // Starts at 1 for the step already taken above. From 1.0 down to 0.05 the count is ln(20) /
    // ln(1.05) = 61.4, rounded up to 62.
    int frames = 1;
    while (cam->isShaking() && frames < 200) {
        w.step();
        ++frames;
    }
    cam->CameraShake();
    EXPECT_FLOAT_EQ(cam->shake, 1.0f);
    EXPECT_EQ(frames, static_cast<int>(std::ceil(std::log(1.0 / 0.05) / std::log(1.05))));
}

TEST_F(CameraTest, ATrapShakesTheCameraThroughItsOwnOperation) {
    load();
    w.callOperation(*w.find("Trap"), "CameraShakeByTrap.CameraShake");
    EXPECT_TRUE(cam->isShaking());
    // The scene gives the trap no CameraObject, so the reference must have been found by the
    // component itself.
    EXPECT_EQ(w.find("Trap")->getComponent<game::CameraShakeByTrap>()->CameraObject.get(), w.find("Main Camera"));
}

TEST_F(CameraTest, FollowingConvergesOnTheTargetAtDepthMinusTenOrAboveItByTheOffset) {
    struct Row {
        float offset;
        float restY;
    };
    // At 60 frames a second with speed 10 the offset adds up to six times itself.
    for (Row r : {Row{0, 2}, Row{0.5f, 5}}) {
        SCOPED_TRACE(r.offset);
        load(", \"CameraPositionY\": " + std::to_string(r.offset));
        w.step(300);
        EXPECT_NEAR(pos().x, 4, 1e-3);
        EXPECT_NEAR(pos().y, r.restY, 1e-2);
        EXPECT_FLOAT_EQ(pos().z, -10);
    }
}

TEST_F(CameraTest, ALongFrameLandsExactlyOnTheTarget) {
    load(R"(, "CameraPositionY": 0.25)");
    // The follow factor is capped at 1, so the camera does not overshoot, and the offset is added
    // once: 2 + 0.25.
    w.runFrame(0.2f);  // 0.2 x 10 > 1
    EXPECT_FLOAT_EQ(pos().x, 4);
    EXPECT_FLOAT_EQ(pos().y, 2.25f);
}

TEST_F(CameraTest, TheRoomViewZoomsOutAndBack) {
    load();
    cam->isCameraRoomOut = true;
    int out = 0;
    while (cam->isCameraRoomOut && out < 300) {
        w.step();
        ++out;
    }
    EXPECT_FLOAT_EQ(view->fieldOfView, 80);
    EXPECT_GT(out, 10);
    EXPECT_LT(out, 60);

    cam->isCameraRoomBack = true;
    w.step(3);
    EXPECT_LT(view->fieldOfView, 80);
    EXPECT_GT(view->fieldOfView, 62);
    w.step(300);
    EXPECT_NEAR(view->fieldOfView, 62, 1e-3);
    EXPECT_TRUE(cam->isCameraRoomBack);  // stays set, changing nothing
}

TEST_F(CameraTest, ZoomingOneWayClearsTheOtherWay) {
    load();
    // 70 lies between the two room views, so either zoom would have somewhere to go.
    view->fieldOfView = 70;
    cam->isCameraRoomOut = true;
    cam->isCameraRoomBack = true;
    w.step();
    // The out zoom moves first and drops the back zoom.
    EXPECT_TRUE(cam->isCameraRoomOut);
    EXPECT_FALSE(cam->isCameraRoomBack);
    EXPECT_GT(view->fieldOfView, 70);

}

TEST_F(CameraTest, AlreadyWiderThanTheRoomSnapsToIt) {
    load();
    view->fieldOfView = 95;
    cam->isCameraRoomOut = true;
    w.step();
    EXPECT_FLOAT_EQ(view->fieldOfView, 80);
    EXPECT_FALSE(cam->isCameraRoomOut);
}

TEST_F(CameraTest, AMissingTargetIsReportedOnceAndTheCameraStays) {
    engine::LogCapture log;
    w.load(R"({"objects": [{"name": "Main Camera", "position": [1, 1, -10], "components": [{"type": "CameraController"}]}]})");
    auto* c = w.find("Main Camera")->getComponent<game::CameraController>();
    c->isCameraRoomOut = true;
    // Both faults persist through all ten steps, so a count of one proves that the report is not
    // repeated.
    w.step(10);
    EXPECT_EQ(c->transform().position(), (engine::Vec3{1, 1, -10}));
    EXPECT_EQ(log.countContaining("the target \"Player\" is missing"), 1);
    EXPECT_EQ(log.countContaining("no Camera on this object"), 1);
}

}  // namespace
