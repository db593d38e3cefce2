// Level bot: runs right shooting, jumps at gaps, walls and traps, stops for close enemies and
// turns for enemies behind; writes what it pressed (the input recording). With `thumbs` it plays
// as a phone player does, with two fingers only: one slides between left and right, the other
// holds shoot and rolls onto the shoot-and-jump seam to jump.
#include <algorithm>
#include <cmath>
#include "engine/input/platform_events.hpp"
#include "engine/physics/tile_map.hpp"
#include "engine/ui/rect_transform.hpp"
struct Bot {
    float dieFrom = 1e9, dieTo = -1e9; bool died = false; long long clickAt = -1;
    long long startFrame = 185;
    bool active = false, right = false, left = false, shoot = false;
    long long lastJump = -100;
    float look = 1.3f;
    float stopDist = 5.0f;
    float carefulDist = 17.0f;  // about a bullet's reach
    static const engine::TileMap* map(engine::World& w) {
        for (auto& o : w.objects()) if (auto* m = o->getComponent<engine::TileMap>()) return m;
        return nullptr;
    }
    static int cell(const engine::TileMap* m, float x, float y) {
        auto o = m->transform().position();
        int c = (int)std::floor(x - o.x), r = (int)std::floor(o.y - y);
        const engine::TileKind* k = m->kindAt(c, r);
        if (!k) return -1;
        return (k->tag == "Wall") ? 0 : 1;
    }
    bool thumbs = false;
    engine::World* w_ = nullptr;
    const char* leftOn = nullptr;   // button under the left thumb, or none
    const char* rightOn = nullptr;  // button under the right thumb, or none
    int seamFrames = 0;
    static engine::Vec2 centre(engine::World& w, const char* name) {
        auto* b = w.find(name);
        auto* r = b ? b->getComponent<engine::RectTransform>() : nullptr;
        if (!r) return {-1, -1};
        auto rc = r->screenRect();
        return {rc.x + rc.w / 2, rc.y + rc.h / 2};
    }
    static void finger(engine::PlatformEvent::Kind k, int id, engine::Vec2 at) {
        engine::PlatformEventQueue::global().push({k, id, at, ""});
    }
    // Puts a thumb on `name` (sliding there if it touches elsewhere) or lifts it (null).
    void thumb(int id, const char*& on, const char* name) {
        using K = engine::PlatformEvent::Kind;
        if (on == name) return;
        if (!name) finger(K::PointerUp, id, centre(*w_, on));
        else if (!on) finger(K::PointerDown, id, centre(*w_, name));
        else finger(K::PointerMove, id, centre(*w_, name));
        on = name;
    }
    void jump() {
        if (!thumbs) { key(true, "Space"); key(false, "Space"); return; }
        thumb(2, rightOn, "ButtonShootJump");
        seamFrames = 8;
    }
    void key(bool down, const char* k) {
        engine::PlatformEvent e{down ? engine::PlatformEvent::Kind::KeyDown : engine::PlatformEvent::Kind::KeyUp};
        e.key = k;
        engine::PlatformEventQueue::global().push(e);
    }
    void setRight(bool on) {
        if (on == right) return;
        right = on;
        if (!thumbs) return key(on, "D");
        if (on) thumb(1, leftOn, "ButtonRight");
        else if (!left) thumb(1, leftOn, nullptr);
    }
    void setLeft(bool on) {
        if (on == left) return;
        left = on;
        if (!thumbs) return key(on, "A");
        if (on) thumb(1, leftOn, "ButtonLeft");
        else if (!right) thumb(1, leftOn, nullptr);
    }
    void setShoot(bool on) {
        if (on == shoot) return;
        shoot = on;
        if (!thumbs) return key(on, "J");
        thumb(2, rightOn, on ? "ButtonShoot" : nullptr);
    }
    void step(engine::World& w, long long f, game::PlayerController* pc) {
        w_ = &w;
        // The right thumb rolls back from the seam onto shoot after a short press.
        if (thumbs && seamFrames > 0 && --seamFrames == 0 && shoot) thumb(2, rightOn, "ButtonShoot");
        if (f == startFrame) active = true;
        if (!pc || !active) return;
        if (pc->isClear) { setRight(false); setLeft(false); setShoot(false); active = false; return; }
        if (pc->isDead) { died = true; return; }
        if (w.time().timeScale == 0) {
            auto* b = w.find("ButtonContinue");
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
            // About our height; in the air also those below, where we come down.
            const float up = q.y - feet;
            if (up > 0.6f || up < (pc->grounded ? -0.6f : -2.5f)) continue;
            float dx = q.x - p.x;
            if (dx >= 0 && dx < ahead) ahead = dx;
            if (dx < 0 && -dx < behind) behind = -dx;
        }
        setShoot(true);
        // A chaser right behind (we came down past it): get away first, then turn and shoot.
        bool turn = pc->grounded && behind < 9 && behind > 4.5f && ahead > 6;
        bool stop = ahead < stopDist * std::max(1.0f, pc->speed / 10.0f);
        if (turn) { setRight(false); if (pc->PlayerLookRight) setLeft(true); else setLeft(false); return; }
        setLeft(false);
        setRight(!stop);
        if (stop || !pc->PlayerLookRight) return;
        bool need = false, hazard = false;
        if (m && pc->grounded && pc->JumpChance > 0 && f - lastJump > 12) {  // a landing refills the jump in its own frame
            float fx = p.x + 0.45f + look;
            if (cell(m, fx, feet + 0.5f) == 0 || cell(m, fx, feet + 1.2f) == 0) need = true;
            if (cell(m, p.x + 0.4f + 0.09f * pc->speed, feet + 0.3f) == 1) hazard = true;
            if (cell(m, p.x + 0.06f * pc->speed, feet - 0.3f) != 0) hazard = true;
        }
        if (!died && p.x > dieFrom && p.x < dieTo) need = hazard = false;
        // A careful player does not jump a gap or spikes towards a chaser it can still shoot:
        // it waits at the edge until the chaser falls.
        if (hazard && ahead < carefulDist) { setRight(false); return; }
        need = need || hazard;
        if (need) { jump(); lastJump = f; }
    }
};
