/*
 * Finds font files once at construction, then opens them on demand and keeps them until the set is
 * destroyed. faceFor chooses the face for a character and font returns the handle, both through
 * the open_ cache, so a glyph lookup at a new size may also open a font. The handles stay owned by
 * the set; callers must not close them.
 */
#include "engine/render/fonts.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {
namespace {

std::string firstExisting(const std::vector<std::string>& candidates) {
    std::error_code ec;
    for (const auto& c : candidates) {
        // The error_code overload reports an unreadable path as not found instead of throwing.
        if (!c.empty() && std::filesystem::is_regular_file(c, ec)) return c;
    }
    return {};
}

// Places a font may live, per platform, most likely first. BURSTRUNNER_FONT_DIR adds a folder
// searched before the rest.
std::vector<std::string> candidates(const std::vector<std::string>& files, const std::vector<std::string>& dirs) {
    std::vector<std::string> out;
    std::vector<std::string> all;
    if (const char* env = std::getenv("BURSTRUNNER_FONT_DIR"); env && *env) all.push_back(env);
    all.insert(all.end(), dirs.begin(), dirs.end());
    for (const auto& d : all) {
        // Folders are the outer loop, so a file in an earlier folder wins over a preferred name in
        // a later one.
        for (const auto& f : files) out.push_back(d + "/" + f);
    }
    return out;
}

}  // namespace

FontSet::FontSet() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logError(std::string("render: SDL_ttf cannot start: ") + TTF_GetError());
        // The paths stay empty here, so available() is false and font() returns null.
        return;
    }
    const std::vector<std::string> latinDirs = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                                                "/usr/share/fonts/dejavu", "/usr/share/fonts/dejavu-sans-fonts",
                                                "/usr/local/share/fonts", "/system/fonts"};
    const std::vector<std::string> cjkDirs = {"/usr/share/fonts/truetype/wqy", "/usr/share/fonts/wqy-microhei",
                                              "/usr/share/fonts/TTF", "/usr/share/fonts/wenquanyi/wqy-microhei",
                                              "/usr/local/share/fonts", "/system/fonts"};
    paths_[Latin] = firstExisting(candidates({"DejaVuSans.ttf"}, latinDirs));
    boldPaths_[Latin] = firstExisting(candidates({"DejaVuSans-Bold.ttf"}, latinDirs));
    paths_[Chinese] = firstExisting(candidates({"wqy-microhei.ttc", "NotoSansCJK-Regular.ttc"}, cjkDirs));
    if (paths_[Latin].empty()) logWarning("render: DejaVu Sans not found; Latin text uses the Chinese face");
    if (paths_[Chinese].empty()) logWarning("render: WenQuanYi Micro Hei not found; Chinese text shows boxes");
}

FontSet::~FontSet() {
    for (auto& [k, f] : open_) {
        if (f) TTF_CloseFont(f);
    }
}

TTF_Font* FontSet::font(Face face, int px, bool bold, int outline) {
    px = std::clamp(px, 4, 512);
    outline = std::clamp(outline, 0, 64);
    // A missing face is swapped for the other before the key is made, so both requests share one
    // cache entry.
    if (paths_[face].empty()) face = face == Latin ? Chinese : Latin;
    if (paths_[face].empty()) return nullptr;
    const bool realBold = bold && !boldPaths_[face].empty();
    // The clamps above keep the fields apart: px up to 512 fits below bit 16, outline up to 64
    // below bit 39, and bold and face take the bits from 39 up.
    long long key = (static_cast<long long>(face) << 40) | (static_cast<long long>(bold) << 39) |
                    (static_cast<long long>(outline) << 16) | px;
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(path(face, bold).c_str(), px, 0);
    if (!f) {
        logFaultOnce("render: cannot open font " + path(face, bold) + ": " + TTF_GetError());
    } else {
        // With no bold file, path() gave the regular one, so SDL_ttf synthesises the weight.
        if (bold && !realBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        if (outline > 0) TTF_SetFontOutline(f, outline);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    // A failed open is stored as null too, so it is not tried again on each call.
    open_[key] = f;
    return f;
}

FontSet::Face FontSet::faceFor(char32_t cp, int px, bool bold) {
    if (cp < 0x80) return Latin;
    TTF_Font* latin = paths_[Latin].empty() ? nullptr : font(Latin, px, bold, 0);
    if (latin && TTF_GlyphIsProvided32(latin, static_cast<Uint32>(cp))) return Latin;
    TTF_Font* cjk = paths_[Chinese].empty() ? nullptr : font(Chinese, px, bold, 0);
    if (cjk && TTF_GlyphIsProvided32(cjk, static_cast<Uint32>(cp))) return Chinese;
    return Latin;
}

}  // namespace engine
