#pragma once
// What the bot reads of a stage, as a player sees it: the player's state, the goal (or the
// boss when there is no goal), the tile map as a grid of solid and open cells with the walking
// distance of every open cell to the goal, enemies, bosses and enemy shots of every kind (found
// by their component's type name and tags, so kinds added later are seen too) and the hazards.
// Everything that moves (platforms, shots, telegraphed attacks) the search meets through the
// simulation itself; this view gives it the direction to go and names what hurt the player.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class World;
class GameObject;
}  // namespace engine
namespace game {
class PlayerController;
}

namespace stage_bot {

game::PlayerController* findPlayer(engine::World& world);

struct Foe {
    const engine::GameObject* object;
    std::string kind;  // component type, "EnemyBullet" for a shot
    engine::Vec2 position;
    float hp;          // 0 for shots
    bool boss;
};

class WorldView {
public:
    // Reads the tile maps and the goal of the loaded stage.
    void build(engine::World& world);
    // Walking distance in tiles from a world point to the goal (large when cut off).
    float distanceToGoal(engine::Vec2 p) const;
    bool hasGoal() const { return hasGoal_; }
    bool bossStage() const { return bossStage_; }
    engine::Vec2 goal() const { return goal_; }

    // Enemies, bosses and enemy shots alive now.
    static void foes(engine::World& world, std::vector<Foe>& out);
    // Sum of the HP of every boss alive now.
    static float bossHP(engine::World& world);
    // What is at and around a point: the nearest foe within reach, a hazard tile or object.
    std::string describeAround(engine::World& world, engine::Vec2 p) const;

    // Nothing to decide for a while: on tile ground, no foe or shot within reach, and the way
    // ahead (in `dir`, +1 right, -1 left) flat: ground under it, no wall, no hazard.
    bool calm(engine::World& world, engine::Vec2 feet, int dir) const;

private:
    bool solidAt(engine::Vec2 p) const;
    int cellIndex(int c, int r) const { return r * cols_ + c; }
    bool cellOf(engine::Vec2 p, int& c, int& r) const;
    std::string tileTagAt(engine::Vec2 p) const;

    bool hasGoal_ = false, bossStage_ = false;
    engine::Vec2 goal_{0, 0};
    // Grid over every tile map: x0 is the world x of column 0, y0 the world y of the top of row 0.
    float x0_ = 0, y0_ = 0;
    int cols_ = 0, rows_ = 0;
    std::vector<unsigned char> solid_;
    std::vector<std::string> tags_;  // tag of a hazard cell ("Trap", "Water"), else ""
    std::vector<int> dist_;          // -1 = not reachable from the goal
};

}  // namespace stage_bot
