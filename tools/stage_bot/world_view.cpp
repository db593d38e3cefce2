/*
 * Turns the loaded stage into a grid of one-unit cells and answers questions about it. build() has
 * to come first: it sizes the grid from the tiles, marks solid and hazard cells, picks a goal and
 * floods walking distances outward from it. distanceToGoal(), calm() and describeAround() then
 * read that stored grid, the last two together with the live objects of the world passed in.
 * foes() and bossHP() keep no state and scan the world on each call, so they work without build(),
 * which itself uses foes() to look for a boss.
 */
#include "world_view.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>

#include "engine/core/component_type.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/tile_map.hpp"
#include "game/player/player_controller.hpp"

namespace stage_bot {
namespace {

// With a start position of 0, rfind can match only at index 0, so the rest of the string is not
// searched.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Enemy and boss components are told apart by their type names, so kinds added later count.
bool isEnemyType(const std::string& t) {
    // EnemyBullet types are left out because foes() picks shots by object tag instead. SummonEnemy
    // needs its own test, as it does not begin with "Enemy"; the Effect and Check exclusions do
    // not apply to it.
    return (startsWith(t, "Enemy") && !startsWith(t, "EnemyBullet") && t.find("Effect") == std::string::npos &&
            t.find("Check") == std::string::npos) ||
           startsWith(t, "SummonEnemy");
}
bool isBossType(const std::string& t) {
    return startsWith(t, "Boss") && t.find("Discover") == std::string::npos && t.find("BGM") == std::string::npos &&
           t.find("Area") == std::string::npos;
}

// Reads HP through the component's reflected fields, so no enemy class has to be known here. On
// false, hp is left as it was.
bool readHP(const engine::Component& c, float& hp) {
    const engine::FieldInfo* f = c.type().field("HP");
    // The type name guards the cast below: a field of another type read as float would give a
    // meaningless number.
    if (!f || std::string(f->ops->typeName) != "float") return false;
    hp = *static_cast<const float*>(f->get(&c));
    return true;
}

}  // namespace

game::PlayerController* findPlayer(engine::World& world) {
    engine::GameObject* go = world.find("Player_root");
    return go ? go->getComponent<game::PlayerController>() : nullptr;
}

void WorldView::build(engine::World& world) {
    // The bounds start inside out so that the first tile replaces all four.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    std::vector<const engine::TileMap*> maps;
    for (const auto& o : world.objects()) {
        if (o->isDestroyed()) continue;
        if (const auto* m = o->getComponent<engine::TileMap>()) {
            maps.push_back(m);
            m->forEachTile([&](const engine::TileMap::Tile& t) {
                minX = std::min(minX, t.center.x - 0.5f);
                maxX = std::max(maxX, t.center.x + 0.5f);
                minY = std::min(minY, t.center.y - 0.5f);
                maxY = std::max(maxY, t.center.y + 0.5f);
            });
        }
    }
    // Without a tile map a fixed area stands in; with the 8 added below it gives 100 columns and
    // 28 rows.
    if (maps.empty()) minX = -50, maxX = 50, minY = -10, maxY = 10;
    // Room above the top tiles for jumps.
    maxY += 8;
    // Row 0 is the top and rows count downwards, against world y. Tiles spanning x -3..5 and y
    // 0..4 give x0_ = -3, y0_ = 12, 8 columns and 12 rows.
    x0_ = std::floor(minX);
    y0_ = std::ceil(maxY);
    cols_ = static_cast<int>(std::ceil(maxX) - x0_);
    rows_ = static_cast<int>(y0_ - std::floor(minY));
    solid_.assign(static_cast<std::size_t>(cols_ * rows_), 0);
    tags_.assign(solid_.size(), std::string());
    // A second pass, because the grid can be sized only once the tiles of every map have been
    // measured.
    for (const engine::TileMap* m : maps) {
        m->forEachTile([&](const engine::TileMap::Tile& t) {
            int c, r;
            if (!cellOf(t.center, c, r)) return;
            if (!t.kind.collider) return;
            if (t.kind.isTrigger) {
                // A hazard tile gets a tag but does not make its cell solid, so the walking
                // distance can lead through traps and water.
                if (t.kind.tag == "Trap" || t.kind.tag == "Water") tags_[cellIndex(c, r)] = t.kind.tag;
            } else {
                solid_[cellIndex(c, r)] = 1;
            }
        });
    }
    // The goal; without one the boss; without either the far right of the map.
    hasGoal_ = false;
    bossStage_ = false;
    for (const auto& o : world.objects()) {
        if (!o->isDestroyed() && o->tag() == "StageClearPoint") {
            const engine::Vec3 p = o->transform().position();
            goal_ = {p.x, p.y + 1.0f};
            hasGoal_ = true;
            break;
        }
    }
    if (!hasGoal_) {
        std::vector<Foe> fs;
        // foes() skips inactive objects and those without HP left, so a boss counts only if it is
        // already active now. Its position is copied once; the goal does not follow it later.
        foes(world, fs);
        for (const Foe& f : fs) {
            if (f.boss) {
                goal_ = f.position;
                bossStage_ = true;
                break;
            }
        }
        // The middle of the last column but one, at half height. With the fixed area above that is
        // x = -50 + 100 - 1.5 = 48.5 and y = 18 - 14 = 4.
        if (!bossStage_) goal_ = {x0_ + cols_ - 1.5f, y0_ - rows_ / 2.0f};
    }
    // Walking distance over open cells from the goal (4 neighbours, one per tile).
    dist_.assign(solid_.size(), -1);
    std::deque<int> queue;
    int gc, gr;
    // Every open cell in a block 3 wide and 5 high around the goal starts at 0, so a goal point
    // inside a solid tile can still seed the search. With no seed at all, every cell stays -1.
    if (cellOf(goal_, gc, gr)) {
        for (int dr = -2; dr <= 2; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                int c = gc + dc, r = gr + dr;
                if (c < 0 || r < 0 || c >= cols_ || r >= rows_ || solid_[cellIndex(c, r)]) continue;
                dist_[cellIndex(c, r)] = 0;
                queue.push_back(cellIndex(c, r));
            }
        }
    }
    // The queue is first in, first out, so the first value a cell gets is its shortest. A value of
    // 0 or more also marks it as visited. Gravity plays no part: a step up costs the same as a
    // step sideways.
    while (!queue.empty()) {
        int i = queue.front();
        queue.pop_front();
        int c = i % cols_, r = i / cols_;
        const int nc[4] = {c - 1, c + 1, c, c}, nr[4] = {r, r, r - 1, r + 1};
        for (int k = 0; k < 4; ++k) {
            if (nc[k] < 0 || nr[k] < 0 || nc[k] >= cols_ || nr[k] >= rows_) continue;
            int j = cellIndex(nc[k], nr[k]);
            if (solid_[j] || dist_[j] >= 0) continue;
            dist_[j] = dist_[i] + 1;
            queue.push_back(j);
        }
    }
}

