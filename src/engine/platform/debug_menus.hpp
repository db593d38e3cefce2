#pragma once
// Whether the maintenance menus (free coins, unlock every stage, delete the save) may be used.
// On in debug builds; in release builds only when the front end asks for it (--debug-menus),
// so a player's build never offers them.
namespace engine {

void setDebugMenus(bool on);
bool debugMenusEnabled();

}  // namespace engine
