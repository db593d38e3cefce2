#pragma once
// A render target in memory with SDL's software renderer: no window and no video driver
// needed, and the same pixels on every machine. Headless screenshots and tests draw here.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"

namespace engine {

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False (with the reason in error()) when SDL could not make the target.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Renderer& renderer() { return *renderer_; }
    SDL_Renderer* sdl() const { return sdl_; }

    // Pixels as 0xAARRGGBB, row by row.
    bool readPixels(std::vector<std::uint32_t>& out);
    bool savePng(const std::string& path, std::string& error);

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string error_;
};

// Reads back what a renderer has drawn so far and writes it as PNG.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string& error);

}  // namespace engine
