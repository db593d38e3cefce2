#pragma once
// Rendered strings as textures, kept while they are used. Text is rendered white and coloured
// by vertex colour at draw time, so one texture serves every colour. Strings not drawn for a
// while are dropped once the cache grows past its bounds: a count of strings, and the bytes of
// their textures (a line typed out letter by letter leaves a texture for every prefix).
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/fonts.hpp"
#include "engine/render/painter.hpp"

namespace engine {

struct TextBlock {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;  // same size as fill; null without an outline
    int width = 0, height = 0;       // pixels, outline margin included
    int margin = 0;
    int lines = 0;
    std::uint64_t lastUsed = 0;
};

class TextCache {
public:
    static constexpr std::size_t kSoftLimit = 384;
    static constexpr std::size_t kByteLimit = 4u << 20;

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // wrapWidth 0: no wrapping (lines only at '\n'). Lines are aligned inside the block.
    const TextBlock& get(const std::string& utf8, int pixelSize, bool bold, int wrapWidth, TextAlign align,
                         int outline);
    // Call once per frame; drops old strings when the cache is over its bound.
    void endFrame();
    FontSet& fonts() { return fonts_; }
    std::size_t size() const { return blocks_.size(); }
    // Texture bytes of the strings kept (fill and outline, four bytes a pixel).
    std::size_t bytes() const { return bytes_; }

private:
    TextBlock render(const std::string& utf8, int px, bool bold, int wrapWidth, TextAlign align, int outline);
    SDL_Renderer* renderer_;
    FontSet fonts_;
    std::unordered_map<std::string, TextBlock> blocks_;
    std::uint64_t frame_ = 1;
    std::size_t bytes_ = 0;
    std::vector<char32_t> cps_;
    std::string key_;  // reused so a look-up of a known string does not allocate
};

}  // namespace engine
