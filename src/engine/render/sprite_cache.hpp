#pragma once
// Baked vector sprites on one SDL renderer. Frames are packed into shared atlas pages so a
// frame's sprites draw in few calls; a frame too large for a page gets a texture of its own.
// Sprites bake on first use at the current resolution (pixels per world unit) and are kept
// by name; a large change of resolution (a resized window) bakes them anew.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/vector_sprite.hpp"

namespace engine {

struct AtlasRegion {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

struct BakedFrame {
    AtlasRegion image;
    AtlasRegion silhouette;  // white with the frame's alpha; baked when first needed
    bool hasSilhouette = false;
};

struct BakedSprite {
    std::string name;
    bool ok = false;  // false: the file is broken or missing (reported once), nothing is drawn
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 0;
    std::vector<BakedFrame> frames;
    SpriteDef def;
    // Frame index bounded to the frames that exist.
    int clampFrame(int f) const {
        int n = static_cast<int>(frames.size());
        return n == 0 ? 0 : (f < 0 ? 0 : (f >= n ? n - 1 : f));
    }
};

class SpriteCache {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kBorder = 2;

    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Never null; a broken sprite comes back with ok == false.
    BakedSprite* get(const std::string& name);
    // The silhouette of a frame, baked on first use.
    const AtlasRegion& silhouette(BakedSprite& sprite, int frame);

    // Sets the resolution for baking. Returns true if the cache was emptied to bake anew.
    bool setResolution(float pixelsPerUnit);
    float resolution() const { return ppu_; }
    // Changes whenever baked sprites are thrown away; unique across every cache.
    std::uint64_t generation() const { return generation_; }

    // A small opaque white area and an anti-aliased white disc on the first page, for
    // rectangles and rounded corners drawn in the same batches as sprites.
    const AtlasRegion& white() const { return white_; }
    const AtlasRegion& disc() const { return disc_; }

    std::size_t spriteCount() const { return sprites_.size(); }
    std::size_t pageCount() const { return pages_.size(); }

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::vector<Shelf> shelves;
        int nextY = 0;
        bool shared = true;
    };
    AtlasRegion place(const std::vector<std::uint8_t>& rgba, int w, int h, int border);
    bool allocate(Page& page, int w, int h, int& x, int& y);
    Page& newPage(int w, int h, bool shared);
    void clear();
    void addBuiltIns();

    SDL_Renderer* renderer_;
    int maxTexture_ = 4096;
    float ppu_ = 60;
    std::uint64_t generation_ = 0;
    std::vector<Page> pages_;
    std::unordered_map<std::string, std::unique_ptr<BakedSprite>> sprites_;
    AtlasRegion white_, disc_;
};

}  // namespace engine
