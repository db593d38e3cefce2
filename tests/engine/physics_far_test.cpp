// Bodies far from the camera rest, so does what falls out of the level, and `check` finds
// tile rows longer than a map holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/physics/tile_map.hpp"
#include "engine/platform/screen.hpp"
#include "support/fixture.hpp"

using engine::Rigidbody2D;
using testing_support::TestWorld;

namespace {

// Counts its frame steps, so a test sees whether its object's scripts run.
struct StepCounter : engine::Component {
    int updates = 0, fixedUpdates = 0;
    void update() override { ++updates; }
    void fixedUpdate() override { ++fixedUpdates; }
};
const auto reg = engine::registerComponent<StepCounter>("TestStepCounter");

// A floor from x -10 to 190 with its top at y 0, the camera over x 0 (about 21 x 12 units
// visible at 1280 x 720). Falling boxes marked to rest when far at x 2 (near) and 60 (far,
// beyond 1.5 screens).
std::string scene(const std::string& extra) {
    return R"({"objects": [
  {"name": "Main Camera", "position": [0, 2, -10], "components": [{"type": "Camera"}]},
  {"name": "Floor", "position": [-10, 0], "components": [{"type": "TileMap",
    "rows": [")" + std::string(200, '#') + R"("], "palette": [{"char": "#", "tag": "Wall", "layer": "Ground"}]}]},
  {"name": "Near", "position": [2, 5], "components": [
    {"type": "Rigidbody2D", "restWhenFar": true, "freezeRotation": true}, {"type": "BoxCollider2D"}, {"type": "TestStepCounter"}]},
  {"name": "Far", "position": [60, 5], "components": [
    {"type": "Rigidbody2D", "restWhenFar": true, "freezeRotation": true}, {"type": "BoxCollider2D"}, {"type": "TestStepCounter"}]})" +
           extra + "]}";
}

float heightOf(TestWorld& w, const char* name) { return w.find(name)->transform().position().y; }
StepCounter& counter(TestWorld& w, const char* name) { return *w.find(name)->getComponent<StepCounter>(); }

struct ScreenSize {
    ScreenSize() { engine::setScreenSize(1280, 720); }
};

}  // namespace

TEST(PhysicsFar, FarBodiesRestUntilTheCameraComesNearThenGoOnAsBefore) {
    ScreenSize screen;
    TestWorld w;
    w.load(scene(R"(, {"name": "Boulder", "position": [70, 5], "components": [
    {"type": "Rigidbody2D", "freezeRotation": true}, {"type": "BoxCollider2D"}]})"));
    w.stepSeconds(0.2f);  // a few steps before the first look at distances
    Rigidbody2D* far = w.find("Far")->getComponent<Rigidbody2D>();
    ASSERT_TRUE(far->resting());
    EXPECT_TRUE(w.find("Far")->resting());
    EXPECT_FALSE(w.find("Near")->getComponent<Rigidbody2D>()->resting());
    const float farHeight = heightOf(w, "Far");
    const int farUpdates = counter(w, "Far").updates, farFixed = counter(w, "Far").fixedUpdates;
    const int nearUpdates = counter(w, "Near").updates;
    w.stepSeconds(1.5f);
    EXPECT_NEAR(heightOf(w, "Near"), 0.5f, 0.02f) << "the near box fell and rests on the floor";
    EXPECT_NEAR(heightOf(w, "Boulder"), 0.5f, 0.02f) << "one not marked to rest falls anyway";
    EXPECT_EQ(heightOf(w, "Far"), farHeight) << "the far one waits in the air";
    EXPECT_EQ(counter(w, "Far").updates, farUpdates) << "and its scripts wait with it";
    EXPECT_EQ(counter(w, "Far").fixedUpdates, farFixed);
    EXPECT_GT(counter(w, "Near").updates, nearUpdates + 80);

    // The camera comes within a screen and a half: it wakes and falls as the near one did.
    w.find("Main Camera")->transform().setPosition({40, 2, -10});
    w.stepSeconds(0.2f);
    EXPECT_FALSE(far->resting());
    EXPECT_FALSE(w.find("Far")->resting());
    EXPECT_GT(counter(w, "Far").updates, farUpdates);
    w.stepSeconds(1.5f);
    EXPECT_NEAR(heightOf(w, "Far"), 0.5f, 0.02f);

    // And back to sleep when the camera leaves again, on the floor where it landed.
    w.find("Main Camera")->transform().setPosition({-20, 2, -10});
    w.stepSeconds(0.2f);
    EXPECT_TRUE(far->resting());
    EXPECT_NEAR(heightOf(w, "Far"), 0.5f, 0.02f);
}

