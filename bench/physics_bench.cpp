// The physics phase of a stage-sized world against a bare Box2D world with the same shapes and
// the same motion, in one run:
//  - a 400 x 40 tile map (floor, ceiling, pillars, platforms, water pits, traps),
//  - 60 kinematic enemies with trigger boxes patrolling the floor,
//  - 300 kinematic trigger bullets flying along at 20 units a second,
//  - one dynamic player (box and capsule, gravity scale 3.5) walking on the floor.
// Everything is moved through transforms, as the game moves it, between steps (not timed).
// The engine's figure is one whole physics step: sync, Box2D step, pose write-back, trigger
// pass, solid contacts and event delivery to components. The bare figures are b2World::Step
// alone and SetTransform of the moved bodies plus Step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/tile_merge.hpp"

namespace {

// Builds the same stage twice, once as an engine scene and once straight in Box2D, and times a
// fixed step of each. Both take their tiles from stageRows and their positions from Motion, which
// depends only on an index and a step number, so the two runs see the same movement. Each
// benchmark builds its stage, runs 100 untimed steps, then moves everything and steps once per
// iteration. Sizes and start positions are written separately in the scene text and in BareStage,
// so a change to one must be made in the other or the figures stop being comparable.
constexpr int kColumns = 400, kRows = 40;
constexpr int kEnemies = 60, kBullets = 300;
constexpr float kDt = 0.02f;
constexpr float kMapTop = 40;  // the map object's y: row r spans y from 39 - r to 40 - r

// Row 0 is the top of the map. Later writes replace earlier ones, so the pits must come after the
// floor they are cut into.
std::vector<std::string> stageRows() {
    std::vector<std::string> rows(kRows, std::string(kColumns, '.'));
    for (int c = 0; c < kColumns; ++c) {
        rows[0][c] = rows[1][c] = '#';
        // Row 30 spans y 9 to 10, which puts the walking surface at y = 10.
        for (int r = 30; r < kRows; ++r) rows[r][c] = '#';
        if (c % 50 >= 20 && c % 50 < 24) rows[30][c] = rows[31][c] = '~';   // water pits
        if (c % 37 >= 30 && c % 37 < 33) rows[29][c] = '^';                 // spikes
        if (c % 40 < 2) {
            for (int r = 22; r < 30; ++r) rows[r][c] = '#';                 // pillars
        }
        // Five columns out of every twelve, alternating in height: columns 4 to 8 lie on row 20,
        // columns 16 to 20 on row 24.
        if (c % 12 >= 4 && c % 12 < 9) rows[(c / 12) % 2 ? 24 : 20][c] = '#';  // platforms
    }
    // Adds three-wide blocks to row 20 at columns 0, 97, 194, 291 and 388, filling only cells that
    // are still empty.
    for (int c = 0; c < kColumns; ++c) rows[20][c] = rows[20][c] == '.' && c % 97 < 3 ? '#' : rows[20][c];
    return rows;
}

struct Motion {
    // A triangle wave that repeats every 150 steps. For enemy 0 at step 100, t is 4, past the turn
    // at 3, so x is 5 + (6 - 4) = 7 on the way back.
    static float enemyX(int i, int step) {
        float base = 5.0f + static_cast<float>(i) * 6.5f;
        float t = std::fmod(static_cast<float>(step) * kDt * 2.0f, 6.0f);  // 2 units/s over 3 units
        return base + (t < 3 ? t : 6 - t);
    }
    // The surface at 10 plus half the enemy's height of 1.5, so the box rests exactly on the
    // floor.
    static float enemyY() { return 10.75f; }
    // Moves 0.4 units a step and jumps back 30 units when the distance wraps, every 75 steps. The
    // i % 7 term staggers the wraps, so the bullets do not all jump in the same step.
    static float bulletX(int i, int step) {
        float base = 2.0f + static_cast<float>(i) * 1.3f;
        return base + std::fmod(static_cast<float>(step) * kDt * 20.0f + static_cast<float>(i % 7) * 4.0f, 30.0f);
    }
    // Uses the same i % 7 as the stagger in bulletX, so bullets at one height wrap together and
    // stay 9.1 units apart. The two lowest heights pass through the enemies' boxes, which span y
    // 10 to 11.5.
    static float bulletY(int i) {
        static const float heights[] = {10.3f, 11.0f, 12.0f, 13.5f, 15.5f, 17.0f, 19.5f};
        return heights[i % 7];
    }
    // Runs from x = 20 towards 380 at 0.2 units a step, then starts again after 1800 steps.
    static float playerX(int step) { return 20.0f + std::fmod(static_cast<float>(step) * kDt * 10.0f, 360.0f); }
};

// Counts what it is told, so delivery reaches real components.
class HitCounter : public engine::Component {
public:
    long hits = 0;
    void onTriggerEnter(engine::Collider2D&) override { ++hits; }
    void onTriggerStay(engine::Collider2D&) override { ++hits; }
    void onTriggerExit(engine::Collider2D&) override { ++hits; }
    void onCollisionEnter(engine::Collider2D&) override { ++hits; }
    void onCollisionExit(engine::Collider2D&) override { ++hits; }
};
// Registered during static initialisation, before main, so the name is known when the scene text
// that uses it is loaded.
const auto regCounter = engine::registerComponent<HitCounter>("BenchHitCounter");

// The map's y of 40 repeats kMapTop, which BareStage uses to place the same tiles.
std::string stageJson() {
    std::string s = R"({"objects": [{"name": "Map", "position": [0, 40], "components": [{"type": "TileMap", "rows": [)";
    auto rows = stageRows();
    // Rows hold only the characters . # ~ and ^, so they need no JSON escaping.
    for (std::size_t i = 0; i < rows.size(); ++i) s += (i ? ",\"" : "\"") + rows[i] + "\"";
    s += R"(], "palette": [{"char": "#", "tag": "Wall", "layer": "Ground"},
        {"char": "~", "tag": "Water", "layer": "Water", "isTrigger": true},
        {"char": "^", "tag": "Trap", "layer": "Ground", "isTrigger": true}]}]})";
    // The map is already in the list, so each further object can start with a comma.
    for (int i = 0; i < kEnemies; ++i) {
        s += R"(, {"name": "Enemy", "tag": "Enemy", "layer": "Enemy", "position": [)" + std::to_string(Motion::enemyX(i, 0)) +
             "," + std::to_string(Motion::enemyY()) +
             R"(], "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
             {"type": "BoxCollider2D", "size": [1, 1.5], "isTrigger": true}, {"type": "BenchHitCounter"}]})";
    }
    for (int i = 0; i < kBullets; ++i) {
        s += R"(, {"name": "Bullet", "tag": "Bullet", "layer": "PlayerBullet", "position": [)" +
             std::to_string(Motion::bulletX(i, 0)) + "," + std::to_string(Motion::bulletY(i)) +
             R"(], "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
             {"type": "BoxCollider2D", "size": [0.4, 0.2], "isTrigger": true}, {"type": "BenchHitCounter"}]})";
    }
    s += R"(, {"name": "Player_root", "tag": "Player", "layer": "Player", "position": [20, 11.2], "components": [
          {"type": "Rigidbody2D", "gravityScale": 3.5, "freezeRotation": true},
          {"type": "BoxCollider2D", "size": [0.8, 1.6], "friction": 0},
          {"type": "CapsuleCollider2D", "size": [0.8, 1.8], "friction": 0}, {"type": "BenchHitCounter"}]}]})";
    return s;
}