// Fills c and r even when it returns false, so callers must check the result before indexing. With
// x0_ = -50 and y0_ = 18, the point (-48.5, 16.2) lands in column 1, row 1.
bool WorldView::cellOf(engine::Vec2 p, int& c, int& r) const {
    c = static_cast<int>(std::floor(p.x - x0_));
    r = static_cast<int>(std::floor(y0_ - p.y));
    return c >= 0 && r >= 0 && c < cols_ && r < rows_;
}

float WorldView::distanceToGoal(engine::Vec2 p) const {
    int c, r;
    // The distance to the goal is added to the base so that cut-off points still rank by how close
    // they are.
    const float fallback = 10000.0f + std::fabs(p.x - goal_.x) + std::fabs(p.y - goal_.y);
    // The nested call asks for a point half a unit below y0_, which is in row 0, so it goes only
    // one level deep.
    if (!cellOf(p, c, r)) {
        // Above the map: as far as the top row straight below, plus the height.
        if (p.y > y0_ && p.x >= x0_ && p.x < x0_ + cols_) return distanceToGoal({p.x, y0_ - 0.5f}) + (p.y - y0_);
        return fallback;
    }
    float best = fallback;
    // Neighbours are tried too, since the point itself may lie in a solid cell, which holds -1.
    // Adding the straight distance to each cell centre makes the result change within a cell: at
    // the centre of a cell with 7, a diagonal neighbour with 5 gives 5 + 1.41 = 6.41.
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            int cc = c + dc, rr = r + dr;
            if (cc < 0 || rr < 0 || cc >= cols_ || rr >= rows_) continue;
            int d = dist_[cellIndex(cc, rr)];
            if (d < 0) continue;
            float cx = x0_ + cc + 0.5f, cy = y0_ - rr - 0.5f;
            best = std::min(best, d + std::hypot(p.x - cx, p.y - cy));
        }
    }
    return best;
}

