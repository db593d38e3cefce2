#include "engine/platform/paths.hpp"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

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
        if (const char* env = std::getenv("BURSTRUNNER_SAVE_DIR"); env && *env) dir = env;
    }
    if (dir.empty()) {
        if (char* p = SDL_GetPrefPath("BurstRunner", "BurstRunner")) {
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

}  // namespace engine
