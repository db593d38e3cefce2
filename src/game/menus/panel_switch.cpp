/*
 * Shows or hides a single referenced object on request. The reference is looked up at each call,
 * so a panel that is gone is reported as a fault and the call changes nothing.
 */
#include "game/menus/panel_switch.hpp"

#include "engine/core/registry.hpp"
#include "game/menus/menu_fault.hpp"

namespace game {

void PanelSwitch::Open() {
    if (engine::GameObject* p = Panel.get()) p->setActive(true);
    else reportMenuFault(*this, "the reference \"Panel\" is missing");
}

void PanelSwitch::Close() {
    if (engine::GameObject* p = Panel.get()) p->setActive(false);
    else reportMenuFault(*this, "the reference \"Panel\" is missing");
}

namespace {
const auto reg = engine::registerComponent<PanelSwitch>("PanelSwitch")
                     .field<&PanelSwitch::Panel>("Panel")
                     .op<&PanelSwitch::Open>("Open")
                     .op<&PanelSwitch::Close>("Close");
}

}  // namespace game