TEST(PhysicsFar, WhatFallsOutOfTheLevelRestsUnderTheKillPlaneUntilPutBack) {
    ScreenSize screen;
    // Two boxes fall through a gap in the floor in the same frames; a third stands on the floor.
    // The map's bottom is at y -1, so the kill plane lies at -21: far below the camera, where
    // falling bodies do not rest for being far.
    TestWorld w;
    w.load(R"({"objects": [
  {"name": "Main Camera", "position": [0, 2, -10], "components": [{"type": "Camera"}]},
  {"name": "Floor", "position": [-10, 0], "components": [{"type": "TileMap",
    "rows": ["##########    ##########"], "palette": [{"char": "#", "tag": "Wall", "layer": "Ground"}]}]},
  {"name": "A", "position": [1, 3], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.8, 0.8]},
    {"type": "TestStepCounter"}]},
  {"name": "B", "position": [2.5, 3], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.8, 0.8]}]},
  {"name": "Stands", "position": [-5, 3], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]}]})");
    float plane = 0;
    ASSERT_TRUE(w.subsystem<engine::PhysicsWorld>()->killPlane(w, plane));
    EXPECT_FLOAT_EQ(plane, -1.0f - engine::PhysicsWorld::kKillDepth);
    Rigidbody2D* a = w.find("A")->getComponent<Rigidbody2D>();
    Rigidbody2D* b = w.find("B")->getComponent<Rigidbody2D>();
    w.stepSeconds(1.0f);
    EXPECT_FALSE(a->resting()) << "still falling above the plane, though far below the camera";
    EXPECT_LT(heightOf(w, "A"), -1.0f);
    w.stepSeconds(2.0f);
    ASSERT_TRUE(a->resting());
    ASSERT_TRUE(b->resting());
    EXPECT_LT(heightOf(w, "A"), plane);
    EXPECT_GT(heightOf(w, "A"), plane - 5) << "it stopped soon after crossing the plane";
    const float restingAt = heightOf(w, "B");
    const int updates = counter(w, "A").updates;
    w.stepSeconds(1.0f);
    EXPECT_EQ(heightOf(w, "B"), restingAt);
    EXPECT_EQ(counter(w, "A").updates, updates) << "nothing of it runs down there";
    EXPECT_FALSE(w.find("Stands")->getComponent<Rigidbody2D>()->resting());
    EXPECT_NEAR(heightOf(w, "Stands"), 0.5f, 0.02f);
    // Put back on the floor (a respawn would): it wakes, and falls through the gap once more.
    w.find("A")->transform().setPosition({-4, 3, 0});
    w.stepSeconds(1.5f);
    EXPECT_FALSE(a->resting());
    EXPECT_GT(counter(w, "A").updates, updates);
    EXPECT_NEAR(heightOf(w, "A"), 0.4f, 0.02f) << "landed on the floor";
    w.find("A")->transform().setPosition({1.5f, 3, 0});
    w.stepSeconds(3.0f);
    EXPECT_TRUE(a->resting());
}

TEST(PhysicsFar, WithoutATileMapThereIsNoKillPlane) {
    ScreenSize screen;
    TestWorld w;
    w.load(R"({"objects": [
  {"name": "Main Camera", "position": [0, 2, -10], "components": [{"type": "Camera"}]},
  {"name": "A", "position": [1, 3], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]}]})");
    float plane = 0;
    EXPECT_FALSE(w.subsystem<engine::PhysicsWorld>()->killPlane(w, plane));
    w.stepSeconds(3.0f);
    ASSERT_NE(w.find("A"), nullptr);
}

