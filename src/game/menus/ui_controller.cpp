/*
 * Carries out menu button presses: scene changes, the staff panel, quitting, and operations on the
 * game state. A scene button only records its target through go; update hands the flag, timer and
 * scene name to fadeThenLoad every frame, and the load comes from there. The state operations ask
 * state() for the GameManager and do nothing when it returns null.
 */
#include "game/menus/ui_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/debug_menus.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/menus/scene_navigation.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void UIController::awake() {
    GameManager* gm = findGameManager(*this);
    gameManager = gm ? &gm->gameObject() : nullptr;
    findFadeOut(*this, FadeOutObject, FadeOutOBjectAnimator);
}

// Tries the object remembered by awake first and searches again only if that object is gone or has
// no GameManager. The new result replaces the remembered one, and a failed search clears it, so
// the next call searches again.
GameManager* UIController::state() {
    engine::GameObject* go = gameManager.get();
    if (GameManager* gm = go ? go->getComponent<GameManager>() : nullptr) return gm;
    GameManager* gm = findGameManager(*this);
    gameManager = gm ? &gm->gameObject() : nullptr;
    return gm;
}

void UIController::update() { fadeThenLoad(*this, timer, isPressed, FadeOutOBjectAnimator, LoadSceneName); }

// Flag and name are set in the same call, so update does not see a press without its target.
// LoadSceneName is a std::string and keeps its own copy of the text.
void UIController::go(const char* scene) {
    isPressed = true;
    LoadSceneName = scene;
}

void UIController::StartButton() { go("SelectStage"); }
void UIController::gotoStartMenu() { go("StartMenu"); }
void UIController::gotoUpgradePage() { go("UpgradePage"); }

void UIController::ExitButton() { engine::requestQuit(); }

// Takes effect at once and leaves isPressed and LoadSceneName alone, so opening the panel does not
// start a fade.
void UIController::StaffButton() {
    if (engine::GameObject* staff = StaffUIObject.get()) staff->setActive(true);
    else reportMenuFault(*this, "the reference \"StaffUIObject\" is missing");
}

void UIController::StaffBackButton() {
    if (engine::GameObject* staff = StaffUIObject.get()) staff->setActive(false);
    else reportMenuFault(*this, "the reference \"StaffUIObject\" is missing");
}

void UIController::Load() {
    if (GameManager* gm = state()) gm->Load();
}

void UIController::Save() {
    if (GameManager* gm = state()) gm->Save();
}

// The operations stay registered in every build; the permission is checked at the moment of the
// call. `op` is only used to name the refused operation in the warning.
bool UIController::maintenanceAllowed(const char* op) {
    if (engine::debugMenusEnabled()) return true;
    engine::logWarning(std::string("UIController.") + op + " is a maintenance operation: it needs a debug build or --debug-menus");
    return false;
}

// The gate comes before state(), so a refused call neither searches for the GameManager nor
// touches it.
void UIController::Reset() {
    if (!maintenanceAllowed("Reset")) return;
    if (GameManager* gm = state()) gm->Reset();
}

void UIController::GiveMeTheMoney() {
    if (!maintenanceAllowed("GiveMeTheMoney")) return;
    if (GameManager* gm = state()) gm->addCoins(10000);
}

void UIController::UnlockStage() {
    if (!maintenanceAllowed("UnlockStage")) return;
    if (GameManager* gm = state()) gm->unlockID = 999;
}

namespace {
// The quoted names do not depend on the C++ identifiers. The private gameManager handle is not
// registered, since awake and state() fill it.
const auto reg = engine::registerComponent<UIController>("UIController")
                     .field<&UIController::StaffUIObject>("StaffUIObject")
                     .field<&UIController::timer>("timer")
                     .field<&UIController::LoadSceneName>("LoadSceneName")
                     .field<&UIController::isPressed>("isPressed")
                     .field<&UIController::FadeOutObject>("FadeOutObject")
                     .field<&UIController::FadeOutOBjectAnimator>("FadeOutOBjectAnimator")
                     .op<&UIController::StartButton>("StartButton")
                     .op<&UIController::gotoStartMenu>("gotoStartMenu")
                     .op<&UIController::gotoUpgradePage>("gotoUpgradePage")
                     .op<&UIController::ExitButton>("ExitButton")
                     .op<&UIController::StaffButton>("StaffButton")
                     .op<&UIController::StaffBackButton>("StaffBackButton")
                     .op<&UIController::Load>("Load")
                     .op<&UIController::Save>("Save")
                     .op<&UIController::Reset>("Reset")
                     .op<&UIController::GiveMeTheMoney>("GiveMeTheMoney")
                     .op<&UIController::UnlockStage>("UnlockStage");
}

}  // namespace game