struct EngineStage {
    engine::World world;
    engine::PhysicsWorld* physics = nullptr;
    // Borrowed pointers: the world owns the objects, so these hold only while the objects exist.
    std::vector<engine::GameObject*> enemies, bullets;
    engine::GameObject* player = nullptr;
    int step = 0;

    EngineStage() {
        world.loadSceneText("bench.json", stageJson());
        physics = world.subsystem<engine::PhysicsWorld>();
        // Index i here is the i passed to Motion. The objects must come in scene order, or the
        // first move would make them swap places.
        for (const auto& o : world.objects()) {
            if (o->name() == "Enemy") enemies.push_back(o.get());
            if (o->name() == "Bullet") bullets.push_back(o.get());
        }
        player = world.find("Player_root");
    }
    // What the game's frame step would do between two physics steps.
    void move() {
        // Step 0 is where the scene text put everything, so the count goes up before the first
        // move.
        ++step;
        for (int i = 0; i < kEnemies; ++i) {
            enemies[static_cast<std::size_t>(i)]->transform().setPosition({Motion::enemyX(i, step), Motion::enemyY(), 0});
        }
        for (int i = 0; i < kBullets; ++i) {
            bullets[static_cast<std::size_t>(i)]->transform().setPosition({Motion::bulletX(i, step), Motion::bulletY(i), 0});
        }
        // Only x is forced. Keeping y leaves the height to gravity and the contacts.
        engine::Vec3 p = player->transform().position();
        player->transform().setPosition({Motion::playerX(step), p.y, 0});
    }
};

