#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"

namespace {

std::vector<std::string> problemsOf(const std::string& objects) {
    engine::TemplateCache cache;
    engine::BuiltHierarchy b = engine::buildScene("scenes/Stage.json", R"({"objects": [)" + objects + "]}", cache);
    EXPECT_TRUE(b.ok()) << b.errorText();
    std::vector<std::string> problems;
    engine::runSceneChecks("scenes/Stage.json", b, problems);
    return problems;
}

TEST(EnemyChecks, ContactDamageNeedsADamageValue) {
    struct Case {
        const char* objects;
        const char* expected;  // "" = no problem
    };
    const Case cases[] = {
        {R"({"name": "Walker", "tag": "Enemy", "components": [{"type": "BoxCollider2D", "isTrigger": true}]})",
         "scenes/Stage.json: object \"Walker\" is tagged \"Enemy\" and has a trigger collider but no DamageValue"},
        {R"({"name": "Room", "children": [{"name": "Shot", "tag": "EnemyBullet",
             "components": [{"type": "CircleCollider2D", "isTrigger": true}]}]})",
         "object \"Room/Shot\" is tagged \"EnemyBullet\""},
        {R"({"name": "Glass", "tag": "Mirror", "components": [{"type": "BoxCollider2D"}, {"type": "BoxCollider2D", "isTrigger": true}]})",
         "object \"Glass\" is tagged \"Mirror\""},
        {R"({"name": "Walker", "tag": "Enemy", "components": [{"type": "BoxCollider2D", "isTrigger": true},
             {"type": "DamageValue", "AttackDamageValue": 5}]})", ""},
        {R"({"name": "Feet", "tag": "Enemy", "components": [{"type": "BoxCollider2D"}]})", ""},
        {R"({"name": "Area", "tag": "Trigger", "components": [{"type": "BoxCollider2D", "isTrigger": true}]})", ""},
        {R"({"name": "Walker", "template": "Enemy001"})", ""},
        {R"({"name": "Walker", "template": "EnemyBullet012"})", ""},
    };
    for (const Case& c : cases) {
        auto problems = problemsOf(c.objects);
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.objects;
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
}

TEST(EnemyChecks, EveryEnemyAssetPassesTheAssetCheck) {
    for (const std::string& p : engine::checkAllAssets()) {
        for (const char* mine : {"templates/Enemy", "templates/Deadbody", "anim/enemy", "sprites/Enemy"}) {
            EXPECT_EQ(p.find(mine), std::string::npos) << p;
        }
    }
}

}  // namespace
