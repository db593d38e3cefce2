// What `burstrunner check` finds about the stage furniture and trigger objects of a scene: the
// references each piece cannot work without. Templates leave some of them to the scene that
// places the piece (a bullet switch names its gate there), so only scene files are checked.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"
#include "game/stage/ancient_ruins_switcher.hpp"
#include "game/stage/bgm_controller.hpp"
#include "game/stage/camera_controller.hpp"
#include "game/stage/door_switch.hpp"
#include "game/stage/drop_floor.hpp"
#include "game/stage/fall_down_trap.hpp"
#include "game/stage/fly_platform_moving_controller.hpp"
#include "game/stage/trigger_controller.hpp"

namespace game {
namespace {

// One reference a piece depends on: the field name as the report prints it, and whether it is
// assigned. The caller works out `set`, so require() needs to know nothing of the component types.
struct Need {
    const char* field;
    bool set;
};

// Adds one problem for each unset entry, so a DropFloor lacking two looks gives two lines, both
// with the scene label, the object path and the field.
void require(const std::string& label, const engine::GameObject& go, const char* type,
             std::initializer_list<Need> needs, std::vector<std::string>& problems) {
    for (const Need& n : needs) {
        if (n.set) continue;
        problems.push_back(label + ": object \"" + go.path() + "\": " + type + "." + n.field +
                           " is not set: the piece cannot work without it");
    }
}

// A room-view area zooms the camera to its RoomOutFOV or RoomBackFOV; left at 0 they would
// shrink the view to nothing.
void checkRoomViews(const std::string& label, const std::vector<engine::GameObject*>& objects,
                    std::vector<std::string>& problems) {
    bool out = false, back = false;
    // The first "Main Camera" that carries a CameraController is used; one without it leaves `cam`
    // null and the search goes on.
    const CameraController* cam = nullptr;
    for (const engine::GameObject* go : objects) {
        if (const auto* c = go->getComponent<TriggerController>()) {
            out = out || c->TriggerType == 2;
            back = back || c->TriggerType == 3;
        }
        if (go->name() == "Main Camera" && !cam) cam = go->getComponent<CameraController>();
    }
    // Without a controller there is no value to judge. For numbered stage scenes, checkLookups in
    // stage_scene_checks.cpp reports a missing camera or controller.
    if (!cam || (!out && !back)) return;
    // Written as a negated "greater than" so that a NaN fails as well as zero and negative values;
    // a test for <= 0 would let it pass.
    if (out && !(cam->RoomOutFOV > 0)) {
        problems.push_back(label + ": a TriggerController widens the view (type 2) but \"Main Camera\"'s "
                                   "CameraController.RoomOutFOV is not set");
    }
    if (back && !(cam->RoomBackFOV > 0)) {
        problems.push_back(label + ": a TriggerController returns the view (type 3) but \"Main Camera\"'s "
                                   "CameraController.RoomBackFOV is not set");
    }
}

// Tests assigned(), not whether the object exists: what matters here is whether the designer
// filled the reference in, the same distinction DoorSwitch makes in play.
void checkFurniture(const std::string& label, const std::vector<engine::GameObject*>& objects,
                    std::vector<std::string>& problems) {
    // rfind with position 0 is a prefix test: "scenes/Stage003.json" goes on, while a label that
    // starts any other way is left out.
    if (label.rfind("scenes/", 0) != 0) return;
    checkRoomViews(label, objects, problems);
    for (const engine::GameObject* go : objects) {
        // These are separate ifs rather than an else chain, because one object may carry several
        // of the pieces.
        if (auto* s = go->getComponent<AncientRuins_Switcher>()) {
            require(label, *go, "AncientRuins_Switcher",
                                           {{"TriggeredSwitcher", s->TriggeredSwitcher.assigned()},
                                            {"TargetAnimator", s->TargetAnimator.assigned()}},
                                           problems);
        }
        if (auto* d = go->getComponent<DoorSwitch>()) {
            require(label, *go, "DoorSwitch",
                                {{"TargetDoorObject", d->TargetDoorObject.assigned()},
                                 {"NotTriggeredObject", d->NotTriggeredObject.assigned()}},
                                problems);
        }
        // DropFloor hands all three looks to setShown() while it runs, and each one that is
        // missing there becomes a scene fault.
        if (auto* f = go->getComponent<DropFloor>()) {
            require(label, *go, "DropFloor",
                               {{"FloorObject", f->FloorObject.assigned()},
                                {"TriggeredFloorObject", f->TriggeredFloorObject.assigned()},
                                {"dropFloorObject", f->dropFloorObject.assigned()}},
                               problems);
        }
        if (auto* t = go->getComponent<FallDownTrap>()) {
            require(label, *go, "FallDownTrap", {{"TrapBody", t->TrapBody.assigned()}}, problems);
        }
        // Both points are required whatever MovingType says, even for a value that makes update()
        // return before it reads them.
        if (auto* p = go->getComponent<FlyPlatformMovingController>()) {
            require(
                label, *go, "FlyPlatformMovingController",
                {{"StartPoint", p->StartPoint.assigned()}, {"EndPoint", p->EndPoint.assigned()}}, problems);
        }
        if (auto* b = go->getComponent<BGMController>()) {
            require(label, *go, "BGMController",
                                   {{"BGM", b->BGM.assigned()},
                                    {"BossBGM", b->BossBGM.assigned()},
                                    {"BossBGMObject", b->BossBGMObject.assigned()}},
                                   problems);
        }
        if (auto* c = go->getComponent<TriggerController>()) {
            // Each flag reads "not this type, or the reference is there", so a trigger is held to
            // the one reference its own type uses. Type 0 without a TriggerObject gives false,
            // true, true and thus one problem. Type 2 gives three times true and none; its camera
            // value is checkRoomViews' business.
            const bool trap = c->TriggerType != 0 || c->TriggerObject.assigned();
            const bool anim = c->TriggerType != 1 || c->ObjectAnimator.assigned();
            const bool view = c->TriggerType != 4 || c->CameraViewTarget.assigned();
            require(label, *go, "TriggerController",
                                       {{"TriggerObject", trap}, {"ObjectAnimator", anim}, {"CameraViewTarget", view}},
                                       problems);
        }
    }
}

// Registers the check during static initialisation; the comma expression supplies the true that
// the constant stores.
const bool registered = (engine::addSceneCheck(&checkFurniture), true);

}  // namespace
}  // namespace game