void BM_EnginePhysicsPhase(benchmark::State& state) {
    EngineStage stage;
    // Two simulated seconds before timing, so first-step set-up and the first wave of new pairs
    // are not measured.
    for (int i = 0; i < 100; ++i) {
        stage.move();
        stage.physics->fixedStep(stage.world, kDt);
    }
    std::size_t pairs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stage.move();
        state.ResumeTiming();
        // Called directly rather than through runFrame, so one iteration is exactly one physics
        // step with no frame updates around it.
        stage.physics->fixedStep(stage.world, kDt);
        pairs += stage.physics->openPairCount();
    }
    long hooks = 0;
    for (const auto& o : stage.world.objects()) {
        if (auto* h = o->getComponent<HitCounter>()) hooks += h->hits;
    }
    // The hit counters also ran during the 100 warm-up steps, so those count here and the number
    // must follow that loop. Open pairs were summed only in the timed loop and are divided by the
    // iterations alone.
    const double steps = static_cast<double>(state.iterations()) + 100;
    state.counters["colliders"] = static_cast<double>(stage.physics->colliderCount());
    state.counters["open_pairs"] = static_cast<double>(pairs) / static_cast<double>(state.iterations());
    state.counters["hooks_per_step"] = static_cast<double>(hooks) / steps;
}
BENCHMARK(BM_EnginePhysicsPhase)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

struct BareStage {
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<b2Body*> enemies, bullets;
    b2Body* player = nullptr;
    int step = 0;

