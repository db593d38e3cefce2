/*
 * Tests the checks that run over a built scene and report enemies set up wrongly. Each table row
 * holds scene text and the message fragments it must produce; problemsOf builds the scene, runs
 * the checks and returns the messages. The rows include sound set-ups that must yield nothing, so
 * a check that is too strict fails as well. The last test applies the asset check to the real
 * enemy assets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"

namespace {

// Takes one or more JSON objects separated by commas and wraps them into a scene. The path is the
// name that appears in the messages. Each call has its own template cache, so no case depends on
// an earlier one. A build error is reported but doesn't stop the call, and the checks still run.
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
    // The problem needs three things together: a damaging tag, a trigger collider and no
    // DamageValue. Rows that lack one of them expect silence: Feet has only a solid collider, Area
    // has another tag, and the second Walker carries the component. Glass shows that a solid
    // collider beside the trigger doesn't hide the problem. The template rows pass because the
    // check sees the object as built, with its template's parts.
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
            // GoogleTest evaluates the streamed text only on failure, so front() is not called on
            // an empty list.
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        // Must be fatal, because the next line reads problems[0].
        ASSERT_EQ(problems.size(), 1u) << c.objects;
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
}

TEST(EnemyChecks, ARouteFlierNeedsBothEndsOfItsRouteThatStayPut) {
    struct Case {
        std::string objects;
        // Compared by position, so the order of the messages matters: StartPoint is reported
        // before EndPoint.
        std::vector<std::string> expected;  // fragments, one per problem
    };
    // An unfinished piece of JSON: each row adds the remaining fields and then closes the
    // component, the flier and the route. In the rows, "../A" is a sibling of the flier, "./B" its
    // child and "." the flier itself. The last two are refused because an end that travels with
    // the flier can never be reached.
    const std::string flier =
        R"({"name": "Route", "children": [{"name": "Flier", "components": [{"type": "Enemy006", )";
    // The rows with the end at (4, -2) differ only in MovingType. With the template's own value
    // the lower y is accepted; with MovingType 0 the same end is refused, so the axis tested
    // depends on that field.
    const Case cases[] = {
        {R"({"name": "Route", "template": "Enemy006"})", {}},
        {R"({"name": "Route", "template": "Enemy006", "overrides": {"EndPoint": {"position": [0, 5]}}})", {}},
        {(flier + R"("MovingType": 1}]}]})"),
         {"object \"Route/Flier\": Enemy006.StartPoint names no object: the route flier needs both ends",
          "object \"Route/Flier\": Enemy006.EndPoint names no object"}},
        {(flier + R"("StartPoint": "../A"}]}, {"name": "A"}]})"), {"Enemy006.EndPoint names no object"}},
        {(flier + R"("StartPoint": "../A", "EndPoint": "./B"}], "children": [{"name": "B", "position": [3, 0]}]},
             {"name": "A"}]})"),
         {"Enemy006.EndPoint is \"Route/Flier/B\", which moves with the flier"}},
        {(flier + R"("StartPoint": ".", "EndPoint": "../B"}]}, {"name": "B", "position": [3, 0]}]})"),
         {"Enemy006.StartPoint is \"Route/Flier\", which moves with the flier"}},
        // The ends the wrong way round on an axis it flies along; on the other axis it does not matter.
        {R"({"name": "Route", "template": "Enemy006", "overrides": {"EndPoint": {"position": [-4, 0]}}})",
         {"Enemy006: StartPoint must be the lower left end and EndPoint the upper right one"}},
        {R"({"name": "Route", "template": "Enemy006", "overrides": {"EndPoint": {"position": [4, -2]}}})", {}},
        {R"({"name": "Route", "template": "Enemy006", "overrides": {"EndPoint": {"position": [4, -2]},
             "Flier": {"components": [{"type": "Enemy006", "MovingType": 0}]}}})",
         {"StartPoint must be the lower left end"}},
    };
    for (const Case& c : cases) {
        auto problems = problemsOf(c.objects);
        // Requires the exact number of problems, so an extra message fails the row too. The
        // conditional keeps problems[0] from being read when the list is empty.
        ASSERT_EQ(problems.size(), c.expected.size()) << c.objects << (problems.empty() ? "" : "\n" + problems[0]);
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_NE(problems[i].find(c.expected[i]), std::string::npos) << problems[i];
        }
    }
}

TEST(EnemyChecks, WalkersTestThroughTheirOwnPointsAndHoppersCanLeap) {
    struct Case {
        std::string objects;
        std::vector<std::string> expected;
    };
    // The first four rows are plain templates and must pass untouched. The rule for check points
    // is the reverse of the one for route ends: Post exists but stands apart from the walker, so
    // it would stay behind as the enemy moves. The hopper row has its ground point and animator in
    // place, so the kinematic body is its only fault, while the SummonEnemy008 row has a suitable
    // body but lacks both references and gives two messages.
    const Case cases[] = {
        {R"({"name": "P", "template": "Enemy005"})", {}},
        {R"({"name": "H", "template": "Enemy008"})", {}},
        {R"({"name": "S", "template": "SummonEnemy008"})", {}},
        {R"({"name": "B", "template": "Enemy012"})", {}},
        {R"({"name": "P", "components": [{"type": "Enemy005"}]})",
         {"object \"P\": Enemy005.WallCheck names no object"}},
        {R"({"name": "P", "components": [{"type": "Enemy005", "WallCheck": "Post"}]}, {"name": "Post"})",
         {"Enemy005.WallCheck is \"Post\", which does not move with the enemy: make it a child of \"P\""}},
        {R"({"name": "H", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "Animator"},
             {"type": "Enemy008", "groundCheck": "./G", "EnemyAnimator": "."}], "children": [{"name": "G"}]})",
         {"object \"H\": Enemy008: the object needs a dynamic Rigidbody2D"}},
        {R"({"name": "S", "components": [{"type": "Rigidbody2D"}, {"type": "SummonEnemy008"}]})",
         {"SummonEnemy008.groundCheck names no object", "SummonEnemy008.EnemyAnimator names no Animator"}},
        {R"({"name": "B", "template": "Enemy012", "components": [{"type": "Enemy012", "Bullet": ""}]})",
         {"object \"B\": Enemy012.Bullet names no template"}},
    };
    for (const Case& c : cases) {
        auto problems = problemsOf(c.objects);
        ASSERT_EQ(problems.size(), c.expected.size()) << c.objects << (problems.empty() ? "" : "\n" + problems[0]);
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_NE(problems[i].find(c.expected[i]), std::string::npos) << problems[i];
        }
    }
}

// The asset check covers everything, so messages are filtered by these path pieces and problems of
// other assets don't fail this test. The match may be anywhere in the message, so another asset's
// problem that mentions such a path counts as well. A new family of enemy assets needs its own
// entry here.
TEST(EnemyChecks, EveryEnemyAssetPassesTheAssetCheck) {
    for (const std::string& p : engine::checkAllAssets()) {
        for (const char* mine : {"templates/Enemy", "templates/Deadbody", "anim/enemy", "sprites/Enemy"}) {
            EXPECT_EQ(p.find(mine), std::string::npos) << p;
        }
    }
}

}  // namespace
