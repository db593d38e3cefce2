// Level bot: runs right shooting, jumps at gaps, walls and traps, stops for close enemies and
// turns for enemies behind; writes what it pressed (the input recording).
#include <cmath>
#include "engine/input/platform_events.hpp"
#include "engine/physics/tile_map.hpp"
#include "engine/ui/rect_transform.hpp"
// Drives the player through key and pointer events alone. Call step once per frame with f rising
// by one: the start and the click are matched by equality, so a skipped number would miss them.
struct Bot {
    // The default range is empty (from 1e9 to -1e9), so no x falls inside it. A negative clickAt
    // means no click is scheduled.
    float dieFrom = 1e9, dieTo = -1e9; bool died = false; long long clickAt = -1;
    long long startFrame = 185;
    bool active = false, right = false, left = false, shoot = false;
    long long lastJump = -100;
    float look = 1.3f;
    float stopDist = 5.0f;
    static const engine::TileMap* map(engine::World& w) {
        for (auto& o : w.objects()) if (auto* m = o->getComponent<engine::TileMap>()) return m;
        return nullptr;
    }
    // Sorts a world point into -1 for no tile, 0 for a "Wall" tile and 1 for any other. Rows count
    // downward from the map's origin: with the origin at y 10, y 7.5 is row 2. The map must not be
    // null.
    static int cell(const engine::TileMap* m, float x, float y) {
        auto o = m->transform().position();
        int c = (int)std::floor(x - o.x), r = (int)std::floor(o.y - y);
        const engine::TileKind* k = m->kindAt(c, r);
        if (!k) return -1;
        return (k->tag == "Wall") ? 0 : 1;
    }
    void key(bool down, const char* k) {
        engine::PlatformEvent e{down ? engine::PlatformEvent::Kind::KeyDown : engine::PlatformEvent::Kind::KeyUp};
        e.key = k;
        engine::PlatformEventQueue::global().push(e);
    }
    // The flag mirrors the key's last event, so step can call this every frame and only a change
    // is queued.
    void setRight(bool on) { if (on != right) { key(on, "D"); right = on; } }
    void setLeft(bool on) { if (on != left) { key(on, "A"); left = on; } }
    void setShoot(bool on) { if (on != shoot) { key(on, "J"); shoot = on; } }
    void step(engine::World& w, long long f, game::PlayerController* pc) {
        if (f == startFrame) active = true;
        if (!pc || !active) return;
        if (pc->isClear) { setRight(false); setLeft(false); setShoot(false); active = false; return; }
        if (pc->isDead) { died = true; return; }
        if (w.time().timeScale == 0) {
            auto* b = w.find("ButtonContinue");
            // The click waits 40 frames: a pause first seen at frame 500 is clicked at 540. The -2
            // set afterwards is negative too, so a button still there at 541 is scheduled again
            // for 581.
            if (b && clickAt < 0) clickAt = f + 40;
            if (b && f == clickAt) {
                auto* r = b->getComponent<engine::RectTransform>();
                auto rc = r->screenRect();
                engine::Vec2 c{rc.x + rc.w / 2, rc.y + rc.h / 2};
                engine::PlatformEventQueue::global().push({engine::PlatformEvent::Kind::PointerDown, 1, c, ""});
                engine::PlatformEventQueue::global().push({engine::PlatformEvent::Kind::PointerUp, 1, c, ""});
                clickAt = -2;
            }
            return;
        }
        const engine::TileMap* m = map(w);
        auto p = pc->transform().position();
        float feet = p.y - 0.7f;
        // enemies at about our height
        float ahead = 1e9, behind = 1e9;
        for (auto& o : w.objects()) {
            if (!o->activeInHierarchy() || o->isDestroyed()) continue;
            auto* e = o->getComponent<game::Enemy001>();
            if (!e || e->HP <= 0) continue;
            auto q = o->transform().position();
            if (std::fabs(q.y - feet) > 0.6f) continue;
            float dx = q.x - p.x;
            if (dx >= 0 && dx < ahead) ahead = dx;
            if (dx < 0 && -dx < behind) behind = -dx;
        }
        setShoot(true);
        bool turn = behind < 9 && ahead > 6;
        bool stop = ahead < stopDist;
        // Left is held only until the player faces left, then released, so it turns to shoot
        // without walking on.
        if (turn) { setRight(false); if (pc->PlayerLookRight) setLeft(true); else setLeft(false); return; }
        setLeft(false);
        setRight(!stop);
        if (stop || !pc->PlayerLookRight) return;
        bool need = false;
        // Jumps need ground underfoot and more than 12 frames since the last one.
        if (m && pc->grounded && f - lastJump > 12) {
            float fx = p.x + 0.45f + look;
            // With look at 1.3 and the player at x 10, walls are probed at x 11.75, at two
            // heights.
            if (cell(m, fx, feet + 0.5f) == 0 || cell(m, fx, feet + 1.2f) == 0) need = true;
            if (cell(m, p.x + 0.9f, feet + 0.3f) == 1) need = true;
            // Anything but a wall below the feet counts, a missing tile (-1) as well as another
            // kind (1).
            if (cell(m, p.x + 0.6f, feet - 0.3f) != 0) need = true;
        }
        // Until the first death, jumps are withheld strictly between dieFrom and dieTo.
        if (!died && p.x > dieFrom && p.x < dieTo) need = false;
        if (need) { key(true, "Space"); key(false, "Space"); lastJump = f; }
    }
};
