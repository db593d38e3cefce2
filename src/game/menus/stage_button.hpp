#pragma once
// One stage on the stage select: a lock picture until the stage is unlocked, the stored best
// time, best score and rank picture, and a press that fades out and loads the stage. Lock
// state and records are read once, when the button is created. A press on a locked stage is
// refused (logged "關卡未解鎖"); a press on a stage that is not built yet shows the
// stage-missing message and loads nothing.
#include <cstdint>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

class StageButton : public engine::Component {
public:
    std::string StageName;
    std::int32_t stageID = 0;  // also the slot of the record arrays
    float timer = 0;           // fade-out time left; 0.25 s from creation
    bool isPressed = false;
    engine::ObjectRef FadeOutObject;
    engine::ComponentRef<engine::Animator> FadeOutOBjectAnimator;
    engine::ObjectRef lockImage;
    engine::ComponentRef<engine::Text> stageTimeRecordText;
    engine::ComponentRef<engine::Text> stageScoreRecordText;
    engine::ObjectRef RankImageS, RankImageA, RankImageB, RankImageC;

    void awake() override;
    void update() override;
    void LoadScene();

    std::int32_t unlockIDValue() const { return unlockID; }

private:
    void showRank(const std::string& rank);

    std::int32_t unlockID = 0;
    engine::ObjectRef gameManager;
};

}  // namespace game
