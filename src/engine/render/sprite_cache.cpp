#include "engine/render/sprite_cache.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/render/rasterizer.hpp"
#include "engine/render/sprite_bake.hpp"

namespace engine {
namespace {
std::uint64_t nextGeneration() {
    static std::uint64_t g = 0;
    return ++g;
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer), generation_(nextGeneration()) {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0) {
        maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    maxTexture_ = std::clamp(maxTexture_, 256, 8192);
    addBuiltIns();
}

SpriteCache::~SpriteCache() { clear(); }

void SpriteCache::clear() {
    for (Page& p : pages_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
    pages_.clear();
    sprites_.clear();
    generation_ = nextGeneration();
}

bool SpriteCache::setResolution(float ppu) {
    if (!(ppu > 1)) ppu = 1;
    if (ppu > 1024) ppu = 1024;
    if (ppu_ > 0 && ppu < ppu_ * 1.4f && ppu > ppu_ / 1.4f) return false;
    bool hadSprites = !sprites_.empty();
    ppu_ = ppu;
    if (!hadSprites) return false;
    clear();
    addBuiltIns();
    return true;
}

void SpriteCache::addBuiltIns() {
    std::vector<std::uint8_t> white(8 * 8 * 4, 255);
    white_ = place(white, 8, 8, 0);
    // Shrink to the middle so linear filtering never reaches a neighbour.
    float du = (white_.u1 - white_.u0) * 0.375f, dv = (white_.v1 - white_.v0) * 0.375f;
    white_.u0 += du;
    white_.u1 -= du;
    white_.v0 += dv;
    white_.v1 -= dv;
    const int d = 128;
    Raster r(d + 2 * kBorder, d + 2 * kBorder);
    Path disc;
    Affine2 m;
    ellipsePath({d * 0.5f + kBorder, d * 0.5f + kBorder}, {d * 0.5f, d * 0.5f}, m, false, disc);
    Paint p;
    p.kind = Paint::Kind::Solid;
    p.color = {1, 1, 1, 1};
    r.fill({disc}, p);
    std::vector<std::uint8_t> rgba;
    r.toRgba8(rgba, true);
    disc_ = place(rgba, d + 2 * kBorder, d + 2 * kBorder, kBorder);
}

SpriteCache::Page& SpriteCache::newPage(int w, int h, bool shared) {
    Page p;
    p.width = w;
    p.height = h;
    p.shared = shared;
    p.texture = renderer_ ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h) : nullptr;
    if (p.texture) {
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
        // Start transparent: a static texture's first contents are undefined.
        std::vector<std::uint8_t> zero(static_cast<std::size_t>(w) * 4 * 64, 0);
        for (int y = 0; y < h; y += 64) {
            SDL_Rect rect{0, y, w, std::min(64, h - y)};
            SDL_UpdateTexture(p.texture, &rect, zero.data(), w * 4);
        }
    } else if (renderer_) {
        logError(std::string("render: cannot create a ") + std::to_string(w) + "x" + std::to_string(h) +
                 " texture: " + SDL_GetError());
    }
    pages_.push_back(std::move(p));
    return pages_.back();
}

bool SpriteCache::allocate(Page& page, int w, int h, int& x, int& y) {
    for (Shelf& s : page.shelves) {
        if (h <= s.height && h * 4 >= s.height * 3 && s.x + w <= page.width) {
            x = s.x;
            y = s.y;
            s.x += w;
            return true;
        }
    }
    if (page.nextY + h > page.height || w > page.width) return false;
    page.shelves.push_back(Shelf{page.nextY, h, w});
    x = 0;
    y = page.nextY;
    page.nextY += h;
    return true;
}

AtlasRegion SpriteCache::place(const std::vector<std::uint8_t>& rgba, int w, int h, int border) {
    const int pageSize = std::min(kPageSize, maxTexture_);
    Page* page = nullptr;
    int x = 0, y = 0;
    if (w > pageSize / 2 || h > pageSize / 2) {
        page = &newPage(std::min(w, maxTexture_), std::min(h, maxTexture_), false);
    } else {
        for (Page& p : pages_) {
            if (p.shared && allocate(p, w, h, x, y)) {
                page = &p;
                break;
            }
        }
        if (!page) {
            page = &newPage(pageSize, pageSize, true);
            allocate(*page, w, h, x, y);
        }
    }
    AtlasRegion r;
    r.texture = page->texture;
    if (page->texture) {
        SDL_Rect rect{x, y, std::min(w, page->width), std::min(h, page->height)};
        SDL_UpdateTexture(page->texture, &rect, rgba.data(), w * 4);
    }
    const float pw = static_cast<float>(page->width), ph = static_cast<float>(page->height);
    r.u0 = static_cast<float>(x + border) / pw;
    r.v0 = static_cast<float>(y + border) / ph;
    r.u1 = static_cast<float>(std::min(x + w - border, page->width)) / pw;
    r.v1 = static_cast<float>(std::min(y + h - border, page->height)) / ph;
    return r;
}

BakedSprite* SpriteCache::get(const std::string& name) {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second.get();
    auto s = std::make_unique<BakedSprite>();
    s->name = name;
    std::string error;
    if (!loadSpriteDef(name, s->def, error)) {
        logFaultOnce(error);
    } else {
        s->ok = true;
        s->size = s->def.size;
        s->pivot = s->def.pivot;
        s->pixelsPerUnit = bakeResolution(s->def, ppu_, maxTexture_ - 2 * kBorder);
        s->frames.resize(static_cast<std::size_t>(s->def.frameCount()));
        for (int f = 0; f < s->def.frameCount(); ++f) {
            BakedImage img = bakeFrame(s->def, f, s->pixelsPerUnit, kBorder, false);
            s->frames[static_cast<std::size_t>(f)].image = place(img.rgba, img.width, img.height, img.border);
        }
    }
    BakedSprite* out = s.get();
    sprites_.emplace(name, std::move(s));
    return out;
}

const AtlasRegion& SpriteCache::silhouette(BakedSprite& s, int frame) {
    static const AtlasRegion none;
    if (!s.ok || s.frames.empty()) return none;
    BakedFrame& f = s.frames[static_cast<std::size_t>(s.clampFrame(frame))];
    if (!f.hasSilhouette) {
        BakedImage img = bakeFrame(s.def, s.clampFrame(frame), s.pixelsPerUnit, kBorder, true);
        f.silhouette = place(img.rgba, img.width, img.height, img.border);
        f.hasSilhouette = true;
    }
    return f.silhouette;
}

}  // namespace engine
