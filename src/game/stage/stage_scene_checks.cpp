// What `burstrunner check` finds about a stage scene (scenes/StageNNN.json) before anyone plays
// it: the designer values the player controller judges a run by, the pieces every stage needs,
// and the objects the game looks up by name while the stage runs.
// - "Player_root" carries the PlayerController; its StageName is the scene's own name (Replay
//   loads it) and its StageID the scene's number (records, unlock and the next button use it).
// - MonstersAmount equals the enemies placed that count for kills: every enemy kind and every
//   boss; the hoppers a boss summons (SummonEnemy008) never count.
// - ClearTimeS is at most ClearTimeA; the rank bonuses follow the economy of the content plan
//   (S = 150 + 40 x stage; A, B and C 70 %, 45 % and 25 % of S, rounded).
// - At least one checkpoint (two from stage 7), and a goal or a boss to end the stage.
// - The objects found by name: "GameManager" and "RespawnPoint" (the player's set-up), "BGM"
//   (the clear jingle; "BossBGM" too on boss stages, hidden until a BGMController shows it),
//   "ADController" (the interstitial after a clear), "FadeOut" (the result-screen buttons),
//   "Main Camera" and "EnergyBurst_Electricity".
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/player/check_point.hpp"
#include "game/player/player_controller.hpp"
#include "game/stage/bgm_controller.hpp"
#include "game/stage/camera_controller.hpp"
#include "game/state/game_manager.hpp"

namespace game {
namespace {

// "scenes/Stage007.json" gives 7; anything else 0.
int stageNumberOf(const std::string& label, std::string& scene) {
    const std::string prefix = "scenes/Stage";
    if (label.rfind(prefix, 0) != 0 || label.size() != prefix.size() + 3 + 5) return 0;
    if (label.compare(label.size() - 5, 5, ".json") != 0) return 0;
    const std::string digits = label.substr(prefix.size(), 3);
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
    }
    scene = "Stage" + digits;
    return std::atoi(digits.c_str());
}

bool isDigits(const std::string& s, std::size_t from, std::size_t count) {
    if (s.size() != from + count) return false;
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
    }
    return true;
}

// The component kinds whose death adds to KillMonsters: Enemy001 .. Enemy0NN and Boss001 ..
// Boss008. SummonEnemy008 and helpers such as a boss's assistant have other names.
bool countsForKills(const std::string& type) {
    if (type.rfind("Enemy", 0) == 0) return isDigits(type, 5, 3);
    if (type.rfind("Boss", 0) == 0) return isDigits(type, 4, 3);
    return false;
}

bool isBoss(const std::string& type) { return type.rfind("Boss", 0) == 0 && isDigits(type, 4, 3); }

bool activeAll(const engine::GameObject& go) {
    for (const engine::GameObject* p = &go; p; p = p->parent()) {
        if (!p->activeSelf()) return false;
    }
    return true;
}

const engine::GameObject* named(const std::vector<engine::GameObject*>& objects, const char* name) {
    const engine::GameObject* hidden = nullptr;
    for (const engine::GameObject* go : objects) {
        if (go->name() != name) continue;
        if (activeAll(*go)) return go;
        if (!hidden) hidden = go;
    }
    return hidden;
}

struct Lookup {
    const char* name;
    bool mustBeShown;  // found while the stage starts, so it must be active then
    bool (*carries)(const engine::GameObject&);
    const char* what;  // the component it must carry, for the message
    const char* usedBy;
};

bool anything(const engine::GameObject&) { return true; }
bool hasGameManager(const engine::GameObject& go) { return go.getComponent<GameManager>() != nullptr; }
bool hasAudio(const engine::GameObject& go) { return go.getComponent<engine::AudioSource>() != nullptr; }
bool hasCamera(const engine::GameObject& go) { return go.getComponent<CameraController>() != nullptr; }
bool hasAdController(const engine::GameObject& go) { return go.getComponentByTypeName("ADController") != nullptr; }

void checkLookups(const std::string& label, const std::vector<engine::GameObject*>& objects, bool bossStage,
                  std::vector<std::string>& problems) {
    std::vector<Lookup> lookups = {
        {"GameManager", true, hasGameManager, "GameManager", "the player's set-up"},
        {"RespawnPoint", true, anything, "", "the player's set-up and the checkpoints"},
        {"Main Camera", true, hasCamera, "CameraController", "the camera and the player's death"},
        {"BGM", true, hasAudio, "AudioSource", "the stage music and the clear jingle"},
        {"ADController", true, hasAdController, "ADController", "the interstitial after a clear"},
        {"FadeOut", true, anything, "", "the result screen's buttons"},
        {"EnergyBurst_Electricity", false, anything, "", "the energy burst"},
    };
    if (bossStage) lookups.push_back({"BossBGM", false, hasAudio, "AudioSource", "the boss stage's clear jingle"});
    for (const Lookup& l : lookups) {
        const engine::GameObject* go = named(objects, l.name);
        const std::string what = label + ": no object named \"" + l.name + "\"";
        if (!go) {
            problems.push_back(what + ": " + l.usedBy + " looks it up by name");
        } else if (l.mustBeShown && !activeAll(*go)) {
            problems.push_back(label + ": object \"" + go->path() + "\" is hidden: " + l.usedBy +
                               " looks it up by name as the stage starts");
        } else if (!l.carries(*go)) {
            problems.push_back(label + ": object \"" + go->path() + "\" has no " + l.what + ": " +
                               l.usedBy + " needs it");
        }
    }
}

