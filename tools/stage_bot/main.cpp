// stage_bot: plays a stage headless and searches for the inputs that clear it, or replays a
// route and says where it stops clearing. See the README's "Stage bot" section.
//
//   stage_bot solve SCENE [--save FILE] [--profile sharp|new] [--route OUT] [--time-limit S]
//                         [--jobs N] [--seed N] [--verbose]
//   stage_bot replay ROUTE [--extra FRAMES]
//
// Both print one "result ..." line; replay adds a "where ..." line when the route does not clear.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/input/input_script.hpp"
#include "search.hpp"
#include "sim.hpp"

namespace {

namespace fs = std::filesystem;

void printResult(const std::string& scene, const char* profile, bool cleared, const stage_bot::Report& r,
                 double solveSeconds, long steps) {
    const double fight =
        r.bossStage && r.firstBossHitFrame > 0 && r.clearFrame > 0 ? (r.clearFrame - r.firstBossHitFrame) / 60.0 : 0.0;
    std::printf(
        "result scene=%s profile=%s cleared=%d time=%.2f deaths=%d hp=%g/%g kills=%d/%d score=%.2f rank=%s "
        "boss=%d fight=%.2f solve=%.1f steps=%ld frames=%lld errors=%d\n",
        scene.c_str(), profile, cleared ? 1 : 0, static_cast<double>(r.clearTime), r.deaths, static_cast<double>(r.hp),
        static_cast<double>(r.maxHP), r.kills, r.monsters, static_cast<double>(r.score), r.rank[0] ? r.rank : "-",
        r.bossStage, fight, solveSeconds, steps, static_cast<long long>(r.frame), r.errors);
    if (!cleared) {
        std::printf("where frame=%lld player=(%.1f,%.1f) HP=%g/%g distance=%.1f met: %s\n",
                    static_cast<long long>(r.firstDeathFrame ? r.firstDeathFrame : r.frame),
                    static_cast<double>(r.firstDeathFrame ? r.firstDeathX : r.x),
                    static_cast<double>(r.firstDeathFrame ? r.firstDeathY : r.y), static_cast<double>(r.hp),
                    static_cast<double>(r.maxHP), static_cast<double>(r.distance), r.met[0] ? r.met : "nothing");
    }
    if (r.firstError[0]) std::printf("error %s\n", r.firstError);
    std::fflush(stdout);
}

std::string tempSaveDir() {
    char dir[] = "/tmp/stage_bot-save-XXXXXX";
    if (!mkdtemp(dir)) return "/tmp";
    return dir;
}

int usage() {
    std::fprintf(stderr,
                 "usage: stage_bot solve SCENE [--save FILE] [--profile sharp|new] [--route OUT] [--time-limit S]\n"
                 "                           [--jobs N] [--seed N] [--verbose]\n"
                 "       stage_bot replay ROUTE [--extra FRAMES]\n");
    return 2;
}

int replay(const std::string& path, long extra) {
    engine::InputScript script;
    std::vector<std::string> errors;
    if (!engine::loadInputScript(path, script, errors)) {
        for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
        return 2;
    }
    stage_bot::installLogCounter();
    stage_bot::SimOptions so;
    so.scene = script.scene;
    so.seed = script.hasSeed ? script.seed : 1;
    so.saveState = engine::saveStatePath(script);
    // Without one in the header, the save state beside the route by name, as the replay test does.
    const fs::path sibling = fs::path(path).replace_extension(".save.json");
    if (so.saveState.empty() && fs::exists(sibling)) so.saveState = sibling.string();
    so.saveDir = tempSaveDir();
    // The route's frames count from the start of the run, so the run starts as burstrunner's.
    stage_bot::Sim sim;
    std::string why;
    if (!sim.load(so, why)) {
        std::fprintf(stderr, "stage_bot: %s\n", why.c_str());
        return 2;
    }
    sim.replay(script, extra);
    stage_bot::Report r = sim.report();
    fs::remove_all(so.saveDir);
    printResult(script.scene, "replay", r.clear && r.saved, r, 0, 0);
    return r.clear && r.saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string command = argv[1];
    if (command == "replay") {
        // As long after the last press as the route replay test plays, so a route that clears
        // there clears here too (a long walk to the goal and the clear's countdown come after it).
        long extra = 900;
        for (int i = 3; i < argc; ++i) {
            std::string a = argv[i];
            if (a == "--extra" && i + 1 < argc) extra = std::atol(argv[++i]);
            else return usage();
        }
        return replay(argv[2], extra);
    }
    if (command != "solve") return usage();
    stage_bot::SearchOptions o;
    o.sim.scene = argv[2];
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--save") o.sim.saveState = value();
        else if (a == "--profile") {
            std::string p = value();
            if (p == "sharp") o.profile = stage_bot::Profile::Sharp;
            else if (p == "new") o.profile = stage_bot::Profile::NewPlayer;
            else return usage();
        } else if (a == "--route") o.routePath = value();
        else if (a == "--time-limit") o.timeLimit = std::atof(value().c_str());
        else if (a == "--jobs") o.jobs = std::max(1, std::atoi(value().c_str()));
        else if (a == "--seed") o.sim.seed = std::strtoull(value().c_str(), nullptr, 10);
        else if (a == "--verbose" || a == "-v") o.verbose = true;
        else return usage();
    }
    if (o.routePath.empty()) o.routePath = "/tmp/stage_bot-" + o.sim.scene + "-" + stage_bot::profileName(o.profile) + ".txt";
    // The header names the save state beside the route by its file name, else by its full path.
    std::string save;
    if (!o.sim.saveState.empty()) {
        fs::path s = fs::absolute(o.sim.saveState), r = fs::absolute(o.routePath);
        save = s.parent_path() == r.parent_path() ? s.filename().string() : s.string();
    }
    o.routeHeader = engine::formatInputHeader(o.sim.scene, o.sim.seed, save);
    o.sim.saveDir = tempSaveDir();
    stage_bot::SearchResult res = stage_bot::solve(o);
    fs::remove_all(o.sim.saveDir);
    printResult(o.sim.scene, stage_bot::profileName(o.profile), res.cleared, res.best, res.seconds, res.expansions);
    if (res.cleared) std::printf("route %s\n", o.routePath.c_str());
    return res.cleared ? 0 : 1;
}
