/*
 * Turns named vector sprites into texture regions and drawable pieces for one renderer. A request
 * enters through get, which loads the definition, reads the cut frames from disk or bakes and
 * stores them, and lets buildFrame upload each piece through place. Images go into shared pages
 * packed by a skyline, or into a page of their own when they are big. A large enough change of
 * resolution destroys pages and sprites together, and the new generation number tells holders of
 * sprite pointers to fetch them again. The free functions work out where a piece lies on screen
 * and in a texture.
 */
#include "engine/render/sprite_cache.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.hpp"
#include "engine/render/bake_disk_cache.hpp"
#include "engine/render/rasterizer.hpp"
#include "engine/render/sprite_bake.hpp"

namespace engine {
namespace {
// The first value is 1, so a holder whose stored generation starts at 0 matches no cache. One
// counter serves all caches, so two of them cannot share a number.
std::uint64_t nextGeneration() {
    static std::uint64_t g = 0;
    return ++g;
}

// A function-local static is built on the first call, so the folder can be set during start-up
// without depending on the order of static initialisation.
std::string& diskFolder() {
    static std::string folder;
    return folder;
}
}  // namespace

// Affects sprites loaded from now on; those already in a cache stay as they are.
void setBakeCacheFolder(const std::string& folder) { diskFolder() = folder; }
const std::string& bakeCacheFolder() { return diskFolder(); }

// The frame may be rotated or skewed, so a point is the top-left corner plus a fraction of the top
// edge and a fraction of the left edge. The bottom-right corner is not needed for this, as a
// parallelogram's other three corners fix it.
void pieceCorners(const SDL_FPoint f[4], const FramePiece& p, SDL_FPoint out[4]) {
    // f[0] + u (f[1] - f[0]) + v (f[3] - f[0])
    const float ux = f[1].x - f[0].x, uy = f[1].y - f[0].y, vx = f[3].x - f[0].x, vy = f[3].y - f[0].y;
    auto at = [&](float u, float v) { return SDL_FPoint{f[0].x + ux * u + vx * v, f[0].y + uy * u + vy * v}; };
    // A whole-frame piece gets the corners exactly as given, free of the rounding that the
    // arithmetic below could add.
    if (p.x0 == 0 && p.y0 == 0 && p.x1 == 1 && p.y1 == 1) {
        for (int i = 0; i < 4; ++i) out[i] = f[i];
        return;
    }
    out[0] = at(p.x0, p.y0);
    out[1] = at(p.x1, p.y0);
    out[2] = at(p.x1, p.y1);
    out[3] = at(p.x0, p.y1);
}

bool drawsUnblended(const FramePiece& p, Color tint, const SDL_FPoint c[4]) {
    constexpr float kMinPixels = 128 * 128;
    if (!p.opaque || tint.a < 1) return false;
    const float ux = c[1].x - c[0].x, uy = c[1].y - c[0].y, vx = c[3].x - c[0].x, vy = c[3].y - c[0].y;
    // The cross product of the two edges is the area in pixels, also when the frame is rotated;
    // fabs covers flipped frames, where it is negative. A piece of 128 x 128 just qualifies, one
    // of 200 x 80 (16000) does not.
    return std::fabs(ux * vy - uy * vx) >= kMinPixels;
}

// Interpolates inside the given region, not from 0 to 1, because that region may be a small part
// of an atlas page. With u from 0.1 to 0.5, a piece starting at x0 = 0.25 gets u0 = 0.2.
AtlasRegion pieceRegion(const AtlasRegion& w, const FramePiece& p) {
    AtlasRegion r = w;
    r.u0 = w.u0 + (w.u1 - w.u0) * p.x0;
    r.u1 = w.u0 + (w.u1 - w.u0) * p.x1;
    r.v0 = w.v0 + (w.v1 - w.v0) * p.y0;
    r.v1 = w.v0 + (w.v1 - w.v0) * p.y1;
    return r;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer), generation_(nextGeneration()) {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0) {
        // The smaller of the two limits is kept, since this one number bounds both sides of a
        // texture. The default of 4096 stays when the renderer reports no limit.
        maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    maxTexture_ = std::clamp(maxTexture_, 256, 8192);
    // SDL's software renderer (reference pictures, tests) draws frames whole and at full
    // resolution: it stretches each piece on its own, so cuts would show as faint lines, and its
    // triangle filler and rectangle copy scale differently, which an upscaled frame would show.
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) cutFrames_ = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    addBuiltIns();
}