// A hidden "BossBGM" is found by the clear only once a BGMController has shown it.
void checkBossMusicShown(const std::string& label, const std::vector<engine::GameObject*>& objects,
                         std::vector<std::string>& problems) {
    const engine::GameObject* music = named(objects, "BossBGM");
    if (!music || activeAll(*music)) return;
    for (const engine::GameObject* go : objects) {
        for (const BGMController* b : go->getComponents<BGMController>()) {
            if (b->BossBGMObject.get() == music) return;
        }
    }
    problems.push_back(label + ": \"" + music->path() +
                       "\" is hidden and no BGMController shows it: the boss stage's clear jingle would find no \"BossBGM\"");
}

int rounded(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

void checkValues(const std::string& label, const engine::GameObject& go, const PlayerController& pc,
                 const std::string& scene, int stage, int counted, std::vector<std::string>& problems) {
    const std::string where = label + ": object \"" + go.path() + "\": PlayerController.";
    if (pc.StageName != scene) {
        problems.push_back(where + "StageName is \"" + pc.StageName + "\", not the scene's name \"" + scene +
                           "\": Replay would load another scene");
    }
    if (pc.StageID != stage) {
        problems.push_back(where + "StageID is " + std::to_string(pc.StageID) + ", not " + std::to_string(stage) +
                           ": records, unlock and the next button would go to another stage");
    }
    if (pc.MonstersAmount != counted || counted < 1) {
        problems.push_back(where + "MonstersAmount is " + std::to_string(pc.MonstersAmount) + " but " +
                           std::to_string(counted) + " enemies that count for kills are placed" +
                           (counted < 1 ? " (a stage needs at least one)" : ""));
    }
    if (!(pc.ClearTimeS > 0) || pc.ClearTimeS > pc.ClearTimeA) {
        problems.push_back(where + "ClearTimeS must be above 0 and at most ClearTimeA");
    }
    const int s = 150 + 40 * stage;
    const struct {
        const char* field;
        int value;
        int expected;
    } bonuses[] = {{"RankSBonus", pc.RankSBonus, s},
                   {"RankABonus", pc.RankABonus, rounded(s * 0.70f)},
                   {"RankBBonus", pc.RankBBonus, rounded(s * 0.45f)},
                   {"RankCBonus", pc.RankCBonus, rounded(s * 0.25f)}};
    for (const auto& b : bonuses) {
        if (b.value == b.expected) continue;
        problems.push_back(where + b.field + " is " + std::to_string(b.value) + ", the economy pays " +
                           std::to_string(b.expected) + " in stage " + std::to_string(stage));
    }
}

void checkStage(const std::string& label, const std::vector<engine::GameObject*>& objects,
                std::vector<std::string>& problems) {
    std::string scene;
    const int stage = stageNumberOf(label, scene);
    if (stage == 0) return;

    const engine::GameObject* playerObject = nullptr;
    const PlayerController* pc = nullptr;
    int counted = 0, checkpoints = 0;
    bool goal = false, boss = false;
    for (const engine::GameObject* go : objects) {
        if (!pc && go->name() == "Player_root") {
            pc = go->getComponent<PlayerController>();
            playerObject = go;
        }
        for (const auto& c : go->components()) {
            const std::string& type = c->type().name;
            if (countsForKills(type)) ++counted;
            boss = boss || isBoss(type);
        }
        checkpoints += static_cast<int>(go->getComponents<CheckPoint>().size());
        if (go->tag() == "StageClearPoint") {
            for (const engine::Collider2D* col : go->getComponents<engine::Collider2D>()) goal = goal || col->isTrigger;
        }
    }
    if (!pc) {
        problems.push_back(label + ": no object named \"Player_root\" with a PlayerController: the stage has no player");
    } else {
        checkValues(label, *playerObject, *pc, scene, stage, counted, problems);
    }
    const int neededCheckpoints = stage >= 7 ? 2 : 1;
    if (checkpoints < neededCheckpoints) {
        problems.push_back(label + ": " + std::to_string(checkpoints) + " checkpoint(s); stage " + std::to_string(stage) +
                           " needs at least " + std::to_string(neededCheckpoints));
    }
    if (!goal && !boss) {
        problems.push_back(label + ": neither a goal (a trigger tagged \"StageClearPoint\") nor a boss: the stage cannot be cleared");
    }
    checkLookups(label, objects, stage % 3 == 0, problems);
    if (stage % 3 == 0) checkBossMusicShown(label, objects, problems);
}

const bool registered = (engine::addSceneCheck(&checkStage), true);

}  // namespace
}  // namespace game