    BareStage() {
        // As the engine runs it: dynamic bodies never sleep (code moves them), kinematic ones may.
        auto rows = stageRows();
        // Row-major cells with -1 for empty. Kinds 0, 1 and 2 follow the order of the palette in
        // stageJson.
        std::vector<std::int16_t> cells(static_cast<std::size_t>(kColumns * kRows), -1);
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                cells[static_cast<std::size_t>(r * kColumns + c)] = ch == '#' ? 0 : ch == '~' ? 1 : ch == '^' ? 2 : -1;
            }
        }
        std::vector<engine::TileRect> rects;
        engine::mergeTiles(cells, kColumns, kRows, {true, true, true}, rects);
        for (const auto& r : rects) {
            b2BodyDef def;
            // Box2D places a body by its centre, and rows count down while y goes up. A rectangle
            // at column 0, row 30, 20 wide and 1 high is centred at (10, 9.5).
            def.position.Set(static_cast<float>(r.column) + 0.5f * static_cast<float>(r.width),
                             kMapTop - static_cast<float>(r.row) - 0.5f * static_cast<float>(r.height));
            b2Body* b = world.CreateBody(&def);
            b2PolygonShape box;
            // SetAsBox takes half extents, hence the 0.5 here and the halved sizes further down.
            box.SetAsBox(0.5f * static_cast<float>(r.width), 0.5f * static_cast<float>(r.height));
            b2FixtureDef fd;
            fd.shape = &box;
            fd.density = 1;  // as the engine's colliders
            // Water and spikes become sensors, which report overlaps but push nothing. Only kind 0
            // is solid.
            fd.isSensor = r.kind != 0;
            b->CreateFixture(&fd);
        }
        // Box2D makes contacts only where at least one body is dynamic, so these sensors pair with
        // the player but not with each other or the tiles.
        auto kinematic = [&](float x, float y, float hx, float hy) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            def.position.Set(x, y);
            b2Body* b = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(hx, hy);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.density = 1;
            fd.isSensor = true;
            // CreateFixture copies the shape, so the local box may go out of scope afterwards.
            b->CreateFixture(&fd);
            return b;
        };
        for (int i = 0; i < kEnemies; ++i) enemies.push_back(kinematic(Motion::enemyX(i, 0), Motion::enemyY(), 0.5f, 0.75f));
        for (int i = 0; i < kBullets; ++i) bullets.push_back(kinematic(Motion::bulletX(i, 0), Motion::bulletY(i), 0.2f, 0.1f));
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(20, 11.2f);
        def.gravityScale = 3.5f;
        def.fixedRotation = true;
        def.allowSleep = false;
        player = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.4f, 0.8f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.friction = 0;
        fd.density = 1;
        player->CreateFixture(&fd);
        // The 0.8 x 1.8 capsule as three fixtures: a box 1 unit high and a circle of radius 0.4 at
        // each end, giving a half height of 0.5 + 0.4 = 0.9. The reused fd carries friction and
        // density over to each of them.
        b2PolygonShape middle;
        middle.SetAsBox(0.4f, 0.5f);
        fd.shape = &middle;
        player->CreateFixture(&fd);
        for (float y : {-0.5f, 0.5f}) {
            b2CircleShape end;
            end.m_p.Set(0, y);
            end.m_radius = 0.4f;
            fd.shape = &end;
            player->CreateFixture(&fd);
        }
    }
    // The counterpart of EngineStage::move. SetTransform leaves velocity alone, so the player
    // keeps its fall speed as well as its y.
    void place() {
        ++step;
        for (int i = 0; i < kEnemies; ++i) {
            enemies[static_cast<std::size_t>(i)]->SetTransform({Motion::enemyX(i, step), Motion::enemyY()}, 0);
        }
        for (int i = 0; i < kBullets; ++i) {
            bullets[static_cast<std::size_t>(i)]->SetTransform({Motion::bulletX(i, step), Motion::bulletY(i)}, 0);
        }
        player->SetTransform({Motion::playerX(step), player->GetPosition().y}, 0);
    }
};

void BM_BareBox2dStep(benchmark::State& state) {
    BareStage stage;
    for (int i = 0; i < 100; ++i) {
        stage.place();
        // The 8 and 3 are Box2D's velocity and position iterations. All the bare steps must use
        // the same pair for their figures to compare.
        stage.world.Step(kDt, 8, 3);
    }
    for (auto _ : state) {
        state.PauseTiming();
        stage.place();
        state.ResumeTiming();
        stage.world.Step(kDt, 8, 3);
    }
}
BENCHMARK(BM_BareBox2dStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Placing is timed here because the engine's step also has to carry moved transforms into its
// bodies, which makes this the closer comparison. The gap to BM_BareBox2dStep is roughly the cost
// of the SetTransform calls.
void BM_BareBox2dPlaceAndStep(benchmark::State& state) {
    BareStage stage;
    for (int i = 0; i < 100; ++i) {
        stage.place();
        stage.world.Step(kDt, 8, 3);
    }
    for (auto _ : state) {
        stage.place();
        stage.world.Step(kDt, 8, 3);
    }
}
BENCHMARK(BM_BareBox2dPlaceAndStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
