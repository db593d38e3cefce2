#pragma once
// The decision after the save store is loaded on start-up: with no language chosen yet (99)
// the language choice panel appears and the screen stays; otherwise on to "StartMenu". The
// scene calls languageCheck once GameManager has loaded (the logo's animation event).
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class LanguageCheck : public engine::Component {
public:
    engine::ObjectRef LanguageSettingUI;  // the language choice panel

    void languageCheck();
};

}  // namespace game
