#pragma once
// One stage run in this process, driven by macro actions the way a player's fingers would drive
// it: every press goes through the input system as an input-script line naming an on-screen
// button, and every line is kept, so the run's route replays frame for frame in burstrunner.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input_script.hpp"
#include "world_view.hpp"

namespace engine {
class InputSystem;
}

namespace stage_bot {

// Buttons a macro holds.
enum Hold : std::uint8_t { kRight = 1, kLeft = 2, kShoot = 4 };
// A skill button a macro taps at `tapAt`.
enum Tap : std::uint8_t { kNoTap = 0, kSprint, kBackJump, kBurst };

struct Macro {
    std::uint8_t hold = kShoot;
    std::int8_t jumpAt = -1;  // frame of the macro at which the jump button is tapped, -1 none
    std::int8_t jump2At = -1; // a second tap (the double jump)
    std::uint8_t tap = kNoTap;
    std::int8_t tapAt = -1;
    std::uint16_t frames = 8;
    bool extend = true;       // run on while nothing is near (see WorldView::calm)
};

// The state a search step looks at.
struct Report {
    std::int64_t frame = 0;
    float x = 0, y = 0, vy = 0;
    float hp = 0, maxHP = 0;
    float hpLost = 0;        // all damage taken on this run, deaths' included
    float distance = 0;      // walking distance to the goal, tiles
    float bossHP = 0;
    float wounds = 0;        // enemies alive, each counted by the share of its HP shot away
    float passed = 0;        // enemies alive behind the player, by HP left and how far behind
    float speed = 10;
    float stageTime = 0, clearTime = 0, score = 0;
    std::int32_t deaths = 0, kills = 0, monsters = 0, errors = 0, jumpChance = 0;
    std::uint8_t skills = 0;  // skill buttons on screen: 1 sprint, 2 back jump, 4 energy burst
    std::int32_t clear = 0, dead = 0, grounded = 0, started = 0, bossStage = 0, saved = 0;
    std::int64_t clearFrame = 0, firstBossHitFrame = 0, firstDeathFrame = 0;
    float firstDeathX = 0, firstDeathY = 0;
    char rank[4] = {0};
    char met[160] = {0};       // what last hurt the player
    char firstError[200] = {0};
};

struct SimOptions {
    std::string scene;
    std::string saveState;  // path of the save state, "" none
    std::string saveDir;
    std::uint64_t seed = 1;
};

class Sim {
public:
    // Loads the stage as burstrunner --headless would.
    bool load(const SimOptions& o, std::string& error);
    // Loads it and runs until the controls appear.
    bool start(const SimOptions& o, std::string& error);
    // Replays script lines (a route) frame by frame through its end, then `extra` frames.
    void replay(const engine::InputScript& script, std::int64_t extra);
    void advance(const Macro& m);
    // Runs idle frames (after a clear: until the records are saved).
    void idle(int frames);
    Report report();
    bool writeRoute(const std::string& path, const std::string& header, const std::vector<std::string>& notes) const;
    engine::World& world() { return *world_; }
    const WorldView& view() const { return view_; }

private:
    void frame(std::vector<engine::InputScriptLine>& lines);
    void line(std::vector<engine::InputScriptLine>& lines, engine::InputEvent::Kind k, const char* object);
    void setHolds(std::vector<engine::InputScriptLine>& lines, std::uint8_t hold);
    void observe();

    std::unique_ptr<engine::World> world_;
    engine::InputSystem* input_ = nullptr;
    WorldView view_;
    std::vector<engine::InputScriptLine> route_;
    std::uint8_t held_ = 0;
    std::int64_t failSeenAt_ = -1;
    Report stats_;
    float lastHP_ = -1;
    bool lastDead_ = false;
    float bossStart_ = -1;
    std::unordered_map<const engine::GameObject*, float> fullHP_;  // the most HP each enemy was seen with
    std::string scene_;
};

// Counts error lines logged while the bot runs (a replay must log none).
void installLogCounter();
int loggedErrors();
const std::string& firstLoggedError();

}  // namespace stage_bot
