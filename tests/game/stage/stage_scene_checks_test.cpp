// The stage checks of `burstrunner check` on copies of the real Stage002 and Stage003 scenes,
// each broken in one way a level designer could break it, and on a bare stage that has none of
// the objects the game looks up by name.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"

namespace {

using Json = nlohmann::json;

// Reads the file anew on each call, so an edit made for one case can't reach the next. A missing
// file leaves the text empty, and Json::parse then throws, which ends the test as failed.
Json realStage(const char* name) {
    std::ifstream in(std::string(BURST_ASSET_DIR) + "/scenes/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// Builds the scene from its JSON text and gathers what the checks report. The label matters: the
// checks take the stage's name and number from it, so the same JSON can be judged as another stage
// by passing another label. A failed build is recorded, but the checks still run.
std::vector<std::string> problemsOf(const std::string& label, const Json& scene) {
    engine::TemplateCache cache;
    engine::BuiltHierarchy b = engine::buildScene(label, scene.dump(), cache);
    EXPECT_TRUE(b.ok()) << b.errorText();
    std::vector<std::string> problems;
    engine::runSceneChecks(label, b, problems);
    return problems;
}

// Looks through the top-level objects only, not their children, and returns a reference so that
// edits land in the caller's scene.
Json& objectNamed(Json& scene, const std::string& name) {
    for (Json& o : scene["objects"]) {
        if (o.value("name", "") == name) return o;
    }
    ADD_FAILURE() << "no object " << name;
    // The failure above doesn't stop the test, so a reference must still be returned; being
    // static, this null value outlives the call.
    static Json none;
    return none;
}

// Follows the path to the first component that StageCommon overrides on Player_root. The non-const
// operator[] creates keys that are missing, so this path has to match the layout of the scene
// files for a write to change the real values.
Json& playerValues(Json& scene) { return objectNamed(scene, "StageCommon")["overrides"]["Player_root"]["components"][0]; }

// Erases the first direct child of that name. The erase invalidates the iterator, hence the return
// straight after it.
void removeChild(Json& group, const std::string& name) {
    Json& children = group["children"];
    for (auto it = children.begin(); it != children.end(); ++it) {
        if (it->value("name", "") == name) {
            children.erase(it);
            return;
        }
    }
    ADD_FAILURE() << "no child " << name;
}

std::string joined(const std::vector<std::string>& problems) {
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    return all;
}

// One case: the real scene named by stage is loaded, breakIt edits it, and the result is checked
// under label. The defaults serve the Stage002 cases; the Stage009 case changes only the label, so
// Stage002's content is judged as stage 9.
struct Breakage {
    const char* what;
    std::function<void(Json&)> breakIt;
    std::vector<const char*> expected;  // each must appear in one problem; empty: no problem at all
    const char* label = "scenes/Stage002.json";
    const char* stage = "Stage002";  // the real scene broken
};

TEST(StageSceneChecks, BrokenCopiesOfTheStagesAreEachReportedWithWhatIsWrong) {
    const Breakage cases[] = {
        {"the scene as shipped", [](Json&) {}, {}},
        {"one enemy more counted than placed", [](Json& s) { playerValues(s)["MonstersAmount"] = 15; },
         {"PlayerController.MonstersAmount is 15 but 14 enemies that count for kills are placed"}},
        {"a placed chaser not counted",
         [](Json& s) {
             // The three pairs become one JSON object because each starts with a string, while
             // {20, 0} becomes an array. MonstersAmount stays at 14, so the fifteenth enemy is the
             // mismatch.
             objectNamed(s, "Enemies")["children"].push_back(
                 {{"name", "Extra"}, {"template", "Enemy001"}, {"position", {20, 0}}});
         },
         {"MonstersAmount is 14 but 15 enemies"}},
        {"a summoned hopper is never counted",
         [](Json& s) {
             // MonstersAmount is left alone here too, yet no problem is expected, since this
             // template doesn't add to the enemies counted.
             objectNamed(s, "Enemies")["children"].push_back(
                 {{"name", "Summoned"}, {"template", "SummonEnemy008"}, {"position", {20, 0}}});
         },
         {}},
        {"the checkpoint removed", [](Json& s) { removeChild(objectNamed(s, "Items"), "CheckPoint"); },
         {"0 checkpoint(s); stage 2 needs at least 1"}},
        {"the goal removed",
         [](Json& s) {
             Json& objects = s["objects"];
             for (auto it = objects.begin(); it != objects.end(); ++it) {
                 if (it->value("name", "") == "Goal") {
                     objects.erase(it);
                     break;
                 }
             }
         },
         {"neither a goal"}},
        {"another stage's number and name",
         [](Json& s) {
             // Only the values change, the label stays Stage002. The rank bonuses are still
             // measured against stage 2, so these two edits give exactly two problems.
             playerValues(s)["StageID"] = 3;
             playerValues(s)["StageName"] = "Stage003";
         },
         {"StageName is \"Stage003\", not the scene's name \"Stage002\"", "StageID is 3, not 2"}},
        {"times the wrong way round", [](Json& s) { playerValues(s)["ClearTimeS"] = 90; },
         {"ClearTimeS must be above 0 and at most ClearTimeA"}},
        {"a rank bonus off the economy", [](Json& s) { playerValues(s)["RankABonus"] = 150; },
         {"RankABonus is 150, the economy pays 161 in stage 2"}},
        // Stage 7 and later need two checkpoints; as a boss stage, stage 9 needs "BossBGM".
        {"one checkpoint in a later stage",
         [](Json& s) {
             playerValues(s)["StageID"] = 9;
             playerValues(s)["StageName"] = "Stage009";
             // The bonuses must suit stage 9, or they would add problems of their own. They keep
             // the proportions of the other stages: 0.7, 0.45 and 0.25 of 510 are 357, 229.5 and
             // 127.5, the last two rounded up to 230 and 128.
             playerValues(s)["RankSBonus"] = 510;
             playerValues(s)["RankABonus"] = 357;
             playerValues(s)["RankBBonus"] = 230;
             playerValues(s)["RankCBonus"] = 128;
         },
         {"1 checkpoint(s); stage 9 needs at least 2", "no object named \"BossBGM\""},
         "scenes/Stage009.json"},
        {"the boss stage as shipped", [](Json&) {}, {}, "scenes/Stage003.json", "Stage003"},
        {"the boss music switch removed",
         [](Json& s) {
             // BossBGM itself stays in the scene, so the problem is that nothing shows it, not
             // that it is missing.
             Json& objects = s["objects"];
             for (auto it = objects.begin(); it != objects.end(); ++it) {
                 if (it->value("name", "") == "BossMusic") {
                     objects.erase(it);
                     break;
                 }
             }
         },
         {"\"BossBGM\" is hidden and no BGMController shows it"}, "scenes/Stage003.json", "Stage003"},
        {"the boss not counted", [](Json& s) { playerValues(s)["MonstersAmount"] = 6; },
         {"MonstersAmount is 6 but 7 enemies"}, "scenes/Stage003.json", "Stage003"},
        {"the boss and the goal both gone",
         [](Json& s) {
             Json& objects = s["objects"];
             for (auto it = objects.begin(); it != objects.end();) {
                 const std::string name = it->value("name", "");
                 // Two objects go in one pass, so the loop header has no increment: erase already
                 // returns the element after the removed one.
                 it = name == "Boss" || name == "BossArea" ? objects.erase(it) : it + 1;
             }
             // The boss is one of the seven counted enemies. Without lowering the amount to 6, a
             // count mismatch would join the missing goal and break the expected total of one.
             playerValues(s)["MonstersAmount"] = 6;
         },
         {"neither a goal"}, "scenes/Stage003.json", "Stage003"},
    };
    for (const Breakage& c : cases) {
        Json scene = realStage(c.stage);
        c.breakIt(scene);
        const std::vector<std::string> problems = problemsOf(c.label, scene);
        if (c.expected.empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ":\n" << joined(problems);
            continue;
        }
        // The exact count catches side effects: a breakage that sets off a further problem fails
        // even when every expected text is found.
        EXPECT_EQ(problems.size(), c.expected.size()) << c.what << ":\n" << joined(problems);
        for (const char* e : c.expected) {
            EXPECT_NE(joined(problems).find(e), std::string::npos) << c.what << ": expected \"" << e << "\" in\n"
                                                                   << joined(problems);
        }
    }
}

// Runs the checks on a stage with almost nothing in it, then on the same JSON under a label that
// is no stage's.
TEST(StageSceneChecks, ABareStageNamesEveryObjectTheGameLooksUpByName) {
    // The player's values are consistent for stage 3, with one chaser for a MonstersAmount of 1
    // and one checkpoint, so only absent or hidden objects and the missing goal are left to
    // report.
    const Json scene = Json::parse(R"({"objects": [
        {"name": "Player_root", "template": "Player", "components": [{"type": "PlayerController",
            "StageName": "Stage003", "StageID": 3, "MonstersAmount": 1, "ClearTimeS": 50, "ClearTimeA": 90,
            "RankSBonus": 270, "RankABonus": 189, "RankBBonus": 122, "RankCBonus": 68}]},
        {"name": "Chaser", "template": "Enemy001"},
        {"name": "CheckPoint", "template": "CheckPoint"},
        {"name": "Main Camera", "active": false}
    ]})");
    const std::vector<std::string> problems = problemsOf("scenes/Stage003.json", scene);
    const std::string all = joined(problems);
    for (const char* name : {"GameManager", "RespawnPoint", "BGM", "ADController", "FadeOut", "EnergyBurst_Electricity",
                             "BossBGM"}) {
        // The quotes are part of the search, so the message about "BossBGM" can't pass for the one
        // about "BGM".
        EXPECT_NE(all.find("no object named \"" + std::string(name) + "\""), std::string::npos) << name << "\n" << all;
    }
    // The camera is in the scene but inactive, which is reported differently from an object that
    // isn't there.
    EXPECT_NE(all.find("object \"Main Camera\" is hidden"), std::string::npos) << all;
    EXPECT_NE(all.find("neither a goal"), std::string::npos) << all;
    // Seven missing names, the hidden camera and the missing goal make nine.
    EXPECT_EQ(problems.size(), 9u) << all;
    // Scenes that are not stages are not asked.
    EXPECT_TRUE(problemsOf("scenes/BossArena009.json", scene).empty());
}

}  // namespace
