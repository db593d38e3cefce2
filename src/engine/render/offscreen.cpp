/*
 * Sets up a memory surface, SDL's software renderer on it and the engine's Renderer on top, and
 * reads the drawn pixels back into a vector or a PNG file. Construction stops at the first failure
 * and keeps its reason in error_, so callers must check ok() before using renderer().
 * saveRendererPng works on a given SDL renderer and does not need an OffscreenTarget.
 */
#include "engine/render/offscreen.hpp"

#include <SDL_image.h>

#include <algorithm>

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height)
    : width_(std::clamp(width, 1, 8192)), height_(std::clamp(height, 1, 8192)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot make a ") + std::to_string(width_) + "x" + std::to_string(height_) +
                 " picture: " + SDL_GetError();
        return;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        error_ = std::string("cannot start the software renderer: ") + SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdl_);
}

OffscreenTarget::~OffscreenTarget() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    // Freed last, because the SDL renderer draws into this surface.
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenTarget::readPixels(std::vector<std::uint32_t>& out) {
    if (!sdl_) return false;
    // Widened before multiplying; the vector ends up with one word per pixel, and width_ * 4 is
    // the row length in bytes.
    out.assign(static_cast<std::size_t>(width_) * height_, 0);
    return SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), width_ * 4) == 0;
}

bool OffscreenTarget::savePng(const std::string& path, std::string& error) {
    if (!sdl_) {
        error = error_;
        return false;
    }
    return saveRendererPng(sdl_, path, error);
}

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = "no picture to save";
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    bool good = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (!good) error = std::string("cannot read the frame back: ") + SDL_GetError();
    // A frame is opaque; the alpha channel of the target is not meaningful.
    if (good) {
        for (int y = 0; y < h; ++y) {
            // Rows are stepped by pitch, in bytes, because SDL may pad them beyond w * 4.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
            // Sets alpha to 255 and keeps the colour: 0x00336699 becomes 0xFF336699.
            for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
        }
    }
    if (good && IMG_SavePNG(s, path.c_str()) != 0) {
        error = std::string("cannot write ") + path + ": " + IMG_GetError();
        good = false;
    }
    // Reached on success and on failure alike, so the surface is released once.
    SDL_FreeSurface(s);
    return good;
}

}  // namespace engine
