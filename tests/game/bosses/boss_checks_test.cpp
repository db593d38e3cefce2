/*
 * Builds small scenes from JSON text, runs the scene checks on them without stepping a frame, and
 * compares the first problem reported with the text each case expects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"

namespace {

// `objects` is a comma-separated list of JSON objects without the enclosing brackets, which are
// added here.
std::vector<std::string> problemsOf(const std::string& objects) {
    engine::TemplateCache cache;
    engine::BuiltHierarchy b = engine::buildScene("scenes/Arena.json", R"({"objects": [)" + objects + "]}", cache);
    // Not an ASSERT, since those need a function returning void; after a failed build the checks
    // still run.
    EXPECT_TRUE(b.ok()) << b.errorText();
    std::vector<std::string> problems;
    engine::runSceneChecks("scenes/Arena.json", b, problems);
    return problems;
}

TEST(BossChecks, AreasPointAtTheirBossAndPlacedBossesHaveTheirDisplay) {
    const std::string hud = R"({"name": "BossHUD", "template": "BossHUD"})";
    // Both paths start at the root object BossHUD, so the cases using this boss place `hud` beside
    // it.
    const std::string boss = R"({"name": "Boss", "template": "Boss002", "components": [{"type": "Boss002",
        "HPText": "BossHUD/Panel/BarBack/HPText", "HPBar": "BossHUD/Panel/BarBack/BarMask/HPBar"}]})";
    struct Case {
        std::string objects;
        const char* expected;  // "" = no problem
    };
    const Case cases[] = {
        {hud + ", " + boss + R"(, {"name": "Area", "components": [{"type": "BoxCollider2D", "isTrigger": true},
            {"type": "TriggerBoss002FindPlayer", "EnemyObject": "Boss"}]})", ""},
        {hud + ", " + boss + R"(, {"name": "Area", "components": [{"type": "TriggerBoss003FindPlayer", "EnemyObject": "Boss"}]})",
         "object \"Area\": TriggerBoss003FindPlayer: EnemyObject \"Boss\" has no Boss003"},
        {hud + ", " + boss + R"(, {"name": "Area", "components": [{"type": "TriggerBoss002FindPlayer"}]})",
         "TriggerBoss002FindPlayer: EnemyObject names no object"},
        {R"({"name": "Boss", "template": "Boss001"})", "Boss001: HPBar names no object"},
    };
    for (const Case& c : cases) {
        const auto problems = problemsOf(c.objects);
        if (std::string(c.expected).empty()) {
            // The message is evaluated only on failure, so front() is never called on an empty
            // vector.
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        // Stops the test, later cases included, before problems[0] could index an empty vector.
        ASSERT_FALSE(problems.empty()) << c.objects;
        // A substring match on the first problem only: further problems pass unnoticed, but their
        // order matters.
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
}

}  // namespace