TEST(PhysicsFar, CheckReportsTileRowsBeyondWhatAMapHolds) {
    struct Case {
        int columns, rows;
        const char* expected;  // "" = no problem
    };
    const Case cases[] = {
        {engine::TileMap::kMaxColumns, 2, ""},
        {engine::TileMap::kMaxColumns + 1, 2, "TileMap row 1 is 4097 tiles long; only the first 4096 are used"},
        {10, engine::TileMap::kMaxRows, ""},
        {10, engine::TileMap::kMaxRows + 1, "TileMap has 1025 rows; only the first 1024 are used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
        std::string rows;
        for (int r = 0; r < c.rows; ++r) {
            // The last row is the long one; multi-byte characters count as one tile each.
            const int n = r == c.rows - 1 ? c.columns : 10;
            std::string row;
            for (int i = 0; i < n; ++i) row += i % 2 ? "#" : "\xC3\xA9";  // '#' and e-acute
            rows += (r ? ", \"" : "\"") + row + "\"";
        }
        engine::TemplateCache cache;
        engine::BuiltHierarchy b = engine::buildScene(
            "scenes/Long.json", R"({"objects": [{"name": "Level", "components": [{"type": "TileMap", "rows": [)" + rows +
                                    R"(], "palette": [{"char": "#", "layer": "Ground"}]}]}]})",
            cache);
        ASSERT_TRUE(b.ok()) << b.errorText();
        std::vector<std::string> problems;
        engine::runSceneChecks("scenes/Long.json", b, problems);
        if (*c.expected == '\0') {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
            EXPECT_EQ(problems[0].rfind("scenes/Long.json: ", 0), 0u) << "names the file and the object";
        }
    }
}

// Level pieces far from the camera are not looked at each step, yet one that code brings near
// (moving it, its map or root, or putting it under another root whose old one goes away in
// the same frame) is solid there in the next step; moved away again, it is gone from there.
TEST(PhysicsFar, LevelPiecesThatCodeMovesAreSolidWhereTheyGoAtOnce) {
    ScreenSize screen;
    enum class How { Itself, ItsMap, NewRootOldOneGoes };
    struct Case {
        const char* name;
        How how;
        float landsAt;  // the falling box's height on the piece
    };
    const Case cases[] = {
        {"the piece itself", How::Itself, 2.75f},
        {"the tile map it was cut from", How::ItsMap, 3.5f},
        {"under another root, the old one destroyed", How::NewRootOldOneGoes, 2.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        // The ledge (top at y 2.25) and the shelf map (top at 3) start 100 units away; the box
        // falls past them from y 6.
        w.load(R"({"objects": [
  {"name": "Main Camera", "position": [0, 2, -10], "components": [{"type": "Camera"}]},
  {"name": "Floor", "position": [-10, 0], "components": [{"type": "TileMap",
    "rows": [")" + std::string(200, '#') + R"("], "palette": [{"char": "#", "tag": "Wall", "layer": "Ground"}]}]},
  {"name": "Pieces", "position": [100, 0], "children": [
    {"name": "Ledge", "position": [0, 2], "components": [{"type": "BoxCollider2D", "size": [4, 0.5]}]}]},
  {"name": "Other", "position": [0, 0]},
  {"name": "Shelf", "position": [100, 3], "components": [{"type": "TileMap",
    "rows": ["####"], "palette": [{"char": "#", "tag": "Wall", "layer": "Ground"}]}]},
  {"name": "Box", "position": [2, 6], "components": [{"type": "Rigidbody2D", "freezeRotation": true},
    {"type": "BoxCollider2D"}]}]})");
        engine::GameObject* ledge = w.find("Ledge");
        engine::GameObject* shelf = w.find("Shelf");
        ASSERT_NE(ledge, nullptr);
        ASSERT_NE(shelf, nullptr);
        w.stepSeconds(0.2f);  // far pieces are at rest by now
        switch (c.how) {
            case How::Itself: ledge->transform().setPosition({2, 2, 0}); break;
            case How::ItsMap: shelf->transform().setPosition({0, 3, 0}); break;
            case How::NewRootOldOneGoes:
                ledge->transform().setParent(w.find("Other"));
                ledge->transform().setPosition({2, 2, 0});
                w.destroy(w.find("Pieces"));
                break;
        }
        w.stepSeconds(1.5f);
        EXPECT_NEAR(heightOf(w, "Box"), c.landsAt, 0.02f) << "it landed on the piece where it went";
        // Away again: the box falls on to the floor.
        (c.how == How::ItsMap ? shelf : ledge)->transform().setPosition({150, 3, 0});
        w.stepSeconds(1.5f);
        EXPECT_NEAR(heightOf(w, "Box"), 0.5f, 0.02f) << "the piece left its place at once";
    }
}

// A scene loaded after others (a stage reached through the menus and earlier stages) starts its
// physics as a new world would: its far bodies go to rest at the same step and stand at the same
// height, whatever the scenes before stepped.
TEST(PhysicsFar, ASceneLoadedAfterOthersRestsItsFarBodiesAsInANewWorld) {
    ScreenSize screen;
    TestWorld fresh;
    fresh.load(scene(""));
    fresh.step(20);
    const float farHeight = heightOf(fresh, "Far"), nearHeight = heightOf(fresh, "Near");
    const std::uint32_t steps = fresh.subsystem<engine::PhysicsWorld>()->stepCount();
    ASSERT_TRUE(fresh.find("Far")->getComponent<Rigidbody2D>()->resting());

    TestWorld w;
    w.load(scene(R"(, {"name": "Boulder", "position": [70, 5], "components": [
    {"type": "Rigidbody2D", "freezeRotation": true}, {"type": "BoxCollider2D"}]})"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        w.step(7 + round);  // steps that are not a multiple of the rest check's period
        w.load(scene(""));
        w.step(20);
        EXPECT_EQ(w.subsystem<engine::PhysicsWorld>()->stepCount(), steps);
        EXPECT_EQ(heightOf(w, "Far"), farHeight);
        EXPECT_EQ(heightOf(w, "Near"), nearHeight);
        EXPECT_TRUE(w.find("Far")->getComponent<Rigidbody2D>()->resting());
    }
}
