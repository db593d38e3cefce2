/*
 * Works out where saves, cached data and shipped assets live, and gives an empty string when no
 * usable folder turns up. The cache falls back to a subfolder of the save folder, so it follows
 * the save override too. The save folder is chosen afresh at each call, so an override affects
 * only later calls.
 */
#include "engine/platform/paths.hpp"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {
std::string& overrideDir() {
    static std::string d;
    return d;
}
}  // namespace

void setSaveDirOverride(const std::string& dir) { overrideDir() = dir; }

std::string saveDir() {
    std::string dir = overrideDir();
    if (dir.empty()) {
        // A variable that is set but empty counts as unset, and the search goes on.
        if (const char* env = std::getenv("BURSTRUNNER_SAVE_DIR"); env && *env) dir = env;
    }
    if (dir.empty()) {
        if (char* p = SDL_GetPrefPath("BurstRunner", "BurstRunner")) {
            // SDL allocated this string, so it is copied before being freed.
            dir = p;
            SDL_free(p);
        }
    }
    if (dir.empty()) return dir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return std::filesystem::is_directory(dir, ec) ? dir : std::string();
}

std::string cacheDir() {
    std::string dir;
    if (const char* env = std::getenv("BURSTRUNNER_CACHE_DIR"); env && *env) {
        dir = env;
    } else {
        const std::string save = saveDir();
        if (save.empty()) return save;
        dir = (std::filesystem::path(save) / "cache").string();
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return std::filesystem::is_directory(dir, ec) ? dir : std::string();
}

void persistSavedFiles() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.burstPersist) Module.burstPersist();
    });
#endif
}

std::string programAssetDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    const std::filesystem::path dir(base);
    SDL_free(base);
    std::error_code ec;
    for (const auto& candidate : {dir / "assets", dir / ".." / "share" / "burstrunner" / "assets"}) {
        // Asking for a scenes subfolder avoids picking an unrelated assets folder.
        if (std::filesystem::is_directory(candidate / "scenes", ec)) return candidate.lexically_normal().string();
    }
    return {};
}

}  // namespace engine
