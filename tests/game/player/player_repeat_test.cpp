// What only shows the second time: a second hit after recovering, an enemy that stays in
// contact, and a clear that ties the best score.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody2d.hpp"
#include "player_fixture.hpp"

using player_test::PlayerStageTest;

namespace {

std::string spiky(float damage) {
    return R"(, {"name": "Spiky", "tag": "Enemy", "position": [30, 0.7], "components": [)"
           R"({"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1.4]},)"
           R"( {"type": "DamageValue", "AttackDamageValue": )" +
           std::to_string(damage) + "}]}";
}

class PlayerRepeat : public PlayerStageTest {
protected:
    void touch() { obj("Spiky")->transform().setPosition(playerPos()); }
    void release() { obj("Spiky")->transform().setPosition({30, 0.7f, 0}); }
};

TEST_F(PlayerRepeat, EveryHitStunsAndProtectsForTheSameTimes) {
    loadAndStart({"", "", spiky(10)});
    for (int hit = 1; hit <= 3; ++hit) {
        SCOPED_TRACE(hit);
        touch();
        w().step(2);
        release();
        ASSERT_TRUE(p->isHurt);
        ASSERT_TRUE(p->isInvincible);
        EXPECT_FLOAT_EQ(p->HP, 100 - 10.0f * static_cast<float>(hit));
        // 0.5 s hurt and 1 s invincible at level 0, every time.
        const int hurtFrames = stepUntil([&] { return !p->isHurt; });
        const int invincibleFrames = hurtFrames + stepUntil([&] { return !p->isInvincible; });
        EXPECT_NEAR(hurtFrames, 29, 2);
        EXPECT_NEAR(invincibleFrames, 59, 2);
        EXPECT_FALSE(shown("Player_root/Shield"));
        body().setVelocity({0, 0});
        w().step(5);
    }
}

TEST_F(PlayerRepeat, AnEnemyThatStaysInContactHurtsOncePerInvincibleTime) {
    loadAndStart({"", "", spiky(10)});
    // Held on the player for 2.5 s: hits at 0, about 1 and about 2 s, three in all.
    for (int frame = 0; frame < 150; ++frame) {
        touch();
        w().step();
    }
    EXPECT_FLOAT_EQ(p->HP, 70);
    EXPECT_FALSE(p->isDead);
}

TEST_F(PlayerRepeat, AClearThatTiesTheBestScoreWithASlowerTimeIsNoNewRecord) {
    const char* unlocked = ", \"unlockID\": 5";
    auto clear = [&](float timeRecord, float scoreRecord, const char* rankRecord) {
        load({unlocked, "", ""});
        if (scoreRecord > 0) {
            gm->setStageTime(4, timeRecord);
            gm->setStageScore(4, scoreRecord, rankRecord);
        }
        for (int i = 0; i < 60; ++i) w().step();
        p->StageClear();
    };
    // The same clear twice scores the same: take that score as the record to tie.
    clear(0, 0, "");
    w().step(130);
    const float score = p->StageRankScore;
    const float time = gm->stageTime(4);
    ASSERT_GT(score, 0);
    ASSERT_GT(time, 0);
    clear(time / 2, score, "C");
    ASSERT_FLOAT_EQ(p->StageRankScore, score);
    EXPECT_FALSE(shown("UI/Result/NewRecord"));
    w().step(130);
    EXPECT_FLOAT_EQ(gm->stageScore(4), score);
    EXPECT_EQ(gm->stageRank(4), "C");  // the rank earned with the best score stays
    EXPECT_FLOAT_EQ(gm->stageTime(4), time / 2);
}

}  // namespace
