#pragma once
// The buttons of the title and the other menu screens: scene changes after a fade-out, quit,
// the staff panel, and maintenance (load, save, reset, free coins, unlock every stage).
//
// A later scene button pressed during the fade only changes the target; the fade time of the
// first press still runs. The scene buttons leave the time scale alone.
// GiveMeTheMoney, UnlockStage and Reset are for testing the game: they work only in a debug
// build or with --debug-menus (engine::debugMenusEnabled), and change memory only, except
// Reset, which deletes the save store and returns to "LogoPage".
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class GameManager;

class UIController : public engine::Component {
public:
    engine::ObjectRef StaffUIObject;
    float timer = 0;  // fade-out time before the load; the scene must make it positive
    std::string LoadSceneName;
    bool isPressed = false;
    engine::ObjectRef FadeOutObject;
    engine::ComponentRef<engine::Animator> FadeOutOBjectAnimator;

    void awake() override;
    void update() override;

    void StartButton();
    void gotoStartMenu();
    void gotoUpgradePage();
    void ExitButton();
    void StaffButton();
    void StaffBackButton();
    void Load();
    void Save();
    void Reset();
    void GiveMeTheMoney();
    void UnlockStage();

private:
    void go(const char* scene);
    GameManager* state();
    bool maintenanceAllowed(const char* op);

    engine::ObjectRef gameManager;
};

}  // namespace game
