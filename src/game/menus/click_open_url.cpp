/*
 * Hands the URL set in the component's data to the engine's link opener whenever the registered
 * operation OpenURL is invoked.
 */
#include "game/menus/click_open_url.hpp"

#include "engine/core/registry.hpp"
#include "engine/platform/app_services.hpp"

namespace game {

void ClickOpenURL::OpenURL() { engine::openWebLink(URL); }

namespace {
const auto reg = engine::registerComponent<ClickOpenURL>("ClickOpenURL")
                     .field<&ClickOpenURL::URL>("URL")
                     .op<&ClickOpenURL::OpenURL>("OpenURL");
}

}  // namespace game
