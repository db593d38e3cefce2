/*
 * Builds small scenes from inline JSON, runs the scene checks over them without stepping a world,
 * and compares the problems with what each shooter kind should report. Both tests go through one
 * helper that does the building and collecting. The label given to it matters beyond the message
 * text: the same dasher without a mark is a problem under a scenes/ label and accepted under a
 * templates/ one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"

namespace {

// The objects text is the inside of the JSON array, so a caller can pass several objects separated
// by commas. A failed build is recorded but does not return early, so the checks still run on
// whatever was built.
std::vector<std::string> problemsOf(const char* label, const std::string& objects) {
    engine::TemplateCache cache;
    engine::BuiltHierarchy b = engine::buildScene(label, R"({"objects": [)" + objects + "]}", cache);
    EXPECT_TRUE(b.ok()) << b.errorText();
    std::vector<std::string> problems;
    engine::runSceneChecks(label, b, problems);
    return problems;
}

TEST(ShooterChecks, ShootersNeedAProjectileAndAMuzzleTurretsAWarningAndDashersAMark) {
    struct Case {
        const char* objects;
        std::vector<const char*> expected;  // parts of each problem, in order; none = clean
    };
    // Each faulty row starts from a working template and nulls or zeroes single fields. The dasher
    // is the exception: its bare template is already a problem, since the mark has to come from
    // the scene.
    const Case cases[] = {
        {R"({"name": "Room", "children": [{"name": "Gun", "template": "Enemy003",
             "components": [{"type": "Enemy003", "BulletObject": null}]}]})",
         {"scenes/Stage.json: object \"Room/Gun\": Enemy003.BulletObject names no projectile template"}},
        {R"({"name": "Sniper", "template": "Enemy011", "components": [{"type": "Enemy011", "Muzzle": null}]})",
         {"object \"Sniper\": Enemy011.Muzzle names no object"}},
        {R"({"name": "Fan", "template": "Enemy007", "components": [{"type": "Enemy007", "Muzzle": null, "ChargeEffect": null}]})",
         {"object \"Fan\": Enemy007.Muzzle names no object", "object \"Fan\": Enemy007.ChargeEffect names no object"}},
        {R"({"name": "Ring", "template": "Enemy013", "components": [{"type": "Enemy013", "BulletObject": null, "Muzzle": null}]})",
         {"Enemy013.BulletObject", "Enemy013.Muzzle"}},
        {R"({"name": "Golem", "template": "Enemy010", "components": [{"type": "Enemy010", "BulletObject": null}]})",
         {"object \"Golem\": Enemy010.BulletObject"}},
        {R"({"name": "Sack", "template": "Enemy004", "components": [{"type": "Enemy004", "BulletObject": null, "MAXHP": 0}]})",
         {"Enemy004.BulletObject", "object \"Sack\": Enemy004.MAXHP is not above 0"}},
        {R"({"name": "Drone", "template": "Enemy009"})", {"object \"Drone\": Enemy009.LockingMark names no object"}},
        {R"({"name": "Drone", "template": "Enemy009", "components": [{"type": "Enemy009", "LockingMark": "Mark"}]},
            {"name": "Mark", "template": "LockingMark"})", {}},
        {R"({"name": "A", "template": "Enemy003"}, {"name": "B", "template": "Enemy011"}, {"name": "C", "template": "Enemy007"},
            {"name": "D", "template": "Enemy010"}, {"name": "E", "template": "Enemy013"}, {"name": "F", "template": "Enemy004"})", {}},
    };
    for (const Case& c : cases) {
        auto problems = problemsOf("scenes/Stage.json", c.objects);
        // Has to stop the test on a mismatch, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(problems.size(), c.expected.size()) << c.objects << "\n" << (problems.empty() ? "" : problems[0]);
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_NE(problems[i].find(c.expected[i]), std::string::npos) << problems[i];
        }
    }
}

TEST(ShooterChecks, ADasherTemplateNeedsNoMarkOfItsOwn) {
    // A template cannot point at an object of the stage; the mark is the scene's to give.
    EXPECT_TRUE(problemsOf("templates/Enemy009.json", R"({"name": "Enemy009", "template": "Enemy009"})").empty());
}

}  // namespace
