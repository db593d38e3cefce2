// The shooting and special kinds' half of the showcase scene (x 200 to 400) as it ships: each
// kind in its labelled room, and a player who steps into a room meets that kind's attack, and
// only that kind's.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/text_renderer.hpp"
#include "game/enemies/enemy009.hpp"
#include "ranged_fixture.hpp"

namespace enemy_test {
namespace {

struct Room {
    const char* kind;
    const char* shot;  // what its attack leaves in the air ("" for the dasher's dash)
};

const Room kRooms[] = {{"Enemy003", "Enemy003Bullet"}, {"Enemy011", "Enemy011Bullet"}, {"Enemy007", "Enemy007Bullet"},
                       {"Enemy010", "Enemy010Bullet"}, {"Enemy013", "Enemy013Bullet"}, {"Enemy004", "Enemy004Bullet"},
                       {"Enemy009", ""}};

void PrintTo(const Room& r, std::ostream* os) { *os << r.kind; }

class RangedShowcase : public RangedTest, public ::testing::WithParamInterface<Room> {
protected:
    void SetUp() override {
        RangedTest::SetUp();
        ASSERT_TRUE(w.loadSceneNow("EnemyShowcase"));
        w.step();
    }
    engine::GameObject& enemy() { return object(GetParam().kind); }
    const engine::GameObject* label() {
        for (const auto& o : w.objects()) {
            const auto* t = o->getComponent<engine::TextRenderer>();
            if (t && t->text.rfind(std::string(GetParam().kind) + " ", 0) == 0) return o.get();
        }
        return nullptr;
    }
};

TEST_P(RangedShowcase, TheKindStandsInItsLabelledRoomInTheShootersHalf) {
    const engine::GameObject* l = label();
    ASSERT_NE(l, nullptr) << "no room label starting with " << GetParam().kind;
    const float x = enemy().transform().position().x;
    EXPECT_GE(x, 200);
    EXPECT_LE(x, 400);
    EXPECT_LT(std::fabs(x - l->transform().position().x), 13) << "under its own label";
    w.stepSeconds(1);
    EXPECT_GT(enemy().transform().position().y, -0.1f) << "on the floor or above it";
}

TEST_P(RangedShowcase, APlayerSteppingInMeetsItsAttackAndNoOtherRoomsOne) {
    const Room& r = GetParam();
    const engine::Vec3 at = enemy().transform().position();
    object("Player_root").transform().setPosition({at.x - 6, 0.7f, 0});
    w.stepSeconds(1.2f);  // past the start countdown
    player().HP = player().MAXHP = 1e6f;
    bool attacked = false;
    if (std::string(r.kind) == "Enemy004") {
        // It only bursts when shot.
        player().ButtonShootDown();
        attacked = stepUntil([&] { return !made(r.shot).empty(); }, 600) > 0;
    } else if (std::string(r.kind) == "Enemy009") {
        auto* d = enemy().getComponent<game::Enemy009>();
        attacked = stepUntil([&] { return d->isDash; }, 300) > 0;
    } else {
        attacked = stepUntil([&] { return !made(r.shot).empty(); }, 300) > 0;
    }
    EXPECT_TRUE(attacked) << r.kind << " within 5 s";
    for (const Room& other : kRooms) {
        if (other.kind == r.kind || other.shot[0] == '\0') continue;
        EXPECT_TRUE(made(other.shot).empty()) << other.kind << " reached into the room of " << r.kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RangedShowcase, ::testing::ValuesIn(kRooms),
                         [](const testing::TestParamInfo<Room>& i) { return std::string(i.param.kind); });

}  // namespace
}  // namespace enemy_test
