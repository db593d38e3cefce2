#pragma once
// Moves the point the stage camera follows (Lead, an object of its own) whenever the camera is
// told to follow the runner itself, as the player's death and respawn do:
//  - across: LeadX ahead of the runner in the way it faces, more on a narrow screen so that at
//    least SightAhead units stay visible in front of it (capped at MaxLeadShare of the half width);
//  - up and down: HeightAboveGround above the ground the runner last stood on, so a jump does not
//    swing the view and the lane the runner plays in stays above the thumbs; a fall below that
//    ground is followed at once;
//  - never so far left that the view shows what lies left of LeftEdge (the stage's start wall),
//    nor so far right that it shows past RightEdge (its end wall).
// While the runner is dead the camera stays on the body; a view target other than the runner
// (a trigger area's) is left alone. The camera is put on its target when the stage starts.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class CameraLead : public engine::Component {
public:
    engine::ObjectRef Lead;
    engine::ObjectRef Player_root;  // the object named "Player_root" when not set
    float LeadX = 2.5f;             // world units ahead of the runner
    float SightAhead = 17.6f;       // world units in front of the runner that stay on screen
    float MaxLeadShare = 0.7f;      // of the view's half width
    float HeightAboveGround = 0.75f;  // camera centre above the feet on the ground
    float FeetBelowRoot = 0.7f;     // the runner's feet lie this far below its position
    bool hasLeftEdge = false;
    float LeftEdge = 0;             // world x the view keeps to the right of
    bool hasRightEdge = false;
    float RightEdge = 0;            // world x the view keeps to the left of

    void start() override;
    void update() override;

    // Height of the ground last stood on (the feet), as the target follows it.
    float groundHeight() const { return groundY_; }

private:
    void placeLead(bool snapCamera);

    float groundY_ = 0;
    bool haveGround_ = false;
};

}  // namespace game