// Runs while the renderer still exists: SDL frees a renderer's textures along with it, and clear
// would then destroy them a second time.
SpriteCache::~SpriteCache() { clear(); }

// Every BakedSprite pointer handed out by get dangles after this, which the new generation
// signals. white_ and disc_ still name destroyed textures until addBuiltIns runs again, so a cache
// that stays in use must call it next.
void SpriteCache::clear() {
    for (Page& p : pages_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
    pages_.clear();
    sprites_.clear();
    generation_ = nextGeneration();
}

bool SpriteCache::setResolution(float ppu) {
    // Written as a negated comparison so that NaN also ends up as 1.
    if (!(ppu > 1)) ppu = 1;
    if (ppu > 1024) ppu = 1024;
    // Changes within a factor of 1.4 keep the present bake, so dragging a window edge does not
    // bake everything at each step. From 60, a request for 80 is ignored and one for 90 is taken.
    if (ppu_ > 0 && ppu < ppu_ * 1.4f && ppu > ppu_ / 1.4f) return false;
    bool hadSprites = !sprites_.empty();
    ppu_ = ppu;
    // With no sprites there is nothing to bake anew; the built-in shapes do not depend on the
    // resolution and stay valid.
    if (!hadSprites) return false;
    clear();
    addBuiltIns();
    return true;
}

// Needs an empty page list to put the white area on the first page, which holds in the constructor
// and after clear.
void SpriteCache::addBuiltIns() {
    std::vector<std::uint8_t> white(8 * 8 * 4, 255);
    white_ = place(white, 8, 8, 0);
    // Shrink to the middle so linear filtering never reaches a neighbour.
    float du = (white_.u1 - white_.u0) * 0.375f, dv = (white_.v1 - white_.v0) * 0.375f;
    // Cuts 3 of the 8 texels from each side, leaving the middle 2 x 2. This image has no border of
    // its own, so sampling nearer its edge could blend in whatever is packed beside it.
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

// The returned reference points into pages_ and lasts only until the next page is added. A page is
// recorded even when its texture cannot be created, so callers must check for a null texture.
SpriteCache::Page& SpriteCache::newPage(int w, int h, bool shared) {
    Page p;
    p.width = w;
    p.height = h;
    p.shared = shared;
    p.texture = renderer_ ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h) : nullptr;
    if (p.texture) {
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
        // Start transparent: a static texture's first contents are undefined. A page of its own
        // is filled by its one image at once.
        std::vector<std::uint8_t> zero(shared ? static_cast<std::size_t>(w) * 4 * 64 : 0, 0);
        // Clears in strips of 64 rows, so a 1024 x 1024 page needs a 256 KB buffer instead of 4
        // MB. The last strip is shortened to the page's height.
        for (int y = 0; shared && y < h; y += 64) {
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

// Skyline packing, lowest fit first (ties: leftmost): frames of mixed heights fill a page far
// better than shelves do.
bool SpriteCache::allocate(Page& page, int w, int h, int& x, int& y) {
    if (w > page.width || h > page.height) return false;
    // A fresh page starts as one segment at height 0 over its full width. From then on the
    // segments run left to right without gaps or overlaps, which the search and the update below
    // rely on.
    if (page.skyline.empty()) page.skyline.push_back(Skyline{0, 0, page.width});
    auto& sky = page.skyline;
    int bestY = page.height + 1, bestI = -1;
    for (std::size_t i = 0; i < sky.size(); ++i) {
        const int left = sky[i].x;
        // Segments are sorted by x, so once one leaves too little room to the right, the later
        // ones do too.
        if (left + w > page.width) break;
        int top = 0, covered = 0;
        for (std::size_t j = i; j < sky.size() && covered < w; ++j) {
            // The image rests on the highest segment under it. After an 8 x 8 image at the origin
            // of a 1024 page, a 132 x 132 one would rest at y = 8 on the first segment but at y =
            // 0 from x = 8, so it goes to (8, 0).
            top = std::max(top, sky[j].y);
            covered = sky[j].x + sky[j].w - left;
        }
        if (top + h <= page.height && top < bestY) {
            bestY = top;
            bestI = static_cast<int>(i);
        }
    }
    if (bestI < 0) return false;
    x = sky[static_cast<std::size_t>(bestI)].x;
    y = bestY;
    // The new segment replaces what it covers; a segment cut by its right end keeps the rest.
    const int right = x + w;
    std::size_t i = static_cast<std::size_t>(bestI);
    std::size_t j = i;
    while (j < sky.size() && sky[j].x + sky[j].w <= right) ++j;
    if (j < sky.size() && sky[j].x < right) {
        sky[j].w -= right - sky[j].x;
        sky[j].x = right;
    }
    sky.erase(sky.begin() + static_cast<std::ptrdiff_t>(i), sky.begin() + static_cast<std::ptrdiff_t>(j));
    sky.insert(sky.begin() + static_cast<std::ptrdiff_t>(i), Skyline{x, y + h, w});
    // Neighbours at one height become one segment.
    for (std::size_t k = 0; k + 1 < sky.size();) {
        // Merging keeps the list short and lets later searches start on one wide segment.
        if (sky[k].y == sky[k + 1].y) {
            sky[k].w += sky[k + 1].w;
            sky.erase(sky.begin() + static_cast<std::ptrdiff_t>(k) + 1);
        } else {
            ++k;
        }
    }
    return true;
}

AtlasRegion SpriteCache::place(const std::vector<std::uint8_t>& rgba, int w, int h, int border) {
    const int pageSize = std::min(kPageSize, maxTexture_);
    Page* page = nullptr;
    int x = 0, y = 0;
    // Anything over half a page on either side gets its own texture, as it would leave little
    // usable room in a shared one. With 1024 pages that means more than 512 pixels.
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
            // Cannot fail: the page is empty and the image is at most half its size each way.
            allocate(*page, w, h, x, y);
        }
    }
    AtlasRegion r;
    r.texture = page->texture;
    if (page->texture) {
        SDL_Rect rect{x, y, std::min(w, page->width), std::min(h, page->height)};
        // The row stride stays that of the full image even when the rectangle is clipped to the
        // page, so each row still starts at the right pixel.
        SDL_UpdateTexture(page->texture, &rect, rgba.data(), w * 4);
    }
    const float pw = static_cast<float>(page->width), ph = static_cast<float>(page->height);
    // The region leaves out the border, which stays in the texture only for filtering to read. A
    // 132 pixel image with border 2 at x = 8 spans 10 to 138.
    r.u0 = static_cast<float>(x + border) / pw;
    r.v0 = static_cast<float>(y + border) / ph;
    r.u1 = static_cast<float>(std::min(x + w - border, page->width)) / pw;
    r.v1 = static_cast<float>(std::min(y + h - border, page->height)) / ph;
    return r;
}

std::size_t SpriteCache::textureBytes() const {
    std::size_t n = 0;
    for (const Page& p : pages_) n += static_cast<std::size_t>(p.width) * p.height * 4;
    return n;
}

AtlasRegion SpriteCache::placePiece(const CutPiece& piece) {
    return place(piece.rgba, piece.rect.w + 2 * kBorder, piece.rect.h + 2 * kBorder, kBorder);
}

void SpriteCache::buildFrame(BakedFrame& out, const SpriteDef& def, int frame, float ppu, const CutFrame& cut) {
    out.pieces.clear();
    // Must agree with the flag get passes to bakeFrame: a backdrop left out of the pixels has to
    // appear here as bands, and one baked in must not be drawn twice. Bands are added first, so
    // they lie behind the pieces.
    const Backdrop back = cutFrames_ ? backdropOf(def, frame, ppu) : Backdrop{};
    for (const BackdropBand& b : back.bands) {
        FramePiece p;
        // No texture: plain vertex colour, which the display fills far more cheaply than a
        // texture read per pixel (a band may cover the whole screen).
        p.image = white_;
        p.image.texture = nullptr;
        if (back.vertical) {
            p.y0 = b.from;
            p.y1 = b.to;
            p.corner[0] = p.corner[1] = b.c0;
            p.corner[2] = p.corner[3] = b.c1;
        } else {
            p.x0 = b.from;
            p.x1 = b.to;
            p.corner[0] = p.corner[3] = b.c0;
            p.corner[1] = p.corner[2] = b.c1;
        }
        p.opaque = b.c0.a >= 1 && b.c1.a >= 1;
        out.pieces.push_back(p);
    }
    const float cw = static_cast<float>(cut.width), ch = static_cast<float>(cut.height);
    // The pieces do not overlap and the opaque ones come first: one switch of blending per frame.
    for (const CutPiece& piece : cut.pieces) {
        const PieceRect& r = piece.rect;
        FramePiece p;
        p.image = placePiece(piece);
        p.x0 = static_cast<float>(r.x) / cw;
        p.x1 = static_cast<float>(r.x + r.w) / cw;
        p.y0 = static_cast<float>(r.y) / ch;
        p.y1 = static_cast<float>(r.y + r.h) / ch;
        if (r.x + r.w == static_cast<int>(cw)) p.x1 = 1;
        if (r.y + r.h == static_cast<int>(ch)) p.y1 = 1;
        p.opaque = r.opaque;
        out.pieces.push_back(p);
    }
}

// The result stays valid until the cache is cleared. Sprites that fail to load are stored too, so
// a missing file is not read again on each request.
BakedSprite* SpriteCache::get(const std::string& name) {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second.get();
    auto s = std::make_unique<BakedSprite>();
    s->name = name;
    std::string error, text;
    if (!loadSpriteDef(name, s->def, error, &text)) {
        logFaultOnce(error);
    } else {
        s->ok = true;
        s->size = s->def.size;
        s->pivot = s->def.pivot;
        // The limit leaves room for the border on both sides, so the bordered image still fits in
        // a texture.
        s->pixelsPerUnit = bakeResolution(s->def, ppu_, maxTexture_ - 2 * kBorder, cutFrames_);
        const int count = s->def.frameCount();
        s->frames.resize(static_cast<std::size_t>(count));
        // The sign of the border keeps whole frames and cut ones under different keys, because
        // their pixels and pieces differ for the same sprite text and resolution.
        const std::uint64_t key = bakeKey(text, s->pixelsPerUnit, cutFrames_ ? kBorder : -kBorder);
        std::vector<CutFrame> cut;
        // A stored set with another number of frames is rejected as a whole, and all frames are
        // baked and written again.
        if (readCutFrames(bakeCacheFolder(), name, key, kBorder, cut) && static_cast<int>(cut.size()) == count) {
            fromDisk_ += count;
        } else {
            cut.clear();
            for (int f = 0; f < count; ++f) {
                cut.push_back(cutFrame(bakeFrame(s->def, f, s->pixelsPerUnit, kBorder, false, cutFrames_), kBorder,
                                       !cutFrames_));
            }
            baked_ += count;
            writeCutFrames(bakeCacheFolder(), name, key, kBorder, cut);
        }
        for (int f = 0; f < count; ++f) {
            buildFrame(s->frames[static_cast<std::size_t>(f)], s->def, f, s->pixelsPerUnit, cut[static_cast<std::size_t>(f)]);
        }
    }
    // Taken before the move; the sprite itself lives on the heap, so this address survives the map
    // growing.
    BakedSprite* out = s.get();
    sprites_.emplace(name, std::move(s));
    return out;
}

const AtlasRegion& SpriteCache::silhouette(BakedSprite& s, int frame) {
    static const AtlasRegion none;
    if (!s.ok || s.frames.empty()) return none;
    BakedFrame& f = s.frames[static_cast<std::size_t>(s.clampFrame(frame))];
    if (!f.hasSilhouette) {
        // Bakes the whole frame with its backdrop shape included, as a silhouette is one image and
        // has no bands to stand in for that shape. It goes to the atlas only, not to the disk
        // folder.
        BakedImage img = bakeFrame(s.def, s.clampFrame(frame), s.pixelsPerUnit, kBorder, true);
        f.silhouette = place(img.rgba, img.width, img.height, img.border);
        f.hasSilhouette = true;
    }
    return f.silhouette;
}

}  // namespace engine
