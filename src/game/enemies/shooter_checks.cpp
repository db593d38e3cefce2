// What `burstrunner check` finds about the enemies that shoot, aim or dash: a shooter whose
// BulletObject names no projectile template fires nothing, a muzzle-less one has nowhere to
// fire from, a turret without its charge effect fires with no warning, a bursting body
// without MAXHP cannot tint itself, and a dasher placed in a scene without its mark has
// nowhere to dash. Each problem names the file, the object and the field.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"
#include "game/enemies/enemy003.hpp"
#include "game/enemies/enemy004.hpp"
#include "game/enemies/enemy007.hpp"
#include "game/enemies/enemy009.hpp"
#include "game/enemies/enemy010.hpp"
#include "game/enemies/enemy011.hpp"
#include "game/enemies/enemy013.hpp"

namespace game {
namespace {

struct Finder {
    const std::string& label;
    const engine::GameObject& go;
    std::vector<std::string>& problems;

    void add(const char* type, const char* field, const std::string& what) const {
        problems.push_back(label + ": object \"" + go.path() + "\": " + type + "." + field + " " + what);
    }
    template <class E>
    void projectile(const E& e, const char* type) const {
        if (e.BulletObject.empty()) add(type, "BulletObject", "names no projectile template: the shooter fires nothing");
    }
    template <class E>
    void muzzle(const E& e, const char* type) const {
        if (!e.Muzzle.get()) add(type, "Muzzle", "names no object: the shooter has nowhere to fire from");
    }
    template <class E>
    void chargeEffect(const E& e, const char* type) const {
        if (!e.ChargeEffect.get()) add(type, "ChargeEffect", "names no object: the turret would fire without warning");
    }
};

void checkShooters(const std::string& label, const std::vector<engine::GameObject*>& objects,
                   std::vector<std::string>& problems) {
    // A template cannot point at an object of the stage, so only a placed dasher needs its mark.
    const bool inScene = label.rfind("scenes/", 0) == 0;
    for (const engine::GameObject* go : objects) {
        const Finder f{label, *go, problems};
        if (const auto* e = go->getComponent<Enemy003>()) {
            f.projectile(*e, "Enemy003");
            f.muzzle(*e, "Enemy003");
        }
        if (const auto* e = go->getComponent<Enemy011>()) {
            f.projectile(*e, "Enemy011");
            f.muzzle(*e, "Enemy011");
        }
        if (const auto* e = go->getComponent<Enemy010>()) {
            f.projectile(*e, "Enemy010");
            f.muzzle(*e, "Enemy010");
        }
        if (const auto* e = go->getComponent<Enemy007>()) {
            f.projectile(*e, "Enemy007");
            f.muzzle(*e, "Enemy007");
            f.chargeEffect(*e, "Enemy007");
        }
        if (const auto* e = go->getComponent<Enemy013>()) {
            f.projectile(*e, "Enemy013");
            f.muzzle(*e, "Enemy013");
            f.chargeEffect(*e, "Enemy013");
        }
        if (const auto* e = go->getComponent<Enemy004>()) {
            f.projectile(*e, "Enemy004");
            if (e->MAXHP <= 0) f.add("Enemy004", "MAXHP", "is not above 0: the health tint would divide by it");
        }
        if (const auto* e = go->getComponent<Enemy009>(); e && inScene && !e->LockingMark.get()) {
            f.add("Enemy009", "LockingMark", "names no object: the dasher has no mark to dash to");
        }
    }
}

const bool registered = (engine::addSceneCheck(&checkShooters), true);

}  // namespace
}  // namespace game
