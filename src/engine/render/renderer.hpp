#pragma once
// Draws a world on one SDL renderer: clears to the camera's background colour, draws every
// live SpriteRenderer, TextRenderer and world drawer sorted by sorting layer, order and depth
// (farther first, then creation order), culled to the screen and batched by texture, then the
// overlays (canvases, labels) through a Painter in screen pixels.
//
// "_AddColor" (r, g, b, a) is drawn as a second quad of the frame's white silhouette in colour
// (r, g, b) at opacity a over the sprite: inside the sprite that is exactly the sprite's colour
// blended toward (r, g, b) by a, and it stays in the same batch as ordinary sprites.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/math.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/quad_clip.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/render/text_cache.hpp"

namespace engine {

class World;
class SpriteRenderer;
class TextRenderer;
class SdlPainter;

class Renderer {
public:
    struct Stats {
        int drawn = 0;      // quads handed to SDL (flash quads included)
        int culled = 0;     // off screen, skipped
        int drawCalls = 0;  // SDL_RenderGeometry calls
        // Screen pixels covered by blended and by unblended drawing, overlays included (the
        // clear is not counted): the frame's overdraw in screens is their sum over the screen.
        double blendedPixels = 0;
        double opaquePixels = 0;
        double screenPixels = 1;
    };

    // Does not own the SDL renderer, which must outlive this object.
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A whole frame: clear, world, overlays. Does not present.
    void drawFrame(World& world);
    // The world only, into what is already on the target.
    void drawWorld(World& world);
    // Bakes, at the resolution the world's camera will draw at, every sprite the world's objects
    // name (hidden ones included), the templates they name, and its tile maps' tiles: a scene
    // load does the baking, not its first frames.
    void preload(World& world);

    // Adds a sprite at a world rectangle to the frame being drawn (from a world drawer).
    void drawWorldSprite(const SpriteRef& sprite, int frame, Vec2 center, Vec2 size, Color tint,
                         const std::string& sortingLayer, int sortingOrder, float depth = 0, float rotationDeg = 0,
                         Color addColor = {1, 1, 1, 0});

    Painter& painter();
    SpriteCache& sprites() { return sprites_; }
    TextCache& text() { return text_; }
    Batcher& batcher() { return batcher_; }
    SDL_Renderer* sdl() const { return sdl_; }
    const CameraView& view() const { return view_; }
    Vec2 outputSize() const;
    const Stats& stats() const { return stats_; }
    bool snapsToPixels() const { return snapToPixels_; }

private:
    friend class SdlPainter;
    struct Item {
        SDL_Texture* texture;
        bool blend;
        SDL_Texture* flashTexture;  // null: no flash quad
        SDL_Vertex v[4];
        SDL_FPoint flashUv[4];
        SDL_Color flashColor;
        // A large quad is drawn as pieces_[firstPiece, firstPiece + pieceCount) instead of v.
        std::uint32_t firstPiece;
        std::uint32_t pieceCount;
    };
    struct Piece {
        std::uint32_t first;  // into pieceCorners_
        std::uint32_t count;
    };
    struct SortEntry {
        std::uint64_t key;
        std::uint32_t seq;
        std::uint32_t index;  // into items_; the pieces of one frame follow each other there
    };

    void beginView(World& world);
    void collectSprites(World& world);
    void collectTexts(World& world);
    void emit();
    // Adds a quad with screen corners (top-left, top-right, bottom-right, bottom-left) unless it
    // is off screen.
    void addQuad(int layer, int order, float depth, std::uint32_t seq, SDL_Texture* tex, const SDL_FPoint corners[4],
                 const AtlasRegion& uv, const Color colors[4], bool blend, const AtlasRegion* flash, Color addColor);
    // Every piece of a baked frame drawn at the frame's screen corners; `flash` is the
    // whole frame's silhouette or null.
    void addFrame(int layer, int order, float depth, std::uint32_t seq, const BakedFrame& frame,
                  const SDL_FPoint corners[4], Color tint, const AtlasRegion* flash, Color addColor);
    void splitQuad(Item& it, float minX, float minY, float maxX, float maxY);
    void emitPieces(const Item& it, SDL_Texture* texture, SDL_Color color, bool flash);

    SDL_Renderer* sdl_;
    SpriteCache sprites_;
    TextCache text_;
    Batcher batcher_;
    std::unique_ptr<SdlPainter> painter_;
    CameraView view_;
    Stats stats_;
    std::vector<Item> items_;
    std::vector<SortEntry> order_;
    std::vector<Piece> pieces_;
    std::vector<ClipVertex> pieceCorners_;
    std::uint32_t drawerSeq_ = 0;
    // SDL's software renderer draws axis-aligned quads as whole-pixel rectangles, truncating
    // position and size separately, which opens one-pixel seams between tiles; snapping the
    // corners first keeps neighbours touching.
    bool snapToPixels_ = false;
};

}  // namespace engine
