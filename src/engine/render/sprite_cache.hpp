#pragma once
// Baked vector sprites on one SDL renderer. Frames are packed into shared atlas pages so a
// frame's sprites draw in few calls; a frame too large for a page gets a texture of its own.
// Sprites bake on first use at the current resolution (pixels per world unit) and are kept
// by name; a large change of resolution (a resized window) bakes them anew. With a disk
// folder set (setBakeCacheFolder), frames are also kept on disk as cut for drawing and read
// back on the next start into the atlas as they are, instead of baked and cut again.
//
// A frame is drawn as pieces: only the parts that show anything, the fully opaque ones marked
// to draw without blending, and a frame-filling backdrop rectangle as coloured bands with no
// texture at all (see sprite_bake.hpp).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/sprite_bake.hpp"
#include "engine/render/vector_sprite.hpp"

namespace engine {

struct AtlasRegion {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

struct FramePiece {
    AtlasRegion image;             // a backdrop band has no texture: it is drawn in vertex colour
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;  // the part of the frame, fractions from its top-left
    Color corner[4];               // colour at top-left, top-right, bottom-right, bottom-left
    bool opaque = false;           // every pixel fully opaque: may be drawn without blending
};

struct BakedFrame {
    std::vector<FramePiece> pieces;
    AtlasRegion silhouette;  // white with the frame's alpha, whole frame; baked when first needed
    bool hasSilhouette = false;
};

// Corners (top-left, top-right, bottom-right, bottom-left) of part of a frame drawn at
// `frame` corners in the same order; the frame is a parallelogram on screen.
void pieceCorners(const SDL_FPoint frame[4], const FramePiece& p, SDL_FPoint out[4]);
// Whether a piece drawn at these screen corners with this tint goes without blending: opaque,
// untinted in alpha, and large on screen. Small pieces blend anyway, so a run of small sprites
// stays one batch instead of breaking wherever blending would switch.
bool drawsUnblended(const FramePiece& p, Color tint, const SDL_FPoint corners[4]);
// The part of a whole-frame region that a piece covers.
AtlasRegion pieceRegion(const AtlasRegion& whole, const FramePiece& p);

// Folder for baked pixels kept between runs; "" (the default) keeps nothing on disk.
void setBakeCacheFolder(const std::string& folder);
const std::string& bakeCacheFolder();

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
    static constexpr int kPageSize = 1024;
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
    // Bytes of texture held, and frames read from disk or baked since the cache was made.
    std::size_t textureBytes() const;
    int framesFromDisk() const { return fromDisk_; }
    int framesBaked() const { return baked_; }

private:
    // The page's filled outline seen from below: from x, `w` wide, everything above y is taken.
    struct Skyline {
        int x, y, w;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::vector<Skyline> skyline;
        bool shared = true;
    };
    AtlasRegion place(const std::vector<std::uint8_t>& rgba, int w, int h, int border);
    // A piece cut with `kBorder` pixels of its real surroundings.
    AtlasRegion placePiece(const CutPiece& piece);
    void buildFrame(BakedFrame& out, const SpriteDef& def, int frame, float pixelsPerUnit, const CutFrame& cut);
    bool allocate(Page& page, int w, int h, int& x, int& y);
    Page& newPage(int w, int h, bool shared);
    void clear();
    void addBuiltIns();

    SDL_Renderer* renderer_;
    int maxTexture_ = 4096;
    float ppu_ = 60;
    std::uint64_t generation_ = 0;
    int fromDisk_ = 0, baked_ = 0;
    bool cutFrames_ = true;
    std::vector<Page> pages_;
    std::unordered_map<std::string, std::unique_ptr<BakedSprite>> sprites_;
    AtlasRegion white_, disc_;
};

}  // namespace engine
