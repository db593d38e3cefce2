/*
 * Draws a world in two phases: gather, then emit. World drawers, sprite components and texts are
 * projected through view_ into screen quads, which addFrame and addQuad cull, snap and, for the
 * software renderer, cut into pieces. Each kept quad becomes an Item plus a SortEntry, and emit
 * sorts the entries and feeds the batcher in that order. The item and piece lists are cleared for
 * each drawWorld and refer to one another by index, so growth while gathering does no harm.
 * beginView must come first, since baking resolution, projection and culling depend on it.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "engine/core/asset_fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/physics/tile_map.hpp"
#include "engine/core/world.hpp"
#include "engine/render/draw_pose.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/render/sdl_painter.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/render/world_draw_list.hpp"

namespace engine {
namespace {

// Affine map of a transform chain: columns are the world images of the local x and y axes,
// `t` the world position.
struct Frame2 {
    float xx, xy, yx, yy;  // x axis (xx, xy), y axis (yx, yy)
    Vec3 t;
};

// Local point (x, y, 0) in world space, composing position, rotation and scale up the parents.
Frame2 worldFrame(const Transform& tr) {
    // Filled from the object up to its root, at most 32 levels; ancestors beyond that do not
    // contribute. The loop below therefore runs backwards to start at the root.
    const Transform* chain[32];
    int n = 0;
    for (const Transform* p = &tr; p && n < 32; p = p->parent() ? &p->parent()->transform() : nullptr) chain[n++] = p;
    // 3x3 linear part and translation, composed from the root down.
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t{};
    for (int i = n - 1; i >= 0; --i) {
        const Transform& c = *chain[i];
        const Quat q = c.localRotation();
        const Vec3 s = c.localScale();
        const Vec3 lp = c.localPosition();
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        const float r[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                               {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                               {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
        // t = m * lp + t ; m = m * (r * diag(s))
        Vec3 nt{m[0][0] * lp.x + m[0][1] * lp.y + m[0][2] * lp.z + t.x,
                m[1][0] * lp.x + m[1][1] * lp.y + m[1][2] * lp.z + t.y,
                m[2][0] * lp.x + m[2][1] * lp.y + m[2][2] * lp.z + t.z};
        // A separate result is needed because each new entry reads a whole row of the old matrix.
        // The translation above is also taken before the update: a local position is measured in
        // the parent's axes, not in those turned and scaled by this level.
        float nm[3][3];
        const float sc[3] = {s.x, s.y, s.z};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Scale multiplies whole columns, so it acts along the local axes before the
                // rotation does.
                nm[row][col] = (m[row][0] * r[0][col] + m[row][1] * r[1][col] + m[row][2] * r[2][col]) * sc[col];
            }
        }
        std::memcpy(m, nm, sizeof m);
        t = nt;
    }
    // Only the x and y parts of the first two columns are kept. A sprite tilted out of the plane
    // is thus foreshortened, while depth comes from its position alone.
    return Frame2{m[0][0], m[1][0], m[0][1], m[1][1], t};
}

// The frame of `tr` as drawn: bodies between their last two physics steps (draw_pose.hpp).
Frame2 drawnFrame(const Transform& tr, float stepFraction) {
    Frame2 f = worldFrame(tr);
    const DrawLag lag = drawLag(tr, stepFraction);
    if (!lag.any) return f;
    const Vec2 at = applyDrawLag(lag, {f.t.x, f.t.y});
    f.t.x = at.x;
    f.t.y = at.y;
    if (lag.turnRadians != 0) {
        const float c = std::cos(lag.turnRadians), s = std::sin(lag.turnRadians);
        // Both axes turn by the same angle as the body. The copy is needed because xx is
        // overwritten before xy is computed from it.
        const Frame2 o = f;
        f.xx = c * o.xx - s * o.xy;
        f.xy = s * o.xx + c * o.xy;
        f.yx = c * o.yx - s * o.yy;
        f.yy = s * o.yx + c * o.yy;
    }
    return f;
}

std::uint8_t toByte(float v) {
    // Written as a negation so that NaN also becomes 0 instead of reaching the integer conversion.
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    // Adding one half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

SDL_Color toSdl(Color c) { return SDL_Color{toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

// Larger depth sorts first (drawn behind): the key grows as depth shrinks.
std::uint32_t depthKey(float z) {
    // NaN has no place in an ordering, so it is treated as depth 0.
    if (!(z == z)) z = 0;
    std::uint32_t bits;
    std::memcpy(&bits, &z, sizeof bits);
    // Turns the float's bits into an unsigned integer that grows with the value: negatives have
    // their bits inverted, others get the top bit set. The final inversion reverses the order.
    // Depths 1, 0 and -1 give 0x407FFFFF, 0x7FFFFFFF and 0xBF800000, so 1 is drawn first.
    std::uint32_t ordered = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return ~ordered;
}

// SDL's software triangle filler maps the texture wrongly on large triangles (its integer
// arithmetic seems to overflow as triangle area times texture coordinate grows): one of a quad's
// two triangles shows another part of the image, a diagonal seam first seen on mirrored
// background hills. Such quads are drawn as pieces at most this many pixels on a side.
constexpr float kPieceSize = 128;

// Packs layer, order and depth so that one integer comparison ranks them in that priority: layer
// from bit 48, order in bits 32 to 47, depth key below. Clamping keeps an extreme order from
// spilling into the layer bits, and adding 32768 makes negative orders sort first. Layer 2 with
// order -1 gives an upper half of 0x00027FFF.
std::uint64_t sortKey(int layer, int order, float depth) {
    const std::uint64_t l = static_cast<std::uint64_t>(std::clamp(layer, 0, 255));
    const std::uint64_t o = static_cast<std::uint64_t>(std::clamp(order, -32768, 32767) + 32768);
    return (l << 48) | (o << 32) | depthKey(depth);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl)
    : sdl_(sdl), sprites_(sdl), text_(sdl), batcher_(sdl), painter_(std::make_unique<SdlPainter>(*this)) {
    items_.reserve(1024);
    order_.reserve(1024);
    pieces_.reserve(512);
    pieceCorners_.reserve(2048);
    SDL_RendererInfo info;
    // Pixel snapping and quad splitting are both tied to this flag, so they apply to SDL's
    // software renderer only.
    if (sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0) snapToPixels_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() = default;

Painter& Renderer::painter() { return *painter_; }

// Falls back to 1 x 1 without a renderer or when the query yields nothing, so later code always
// has a positive size.
Vec2 Renderer::outputSize() const {
    int w = 0, h = 0;
    if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
    return {static_cast<float>(w > 0 ? w : 1), static_cast<float>(h > 0 ? h : 1)};
}

// Shared by preload and drawWorld, so sprites are asked for at the resolution the current camera
// and output size call for. It must run before sprites_.get.
void Renderer::beginView(World& world) {
    auto* reg = world.subsystem<RenderRegistry>();
    view_ = CameraView::of(reg ? reg->mainCamera() : nullptr, outputSize());
    sprites_.setResolution(view_.pixelsPerUnit());
}

void Renderer::preload(World& world) {
    beginView(world);
    // Work list of objects still to be searched for asset names. It starts with the live scene and
    // grows with the contents of templates those objects refer to.
    std::vector<const GameObject*> todo;
    std::unordered_set<std::string> templatesSeen;
    for (const auto& o : world.objects()) {
        if (!o->isDestroyed()) todo.push_back(o.get());
    }
    while (!todo.empty()) {
        const GameObject* go = todo.back();
        todo.pop_back();
        forEachAssetRef<AssetKind::Sprite>(*go, [&](const Component&, const std::string&, const std::string& name) {
            sprites_.get(name);
        });
        forEachAssetRef<AssetKind::Template>(*go, [&](const Component&, const std::string&, const std::string& name) {
            // Each template name is expanded once. Without this, a template that refers to itself,
            // directly or through another, would keep the outer loop running for ever.
            if (!templatesSeen.insert(name).second) return;
            std::string error;  // a broken template is reported where it is used
            const GameObject* proto = world.templates().get(name, error);
            if (!proto) return;
            std::vector<const GameObject*> stack{proto};
            while (!stack.empty()) {
                const GameObject* p = stack.back();
                stack.pop_back();
                todo.push_back(p);
                for (const GameObject* child : p->transform().children()) stack.push_back(child);
            }
        });
    }
    if (const TileMapSet* set = world.subsystem<TileMapSet>()) {
        for (const TileMap* map : set->maps()) {
            // A palette entry without a sprite loads "Square" in its place.
            for (const TileKind& k : map->palette) sprites_.get(k.sprite.empty() ? std::string("Square") : k.sprite.name);
        }
    }
}

void Renderer::drawFrame(World& world) {
    auto* reg = world.subsystem<RenderRegistry>();
    Camera* cam = reg ? reg->mainCamera() : nullptr;
    SDL_Color bg = toSdl(cam ? cam->backgroundColor : Color{0.1f, 0.12f, 0.14f, 1});
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    // The camera's alpha is ignored: the frame is cleared to an opaque colour.
    SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(sdl_);
    drawWorld(world);
    drawOverlays(world, *painter_);
    // emit has already flushed the world, so this sends what the overlays left queued. The
    // batcher's figures are read again afterwards and replace those drawWorld stored.
    batcher_.flush();
    stats_.drawCalls = batcher_.drawCalls();
    stats_.blendedPixels = batcher_.blendedPixels();
    stats_.opaquePixels = batcher_.opaquePixels();
    text_.endFrame();
}

// Also usable without drawFrame, as it resets its own lists and counters. The order of the three
// gathering calls does not decide what covers what; the keys and sequence numbers do. emit must
// follow them all.
void Renderer::drawWorld(World& world) {
    beginView(world);
    batcher_.resetStats(view_.screen.x, view_.screen.y);
    stats_ = Stats{};
    stats_.screenPixels = static_cast<double>(view_.screen.x) * view_.screen.y;
    items_.clear();
    order_.clear();
    pieces_.clear();
    pieceCorners_.clear();
    drawerSeq_ = 0;
    WorldDrawList list(*this);
    runWorldDrawers(world, list);
    collectSprites(world);
    collectTexts(world);
    emit();
    stats_.drawCalls = batcher_.drawCalls();
    stats_.blendedPixels = batcher_.blendedPixels();
    stats_.opaquePixels = batcher_.opaquePixels();
}

// Splits one baked frame into its pieces, each with its own texture, corner colours and blending
// choice. All pieces get the same key and sequence number, so emit keeps them in the order they
// are added here.
void Renderer::addFrame(int layer, int order, float depth, std::uint32_t seq, const BakedFrame& bf,
                        const SDL_FPoint corners[4], Color tint, const AtlasRegion* flash, Color addColor) {
    for (const FramePiece& p : bf.pieces) {
        SDL_FPoint pc[4];
        pieceCorners(corners, p, pc);
        Color colors[4];
        // Pieces that need no blending are drawn with it off, which is decided per piece from its
        // tint and its place on screen.
        const bool solid = drawsUnblended(p, tint, pc);
        for (int i = 0; i < 4; ++i) {
            const Color& k = p.corner[i];
            colors[i] = Color{tint.r * k.r, tint.g * k.g, tint.b * k.b, tint.a * k.a};
        }
        AtlasRegion flashPart;
        // A pointer to this local is enough, since addQuad copies the texture and coordinates out
        // of it.
        if (flash) flashPart = pieceRegion(*flash, p);
        addQuad(layer, order, depth, seq, p.image.texture, pc, p.image, colors, !solid, flash ? &flashPart : nullptr,
                addColor);
    }
}

// Takes corners in the order top left, top right, bottom right, bottom left of the image, matching
// the texture coordinates set below. The quad is either counted as culled or stored with one sort
// entry.
void Renderer::addQuad(int layer, int order, float depth, std::uint32_t seq, SDL_Texture* tex,
                       const SDL_FPoint c[4], const AtlasRegion& uv, const Color colors[4], bool blend,
                       const AtlasRegion* flash, Color addColor) {
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // Written so that NaN corners count as off screen.
    if (!(maxX >= 0 && minX <= view_.screen.x && maxY >= 0 && minY <= view_.screen.y)) {
        ++stats_.culled;
        return;
    }
    Item it;
    it.texture = tex;
    it.blend = blend;
    const SDL_FPoint uvs[4] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
    for (int i = 0; i < 4; ++i) it.v[i] = SDL_Vertex{c[i], toSdl(colors[i]), uvs[i]};
    // Two edges suffice: when the quad is a parallelogram, the opposite ones run parallel to them.
    const bool axisAligned = std::fabs(c[0].y - c[1].y) < 0.01f && std::fabs(c[0].x - c[3].x) < 0.01f;
    if (snapToPixels_ && axisAligned) {
        for (auto& v : it.v) v.position = {std::round(v.position.x), std::round(v.position.y)};
    }
    it.flashTexture = nullptr;
    const float a = clampf(addColor.a, 0, 1);
    // A nearly transparent flash is dropped, which saves a second draw of the same quad.
    if (flash && flash->texture && a > 0.002f) {
        it.flashTexture = flash->texture;
        const SDL_FPoint f[4] = {{flash->u0, flash->v0}, {flash->u1, flash->v0}, {flash->u1, flash->v1}, {flash->u0, flash->v1}};
        std::memcpy(it.flashUv, f, sizeof f);
        // The flash fades with the sprite: strength 0.5 on a tint of alpha 0.5 gives 0.25, stored
        // as 64. Corner 0's alpha stands for the whole quad.
        it.flashColor = toSdl({addColor.r, addColor.g, addColor.b, a * clampf(colors[0].a, 0, 1)});
    }
    // No pieces means emit draws the quad whole; splitQuad may change that.
    it.firstPiece = 0;
    it.pieceCount = 0;
    // An upright, unmirrored quad is drawn by the software renderer as one rectangle copy; every
    // other quad goes through its triangle filler.
    const bool copiedAsRect = axisAligned && c[1].x > c[0].x && c[3].y > c[0].y;
    if (snapToPixels_ && !copiedAsRect && (maxX - minX > kPieceSize || maxY - minY > kPieceSize)) {
        splitQuad(it, minX, minY, maxX, maxY);
    }
    // The entry takes the list size before the push below, which is the index the item is about to
    // get. Swapping the two lines would make it point one too far.
    order_.push_back(SortEntry{sortKey(layer, order, depth), seq, static_cast<std::uint32_t>(items_.size())});
    items_.push_back(it);
}

// Cuts a large quad along screen cells of kPieceSize and records the parts as one unbroken run in
// pieces_, whose corners lie in pieceCorners_. Each corner carries coordinates for both the sprite
// and its flash, so one cut serves both draws.
void Renderer::splitQuad(Item& it, float minX, float minY, float maxX, float maxY) {
    // Pieces are cut from a grid fixed to the screen, so neighbouring pieces share exact edges;
    // what lies off screen (beyond a small margin) is dropped.
    constexpr float kMargin = 2;
    const float left = -kMargin, right = view_.screen.x + kMargin;
    const float top = -kMargin, bottom = view_.screen.y + kMargin;
    ClipVertex in[4], out[kMaxClipCorners];
    for (int i = 0; i < 4; ++i) in[i] = ClipVertex{it.v[i].position, it.v[i].tex_coord, it.flashUv[i]};
    it.firstPiece = static_cast<std::uint32_t>(pieces_.size());
    // Cells over the quad's bounds (rounded outwards: snapping may have moved its corners).
    const float gx0 = std::floor(std::max(minX - 1, left) / kPieceSize) * kPieceSize;
    // Rounds down to a grid line: minY 300 becomes 299, then 256. With minY -50 the margin limits
    // it to -2, the grid line is -128, and the clip below trims that row to start at -2.
    const float gy0 = std::floor(std::max(minY - 1, top) / kPieceSize) * kPieceSize;
    const float gx1 = std::min(maxX + 1, right), gy1 = std::min(maxY + 1, bottom);
    for (float y = gy0; y < gy1; y += kPieceSize) {
        for (float x = gx0; x < gx1; x += kPieceSize) {
            // Clipping a quad to a cell can add corners, hence the larger output buffer. A result
            // of 0 means the cell misses the quad, as happens in the corners of a rotated quad's
            // bounds.
            const int n = clipToRect(in, 4, std::max(x, left), std::max(y, top), std::min(x + kPieceSize, right),
                                     std::min(y + kPieceSize, bottom), out);
            if (n == 0) continue;
            pieces_.push_back(Piece{static_cast<std::uint32_t>(pieceCorners_.size()), static_cast<std::uint32_t>(n)});
            pieceCorners_.insert(pieceCorners_.end(), out, out + n);
        }
    }
    it.pieceCount = static_cast<std::uint32_t>(pieces_.size()) - it.firstPiece;
}

// Draws an item's pieces as fans in one flat colour, with the sprite's or the flash's coordinates.
// Clipped corners store no colour of their own, so the caller supplies it.
void Renderer::emitPieces(const Item& it, SDL_Texture* texture, SDL_Color color, bool flash) {
    SDL_Vertex v[kMaxClipCorners];
    for (std::uint32_t p = it.firstPiece; p < it.firstPiece + it.pieceCount; ++p) {
        const Piece& piece = pieces_[p];
        for (std::uint32_t i = 0; i < piece.count; ++i) {
            const ClipVertex& c = pieceCorners_[piece.first + i];
            v[i] = SDL_Vertex{c.pos, color, flash ? c.flashUv : c.uv};
        }
        batcher_.fan(texture, v, static_cast<int>(piece.count));
    }
}

void Renderer::collectSprites(World& world) {
    auto* reg = world.subsystem<RenderRegistry>();
    if (!reg) return;
    const std::uint64_t gen = sprites_.generation();
    const float ppu = view_.pixelsPerUnit();
    const float cx = view_.screen.x * 0.5f, cy = view_.screen.y * 0.5f;
    for (SpriteRenderer* s : reg->sprites()) {
        if (s->sprite.name.empty() || s->gameObject().isDestroyed()) continue;
        auto& cache = s->drawCache();
        // The baked pointer is reused only while both the cache generation and the sprite name are
        // unchanged; otherwise it is looked up again. This spares a look-up by name for each
        // sprite in each frame.
        if (cache.bakedGeneration != gen || cache.spriteName != s->sprite.name) {
            cache.baked = sprites_.get(s->sprite.name);
            cache.spriteName = s->sprite.name;
            cache.bakedGeneration = gen;
        }
        BakedSprite* baked = cache.baked;
        if (!baked->ok || baked->frames.empty()) continue;
        if (cache.layerIndex < 0 || cache.layerName != s->sortingLayer) {
            cache.layerName = s->sortingLayer;
            cache.layerIndex = sortingLayerIndex(s->sortingLayer);
        }
        const Frame2 f = drawnFrame(s->transform(), world.time().fixedStepFraction);
        // Pixels per world unit at this sprite's depth. It scales the offset from the view centre
        // as well as the size, which gives layers at different depths their parallax.
        const float k = CameraView::depthScale(f.t.z) * ppu;
        if (k <= 0) {
            ++stats_.culled;
            continue;
        }
        // One nonzero component is enough for the component's own size to replace the baked one
        // entirely.
        const Vec2 size = (s->size.x != 0 || s->size.y != 0) ? s->size : baked->size;
        // The pivot is a fraction of the size, measured from the left and bottom edges: 0.5 on a
        // width of 2 gives edges at -1 and 1, so the sprite turns about its middle.
        const float x0 = -baked->pivot.x * size.x, x1 = x0 + size.x;
        const float y0 = -baked->pivot.y * size.y, y1 = y0 + size.y;
        // World y points up and screen y down, hence the minus. With k = 50 and a screen centre of
        // (400, 300), a sprite 2 right of and 1 above the view centre lands at (500, 250).
        const float ox = cx + (f.t.x - view_.center.x) * k, oy = cy - (f.t.y - view_.center.y) * k;
        auto project = [&](float lx, float ly) {
            return SDL_FPoint{ox + (f.xx * lx + f.yx * ly) * k, oy - (f.xy * lx + f.yy * ly) * k};
        };
        const SDL_FPoint corners[4] = {project(x0, y1), project(x1, y1), project(x1, y0), project(x0, y0)};
        const int frame = baked->clampFrame(s->frame);
        const BakedFrame& bf = baked->frames[static_cast<std::size_t>(frame)];
        const Color add = s->material.addColor();
        const AtlasRegion* flash = add.a > 0.002f ? &sprites_.silhouette(*baked, frame) : nullptr;
        // The top bit places components after world drawers that share their key. The shift frees
        // the lowest bit, which texts use to put their fill above their outline: sequence 5 gives
        // 0x8000000A.
        addFrame(cache.layerIndex, s->sortingOrder, f.t.z, 0x80000000u | ((cache.sequence << 1) & 0x7FFFFFFFu), bf,
                 corners, s->color, flash, add);
    }
}

void Renderer::collectTexts(World& world) {
    auto* reg = world.subsystem<RenderRegistry>();
    if (!reg) return;
    const float ppu = view_.pixelsPerUnit();
    for (TextRenderer* t : reg->texts()) {
        if (t->text.empty() || t->gameObject().isDestroyed()) continue;
        const Frame2 f = drawnFrame(t->transform(), world.time().fixedStepFraction);
        const float k = CameraView::depthScale(f.t.z) * ppu;
        if (k <= 0) continue;
        // Length of the transformed y axis. Only this scale affects a text; its quad below stays
        // upright whatever the rotation.
        const float scaleY = std::sqrt(f.yx * f.yx + f.yy * f.yy);
        const float px = t->fontSize * scaleY * k;
        // Skips text too small to read, and NaN sizes, before any glyphs are requested. The upper
        // limit of 512 pixels below bounds the texture size.
        if (!(px >= 2)) continue;
        const int pixelSize = static_cast<int>(std::lround(std::min(px, 512.0f)));
        // One twelfth of the text size, but at least one pixel: 48 gives 4, and 10 would give 0
        // and is raised to 1.
        const int outline = t->outlineColor.a > 0 ? std::max(1, pixelSize / 12) : 0;
        const TextAlign align = t->alignmentValue();
        const TextBlock& b = text_.get(t->text, pixelSize, t->bold, 0, align, outline);
        if (!b.fill) continue;
        const Vec2 c = view_.worldToScreen(f.t);
        // The block has a margin on both sides, which must not shift the alignment. With width
        // 110, margin 5 and an anchor at 400, centred content of 100 starts at 350 and the quad at
        // 345.
        const float contentW = static_cast<float>(b.width - 2 * b.margin);
        float left = align == TextAlign::Left ? c.x : align == TextAlign::Center ? c.x - contentW * 0.5f : c.x - contentW;
        left -= static_cast<float>(b.margin);
        const float top = c.y - static_cast<float>(b.height) * 0.5f;
        const float w = static_cast<float>(b.width), h = static_cast<float>(b.height);
        const SDL_FPoint corners[4] = {{left, top}, {left + w, top}, {left + w, top + h}, {left, top + h}};
        const AtlasRegion full{nullptr, 0, 0, 1, 1};
        int layer = sortingLayerIndex(t->sortingLayer);
        std::uint32_t seq = 0x80000000u | ((t->sequence() << 1) & 0x7FFFFFFFu);
        const Color outlineColors[4] = {t->outlineColor, t->outlineColor, t->outlineColor, t->outlineColor};
        const Color fillColors[4] = {t->color, t->color, t->color, t->color};
        if (b.outline) {
            addQuad(layer, t->sortingOrder, f.t.z, seq, b.outline, corners, full, outlineColors, true, nullptr, {});
        }
        // The set lowest bit sorts the fill directly after its own outline, whose key and other
        // sequence bits are the same.
        addQuad(layer, t->sortingOrder, f.t.z, seq | 1u, b.fill, corners, full, fillColors, true, nullptr, {});
    }
}

// Draws a sprite that has no component, placed by its centre in world units. It only queues quads,
// so it must be called between the clearing of the lists in drawWorld and emit.
void Renderer::drawWorldSprite(const SpriteRef& sprite, int frame, Vec2 center, Vec2 size, Color tint,
                               const std::string& sortingLayer, int sortingOrder, float depth, float rotationDeg,
                               Color addColor) {
    const float k = CameraView::depthScale(depth) * view_.pixelsPerUnit();
    if (k <= 0 || sprite.name.empty()) return;
    const Vec2 c = view_.worldToScreen({center.x, center.y, depth});
    const float hw = size.x * 0.5f * k, hh = size.y * 0.5f * k;
    // Cheap rejection before any look-up: tile maps call this for many tiles.
    const float reach = std::fabs(hw) + std::fabs(hh);
    // The sum of the half sides is never less than the half diagonal, so the test holds for any
    // rotation: 3 and 4 give 7 against a diagonal of 5. NaN positions fail it too.
    if (!(c.x + reach >= 0 && c.x - reach <= view_.screen.x && c.y + reach >= 0 && c.y - reach <= view_.screen.y)) {
        ++stats_.culled;
        return;
    }
    BakedSprite* baked = sprites_.get(sprite.name);
    if (!baked->ok || baked->frames.empty()) return;
    const float cs = std::cos(rotationDeg * kDegToRad), sn = std::sin(rotationDeg * kDegToRad);
    auto corner = [&](float lx, float ly) {  // ly up in the world, down on screen
        return SDL_FPoint{c.x + lx * cs - ly * sn, c.y - (lx * sn + ly * cs)};
    };
    const SDL_FPoint corners[4] = {corner(-hw, hh), corner(hw, hh), corner(hw, -hh), corner(-hw, -hh)};
    const int f = baked->clampFrame(frame);
    const BakedFrame& bf = baked->frames[static_cast<std::size_t>(f)];
    const AtlasRegion* flash = addColor.a > 0.002f ? &sprites_.silhouette(*baked, f) : nullptr;
    // Without the top bit, these quads come before components of equal key, and among themselves
    // they keep the order of the calls.
    addFrame(sortingLayerIndex(sortingLayer), sortingOrder, depth, drawerSeq_++ & 0x7FFFFFFFu, bf, corners, tint, flash,
             addColor);
}

// The item index is the last tie-break because std::sort is not stable, and the pieces of one
// frame share both key and sequence number.
void Renderer::emit() {
    std::sort(order_.begin(), order_.end(), [](const SortEntry& a, const SortEntry& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.seq != b.seq ? a.seq < b.seq : a.index < b.index;
    });
    for (const SortEntry& e : order_) {
        const Item& it = items_[e.index];
        // Set anew for every item, since a flash drawn for the previous one leaves blending on.
        batcher_.setBlend(it.blend);
        if (it.pieceCount > 0) {
            // A split quad takes corner 0's colour throughout.
            emitPieces(it, it.texture, it.v[0].color, false);
            ++stats_.drawn;
            if (it.flashTexture) {
                batcher_.setBlend(true);
                emitPieces(it, it.flashTexture, it.flashColor, true);
                ++stats_.drawn;
            }
            continue;
        }
        batcher_.quad(it.texture, it.v);
        ++stats_.drawn;
        if (it.flashTexture) {
            // The flash goes directly over its own sprite, before the next item, so sprites in
            // front still cover it. It reuses the stored positions, snapped or not, so both line
            // up exactly.
            batcher_.setBlend(true);
            SDL_Vertex fv[4];
            for (int i = 0; i < 4; ++i) fv[i] = SDL_Vertex{it.v[i].position, it.flashColor, it.flashUv[i]};
            batcher_.quad(it.flashTexture, fv);
            ++stats_.drawn;
        }
    }
    // Leaves blending on for whatever is queued next. The flush comes before drawWorld reads the
    // batcher's counters.
    batcher_.setBlend(true);
    batcher_.flush();
}

}  // namespace engine
