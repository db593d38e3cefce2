// Level tool: runs a scene headless with an input script, or the bot ("bot", "bot_die") or the
// menu plan ("plan"), or the bot with two fingers only ("bot_thumbs"), and prints the player's state. The bot writes what it pressed to
// /tmp/bot_record.txt: that is how the scripts in tests/e2e/ were made.
// usage: stage_trace [SCENE or -] [SCRIPT or bot, bot_die, bot_thumbs, plan] [FRAMES] [EVERY]
#include <cstdio>
#include <cstdlib>
#include <string>
#include "app/headless.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/screen.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/player/player_controller.hpp"
#include "game/enemies/enemy001.hpp"
#include "game/state/game_manager.hpp"
#include "bot.hpp"

// Each pass queues the input of the plan or the bot, runs one frame of 1/60 s and prints the
// player's state. Returns 2 when the world cannot be prepared, the script cannot be loaded or the
// script reports an error during the run; a dead player does not end the run.
int main(int argc, char** argv) {
    app::Options o;
    o.headless = true;
    o.scene = argc > 1 ? argv[1] : "Stage001";
    // "-" gives an empty scene name while keeping the place, so the later arguments can still be
    // passed.
    if (o.scene == "-") o.scene = "";
    std::string script = argc > 2 ? argv[2] : "";
    long long frames = argc > 3 ? atoll(argv[3]) : 3000;
    int every = argc > 4 ? atoi(argv[4]) : 10;
    // The process id in the path keeps runs at the same time from sharing a save directory.
    o.saveDir = "/tmp/trace-save-" + std::to_string(getpid());
    engine::setScreenSize(1280, 720);
    engine::World world;
    if (!app::prepareWorld(world, o)) return 2;
    // Scripts are recorded with story dialogs off; tests/e2e/story_script.hpp adds the taps of
    // the opening dialog for runs with them on.
    if (engine::GameObject* state = world.find("GameManager")) {
        if (auto* gm = state->getComponent<game::GameManager>()) gm->ShowStoryDialog = 0;
    }
    auto& input = world.ensureSubsystem<engine::InputSystem>();
    // A name that begins with "bot" is not opened as a file, so a script path must begin with
    // something else.
    if (!script.empty() && script.rfind("bot", 0) != 0 && script != "plan") {
        engine::InputScript s; std::vector<std::string> errs;
        if (!engine::loadInputScript(script, s, errs)) { for (auto& e : errs) fprintf(stderr, "%s\n", e.c_str()); return 2; }
        input.playScript(std::move(s));
    }
    Bot bot; bool useBot = script == "bot" || script == "bot_die" || script == "bot_thumbs";
    bot.thumbs = script == "bot_thumbs";
    // Between x = 120 and x = 130 the bot drops its jumps until it has died once; after that it
    // jumps there as elsewhere.
    if (script == "bot_die") { bot.dieFrom = 120; bot.dieTo = 130; }
    if (useBot) { std::string why; input.startRecording(world, "/tmp/bot_record.txt", 1, why); }
    else if (!script.empty()) {}
    // plan: scene -> object to tap after a wait
    struct Tap { const char* scene; const char* object; int wait; };
    // The entries are worked through in order, and one is tapped only while its scene is active.
    // The wait counts frames from the first one in which the object is found.
    std::vector<Tap> plan = {{"LogoPage", "English", 50}, {"StartMenu", "StartButton", 50}, {"SelectStage", "Stage1", 50},
                             {"Stage001", "ButtonUpgrade", 40}, {"UpgradePage", "MaxHPUpgradeButton", 60}};
    bool usePlan = script == "plan";
    // Frames count from 1, so a start frame of -1 keeps the bot idle in the menus until the stage
    // sets a real one.
    if (usePlan) { useBot = true; std::string why; input.startRecording(world, "/tmp/bot_record.txt", 1, why); bot.startFrame = -1; }
    std::string lastScene; long long sceneStart = 0; size_t step = 0; long long seenAt = -1;
    for (long long f = 1; f <= frames; ++f) {
        if (usePlan) {
            // A new scene clears seenAt, so a wait never carries over from the scene before.
            // Entering Stage001 also starts the bot 185 frames later, the same delay as its
            // default start frame.
            if (world.activeSceneName() != lastScene) { lastScene = world.activeSceneName(); sceneStart = f; seenAt = -1;
                if (lastScene == "Stage001") bot.startFrame = f + 185; }
            if (step < plan.size() && lastScene == plan[step].scene) {
                auto* b = world.find(plan[step].object);
                if (b && seenAt < 0) seenAt = f;
                // With a wait of 50, an object first found in frame 10 is tapped in frame 60.
                if (b && f == seenAt + plan[step].wait) {
                    auto* r = b->getComponent<engine::RectTransform>();
                    auto rc = r->screenRect();
                    engine::Vec2 c{rc.x + rc.w / 2, rc.y + rc.h / 2};
                    // Press and release are queued together, ahead of this frame's runFrame().
                    engine::PlatformEventQueue::global().push({engine::PlatformEvent::Kind::PointerDown, 1, c, ""});
                    engine::PlatformEventQueue::global().push({engine::PlatformEvent::Kind::PointerUp, 1, c, ""});
                    printf("%lld tap %s in %s\n", f, plan[step].object, lastScene.c_str());
                    ++step; seenAt = -1;
                }
            }
        }
        // The bot steps before runFrame(), so it decides on the state the previous frame left and
        // its events are queued before the new frame runs. It also steps during a plan, where it
        // does nothing until its start frame.
        if (useBot) { auto* g = world.find("Player_root"); bot.step(world, f, g ? g->getComponent<game::PlayerController>() : nullptr); }
        world.runFrame(1.0f / 60.0f);
        if (!input.scriptError().empty()) { fprintf(stderr, "%s\n", input.scriptError().c_str()); return 2; }
        auto* go = world.find("Player_root");
        auto* pc = go ? go->getComponent<game::PlayerController>() : nullptr;
        if (!pc) { printf("%lld scene=%s no player\n", f, world.activeSceneName().c_str()); if (f % every == 0) continue; else continue; }
        bool ev = (f % every == 0);
        static float lastHP = -1; static int lastK = -1; static bool lastDead = false;
        // A change in HP, kills or death prints a line between the regular ones: with EVERY at 10,
        // a hit in frame 57 shows up at 57 as well as at 60. The starting values of -1 stand for
        // no earlier frame. The last values are stored before the skip below, so each comparison
        // is with the frame before.
        if (pc->HP != lastHP || pc->KillMonsters != lastK || pc->isDead != lastDead) ev = true;
        lastHP = pc->HP; lastK = pc->KillMonsters; lastDead = pc->isDead;
        if (!ev) continue;
        auto p = go->transform().position();
        auto* rb = go->getComponent<engine::Rigidbody2D>();
        // nearest enemy ahead
        float nearest = 1e9, ny = 0; int alive = 0;
        for (auto& obj : world.objects()) {
            if (!obj->activeInHierarchy() || obj->isDestroyed()) continue;
            if (auto* e = obj->getComponent<game::Enemy001>()) {
                alive++;
                float dx = obj->transform().position().x - p.x;
                // Compares by size but keeps the sign, so an enemy 2 units behind wins over one 5
                // ahead and is printed as -2. With no enemy the value stays at 1e9.
                if (std::abs(dx) < std::abs(nearest)) { nearest = dx; ny = obj->transform().position().y; }
            }
        }
        // vy is printed as 0 when the player has no rigid body. ts is the time scale; at 0 the bot
        // does not play but looks for ButtonContinue.
        printf("%5lld x=%7.2f y=%5.2f vy=%6.2f HP=%5.1f K=%d dead=%d clr=%d gnd=%d sh=%d jc=%d | enemy dx=%6.2f y=%4.1f alive=%d t=%.2f ts=%.0f\n",
               f, p.x, p.y, rb ? rb->velocity().y : 0.f, pc->HP, pc->KillMonsters, pc->isDead, pc->isClear, pc->grounded,
               pc->isShooting, pc->JumpChance, nearest, ny, alive, 0.0, world.time().timeScale);
    }
    input.stopRecording();
    return 0;
}