void WorldView::foes(engine::World& world, std::vector<Foe>& out) {
    out.clear();
    for (const auto& o : world.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        const engine::Vec3 p = o->transform().position();
        if (o->tag() == "EnemyBullet") {
            out.push_back(Foe{o.get(), "EnemyBullet", {p.x, p.y}, 0, false});
            continue;
        }
        // The first matching component with HP above 0 ends the loop, so an object is listed at
        // most once.
        for (const auto& c : o->components()) {
            const std::string& t = c->type().name;
            const bool boss = isBossType(t);
            if (!boss && !isEnemyType(t)) continue;
            float hp = 0;
            if (!readHP(*c, hp)) continue;
            if (hp <= 0) continue;
            out.push_back(Foe{o.get(), t, {p.x, p.y}, hp, boss});
            break;
        }
    }
}

float WorldView::bossHP(engine::World& world) {
    std::vector<Foe> fs;
    foes(world, fs);
    float sum = 0;
    for (const Foe& f : fs) {
        if (f.boss) sum += f.hp;
    }
    return sum;
}

// Points off the grid count as not solid, so calm() takes them for missing ground.
bool WorldView::solidAt(engine::Vec2 p) const {
    int c, r;
    return cellOf(p, c, r) && solid_[cellIndex(c, r)];
}

bool WorldView::calm(engine::World& world, engine::Vec2 feet, int dir) const {
    // Checks the column under the feet and the next four. For feet at y = 2 the probes are 1.7 for
    // the ground and 2.5 and 3.5 for the body.
    for (int i = 0; i <= 4; ++i) {
        const float x = feet.x + static_cast<float>(dir * i);
        if (!solidAt({x, feet.y - 0.3f})) return false;  // a gap or a platform that is not tiles
        if (solidAt({x, feet.y + 0.5f}) || solidAt({x, feet.y + 1.5f})) return false;  // a wall or a step
        if (!tileTagAt({x, feet.y - 0.3f}).empty() || !tileTagAt({x, feet.y + 0.5f}).empty()) return false;
    }
    for (const auto& o : world.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        const std::string& tag = o->tag();
        if (tag != "Enemy" && tag != "EnemyBullet" && tag != "Trap" && tag != "Water" && tag != "Mirror" &&
            tag != "Box")
            continue;
        if (o->name() == "TileCollider") continue;
        const engine::Vec3 q = o->transform().position();
        // The box reaches 16 units to both sides, whatever dir is, and 9 up and down.
        if (std::fabs(q.x - feet.x) < 16.0f && std::fabs(q.y - feet.y) < 9.0f) return false;
    }
    return true;
}

std::string WorldView::tileTagAt(engine::Vec2 p) const {
    int c, r;
    if (!cellOf(p, c, r)) return std::string();
    return tags_[cellIndex(c, r)];
}

std::string WorldView::describeAround(engine::World& world, engine::Vec2 p) const {
    char buf[200];
    // Probes the point and then below it; the first hazard tile found wins over any object or foe.
    for (float dy : {0.0f, -0.7f, -1.2f}) {
        std::string tag = tileTagAt({p.x, p.y + dy});
        if (!tag.empty()) {
            std::snprintf(buf, sizeof buf, "%s tiles at (%.1f,%.1f)", tag == "Trap" ? "trap" : "water",
                          static_cast<double>(p.x), static_cast<double>(p.y + dy));
            return buf;
        }
    }
    const Foe* nearest = nullptr;
    float nd = 1e9f;
    std::vector<Foe> fs;
    foes(world, fs);
    for (const Foe& f : fs) {
        float d = std::hypot(f.position.x - p.x, f.position.y - p.y);
        if (d < nd) nd = d, nearest = &f;
    }
    // Hazard objects (falling traps, spikes placed as objects, water areas).
    const engine::GameObject* hazard = nullptr;
    float hd = 1e9f;
    for (const auto& o : world.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        if (o->tag() != "Trap" && o->tag() != "Water" && o->tag() != "Mirror") continue;
        if (o->name() == "TileCollider") continue;
        const engine::Vec3 q = o->transform().position();
        float d = std::hypot(q.x - p.x, q.y - p.y);
        if (d < hd) hd = d, hazard = o.get();
    }
    // A hazard object is named only if it is within 2.5 units and nearer than the closest foe. The
    // foe has no such limit and is named however far away it is.
    if (hazard && hd < 2.5f && hd < nd) {
        std::snprintf(buf, sizeof buf, "%s \"%s\" %.1f away", hazard->tag().c_str(), hazard->name().c_str(),
                      static_cast<double>(hd));
        return buf;
    }
    if (nearest) {
        std::snprintf(buf, sizeof buf, "%s \"%s\" at (%.1f,%.1f), %.1f away", nearest->kind.c_str(),
                      nearest->object->name().c_str(), static_cast<double>(nearest->position.x),
                      static_cast<double>(nearest->position.y), static_cast<double>(nd));
        return buf;
    }
    return "nothing near";
}

}  // namespace stage_bot
