#pragma once
// One entry of the upgrade page: shows the level and the price of the next level of one
// upgrade, and buys it. The truth lives in GameManager; this entry only copies it each frame.
//
// ObjectIndex picks the upgrade: 1 maximum HP, 2 attack, 3 hurt time, 4 invincible time,
// 5 speed (maximum level 10), 6 double jump, 7 sprint, 8 back jump, 9 auto shoot (maximum 1),
// 10 energy burst (maximum 3). UpgradePrice is indexed by the current level and needs one
// price for every level up to and including the maximum, since that one is still shown.
#include <cstdint>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

class GameManager;

class UpgradeController : public engine::Component {
public:
    engine::ObjectRef GameManagerObject;  // found when created
    std::int32_t NeedCoins = 0;
    std::int32_t ObjectIndex = 0;
    std::int32_t LV = 0;
    std::vector<std::int32_t> UpgradePrice;
    std::int32_t PlayerCoins = 0;
    engine::ComponentRef<engine::Text> LVtext;
    engine::ComponentRef<engine::Text> NeedCoinsText;
    engine::ObjectRef UpgradeButton;
    engine::ObjectRef LVMAXButton;
    engine::ComponentRef<engine::Animator> NoEnoughCoinsAnimator;  // found when created
    engine::SoundRef UpgradeSound;
    engine::SoundRef NoCoinsSound;

    void awake() override;
    void update() override;
    void Upgrade();

    // The level field of `gm` that `objectIndex` sells, or null outside 1..10.
    static std::int32_t* levelField(GameManager& gm, std::int32_t objectIndex);
    // The level a purchase may still raise; the maximum level is one above it (-1 outside 1..10).
    static std::int32_t threshold(std::int32_t objectIndex);

private:
    GameManager* gameManager();
    void playClip(const engine::SoundRef& clip);

    std::int64_t shownPrice_ = INT64_MIN;  // what the labels show, so unchanged values are not reformatted
    std::int64_t shownLV_ = INT64_MIN;
};

}  // namespace game
