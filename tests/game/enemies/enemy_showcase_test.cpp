// The showcase scene as it ships: it loads with the real player, every moving kind stands in
// its labelled room, the stage's enemy count matches what it holds, and nothing comes for a
// player who waits at the start.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "enemy_fixture.hpp"
#include "engine/core/component_type.hpp"
#include "engine/render/text_renderer.hpp"

namespace enemy_test {
namespace {

// Works on the shipped scene rather than a generated stage, so positions and counts below must be
// kept in line with that scene's data.
class EnemyShowcase : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a scene
        // that did not load.
        ASSERT_TRUE(w.loadSceneNow("EnemyShowcase"));
        w.step();
    }
    // Objects that carry an enemy component, by the component's type name.
    std::map<std::string, std::vector<engine::GameObject*>> enemiesByKind() {
        // regex_match needs the whole name to fit: Enemy002 and SummonEnemy008 do, EnemyBullet001
        // does not. Compiled once and kept.
        static const std::regex kind("(Summon)?Enemy[0-9]{3}");
        std::map<std::string, std::vector<engine::GameObject*>> out;
        for (const auto& o : w.objects()) {
            // Destroyed objects can still stand in the list for a while and must not be counted.
            if (o->isDestroyed()) continue;
            for (const auto& c : o->components()) {
                if (std::regex_match(c->type().name, kind)) out[c->type().name].push_back(o.get());
            }
        }
        return out;
    }
};

TEST_F(EnemyShowcase, EveryMovingKindStandsInItsLabelledRoom) {
    auto kinds = enemiesByKind();
    const std::map<std::string, std::size_t> expected = {{"Enemy002", 2}, {"Enemy005", 2},       {"Enemy006", 3},
                                                         {"Enemy008", 2}, {"SummonEnemy008", 2}, {"Enemy012", 2}};
    for (const auto& [kind, count] : expected) {
        // Indexing a kind that is absent adds an empty list, so it fails here with its name and a
        // size of 0.
        ASSERT_EQ(kinds[kind].size(), count) << kind;
        const engine::GameObject* label = nullptr;
        for (const auto& o : w.objects()) {
            const auto* t = o->getComponent<engine::TextRenderer>();
            // rfind with position 0 tests for a prefix. The added space keeps a longer word from
            // matching, and a SummonEnemy008 label does not pass for Enemy008.
            if (t && t->text.rfind(kind + " ", 0) == 0) label = o.get();
        }
        ASSERT_NE(label, nullptr) << "no room label starting with " << kind;
        const float roomX = label->transform().position().x;
        for (const engine::GameObject* e : kinds[kind]) {
            EXPECT_LT(std::fabs(e->transform().position().x - roomX), 15) << kind << " " << e->path();
            EXPECT_LT(e->transform().position().x, 199) << "x 200 to 400 is the shooting kinds' half";
        }
    }
}

TEST_F(EnemyShowcase, TheStagesEnemyCountIsEveryEnemyButTheSummons) {
    int counted = 0;
    for (const auto& [kind, objects] : enemiesByKind()) {
        // Enemies of the shooting half are included, since the pattern takes any three digits.
        if (kind != "SummonEnemy008") counted += static_cast<int>(objects.size());
    }
    EXPECT_EQ(player().MonstersAmount, counted);
}

TEST_F(EnemyShowcase, APlayerWaitingAtTheStartIsLeftAloneAndEveryEnemyKeepsItsFooting) {
    const float hp = player().HP;
    std::size_t before = 0;
    for (const auto& [kind, objects] : enemiesByKind()) before += objects.size();
    w.stepSeconds(4);
    EXPECT_EQ(player().HP, hp);
    std::size_t after = 0;
    for (const auto& [kind, objects] : enemiesByKind()) {
        after += objects.size();
        // Floors lie at y = 0, so an enemy that had slipped off or through one would be well below
        // -0.1.
        for (const engine::GameObject* e : objects) EXPECT_GT(e->transform().position().y, -0.1f) << e->path();
    }
    EXPECT_EQ(after, before);
}

TEST_F(EnemyShowcase, WhenThePlayerFallsAmongTheSummonsTheClearBulletBoxEndsThemWithoutAKill) {
    engine::GameObject& root = object("Player_root");
    root.transform().setPosition({143, 0.7f, 0});
    w.stepSeconds(1.2f);  // past the start countdown
    player().HP = 1;      // the next touch is lethal
    // 600 frames are 10 s. stepUntil gives -1 when time runs out, which fails the comparison with
    // 0.
    ASSERT_GT(stepUntil([&] { return player().isDead; }, 600), 0) << "a summon comes for the player";
    w.step(3);
    // Indexing gives an empty list when no summon is left, so a missing key counts as success
    // here.
    EXPECT_TRUE(enemiesByKind()["SummonEnemy008"].empty()) << "both summons were within the box";
    EXPECT_EQ(player().KillMonsters, 0);
    EXPECT_EQ(enemiesByKind()["Enemy008"].size(), 2u)
        << "the stage's hoppers, inside the box too, are left: it ends only summons";
}

}  // namespace
}  // namespace enemy_test
