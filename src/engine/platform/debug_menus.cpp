/*
 * Keeps one process-wide switch whose starting value depends on whether NDEBUG is defined.
 */
#include "engine/platform/debug_menus.hpp"

namespace engine {
namespace {
#ifdef NDEBUG
bool enabled = false;
#else
bool enabled = true;
#endif
}  // namespace

void setDebugMenus(bool on) { enabled = on; }
bool debugMenusEnabled() { return enabled; }

}  // namespace engine
