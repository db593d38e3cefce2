// Baked frames cut into pieces, backdrops as bands, baked pixels kept on disk, the overdraw
// count and the frame-time overlay.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/bake_disk_cache.hpp"
#include "engine/render/frame_time_overlay.hpp"
#include "engine/render/sprite_bake.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/render/vector_sprite.hpp"
#include "render_support.hpp"
#include "support/fixture.hpp"

using engine::BakedImage;
using engine::PieceRect;
using render_test::Frame;

namespace {

// A frame of w x h pixels (border 2) whose alpha is given per pixel.
template <class F>
BakedImage image(int w, int h, F alpha) {
    // The border adds 2 pixels on each side, and the alpha function's coordinates start inside it.
    // Only alpha, the fourth byte, is written. A 40 x 40 frame gives an image 44 wide, so pixel
    // (0, 0) has its alpha at (2 * 44 + 2) * 4 + 3 = 363.
    BakedImage img;
    img.border = 2;
    img.width = w + 4;
    img.height = h + 4;
    img.rgba.assign(static_cast<std::size_t>(img.width) * img.height * 4, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            img.rgba[(static_cast<std::size_t>(y + 2) * img.width + x + 2) * 4 + 3] = alpha(x, y);
        }
    }
    return img;
}

// Every visible pixel lies in exactly one piece, and opaque pieces hold only opaque pixels.
template <class F>
void expectCovers(const std::vector<PieceRect>& pieces, int w, int h, F alpha) {
    // Piece coordinates leave out the border, so they match the alpha function's. ASSERT returns
    // from this helper only: checking stops at the first bad pixel, and the calling test carries
    // on.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int in = 0;
            for (const PieceRect& p : pieces) {
                if (x < p.x || x >= p.x + p.w || y < p.y || y >= p.y + p.h) continue;
                ++in;
                if (p.opaque) {
                    ASSERT_EQ(alpha(x, y), 255) << "opaque piece over a clear pixel " << x << "," << y;
                }
            }
            ASSERT_LE(in, 1) << "pieces overlap at " << x << "," << y;
            if (alpha(x, y)) {
                ASSERT_EQ(in, 1) << "visible pixel " << x << "," << y << " in no piece";
            }
        }
    }
}

// The process id keeps test programs running at the same time apart. Tests in one process share
// the path, so the constructor removes what an earlier one left. It does not create the folder;
// the cache code has to.
struct TempFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("burst_bake_" + std::to_string(::getpid()));
    TempFolder() { std::filesystem::remove_all(path); }
    ~TempFolder() {
        std::error_code ec;
        // The error_code form reports a failure without throwing, which a destructor must not do.
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

TEST(RenderBake, FramesAreCutIntoWhatTheyShowWithTheOpaquePartsMarked) {
    // Small frames are one piece: empty, fully opaque, and opaque under a clear top.
    EXPECT_TRUE(engine::cutPieces(image(40, 40, [](int, int) { return 0; })).empty());
    auto solid = engine::cutPieces(image(40, 40, [](int, int) { return 255; }));
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_TRUE(solid[0].opaque);
    EXPECT_EQ(solid[0].w * solid[0].h, 1600);
    // Rows 0 to 9 are clear, 10 and 11 half clear, the rest solid. The one piece starts at row 10
    // and holds mixed alpha, so it cannot be marked opaque.
    auto grass = [](int, int y) { return y < 10 ? 0 : y < 12 ? 128 : 255; };
    auto small = engine::cutPieces(image(40, 40, grass));
    ASSERT_EQ(small.size(), 1u);
    EXPECT_FALSE(small[0].opaque);
    EXPECT_EQ(small[0].y, 10) << "trimmed to the rows that show";
    expectCovers(small, 40, 40, grass);

    // A large frame of hills: clear sky above a wavy ridge, solid ground below.
    const int w = 1200, h = 300;
    // The ridge steps down one row every 7 pixels, from row 100 to 159, then jumps back up. Three
    // half-clear rows follow it, so each column is solid from ridge + 3.
    auto hills = [](int x, int y) {
        const int ridge = 100 + (x / 7) % 60;
        return y < ridge ? 0 : y < ridge + 3 ? 140 : 255;
    };
    const BakedImage big = image(w, h, hills);
    const auto pieces = engine::cutPieces(big);
    expectCovers(pieces, w, h, hills);
    long opaqueArea = 0, totalArea = 0;
    for (const PieceRect& p : pieces) {
        totalArea += static_cast<long>(p.w) * p.h;
        if (p.opaque) opaqueArea += static_cast<long>(p.w) * p.h;
    }
    // The highest ridge is at row 100, so even one box from there down has 1200 * 200 = 240,000
    // pixels; the limit is 1200 * 205 = 246,000.
    EXPECT_LT(totalArea, static_cast<long>(w) * (h - 95)) << "most of the clear sky is left out";
    // The lowest ridge is at row 159, so every column is solid from row 162, which leaves 138 full
    // rows. Opaque pieces must hold more than 130 rows' worth, 156,000 pixels.
    EXPECT_GT(opaqueArea, static_cast<long>(w) * (h - 170)) << "the ground below the highest ridge is opaque";
    // Drawn whole (the software renderer): one piece, the frame as baked.
    const auto whole = engine::cutPieces(big, true);
    // Even the clear sky stays in, which is why this piece is not opaque.
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].w, w);
    EXPECT_EQ(whole[0].h, h);
    EXPECT_FALSE(whole[0].opaque);
}

TEST(RenderBake, AFrameFillingGradientBecomesBandsOnlyOnLargeFrames) {
    // Wraps shapes in a sprite of 20 x 10 units with a 200 x 100 view, so one unit spans 10 view
    // steps. Text that does not parse is recorded as a failure, but the definition is still
    // returned.
    auto def = [](const std::string& shapes) {
        engine::SpriteDef d;
        std::string error;
        EXPECT_TRUE(engine::parseSpriteDef("sprites/Sky.json",
                                           R"({"size": [20, 10], "view": [200, 100], "shapes": [)" + shapes + "]}", d,
                                           error))
            << error;
        return d;
    };
    const engine::SpriteDef sky = def(
        R"({"rect": [0, 0, 200, 100], "fill": {"linear": [0, 20, 0, 100], "stops": [[0, "#0000ff"], [0.5, "#00ff00"], [1, "#ff0000"]]}},
           {"circle": [150, 30], "r": 10, "fill": "#ffffff"})");
    const engine::Backdrop b = engine::backdropOf(sky, 0, 60);  // 1200 x 600 pixels
    ASSERT_TRUE(b.present());
    EXPECT_TRUE(b.vertical);
    ASSERT_EQ(b.bands.size(), 3u) << "flat above the gradient's start, then one band per pair of stops";
    EXPECT_FLOAT_EQ(b.bands[0].from, 0);
    // Places are fractions of the height. The gradient runs from y 20 to 100 in a view of 100, so
    // it starts at 0.2, and the stop at 0.5 lies at 20 + 0.5 * 80 = 60, or 0.6.
    EXPECT_FLOAT_EQ(b.bands[0].to, 0.2f);
    EXPECT_EQ(b.bands[0].c0, b.bands[0].c1);
    EXPECT_FLOAT_EQ(b.bands[1].to, 0.6f);
    EXPECT_NEAR(b.bands[1].c1.g, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(b.bands[2].to, 1.0f);
    EXPECT_NEAR(b.bands[2].c1.r, 1.0f, 1e-4f);
    // The baked rest leaves the backdrop out: only the sun has alpha.
    const BakedImage rest = engine::bakeFrame(sky, 0, 60, 2, false, true);
    // At 60 pixels per unit the circle has a radius of 60 pixels and an area of about 11,300, well
    // under a tenth of the frame's roughly 720,000. The loop starts at byte 3 and steps by 4 to
    // read alpha alone.
    int shown = 0;
    for (std::size_t i = 3; i < rest.rgba.size(); i += 4) shown += rest.rgba[i] > 0;
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, rest.width * rest.height / 10);

    EXPECT_FALSE(engine::backdropOf(sky, 0, 10).present()) << "a small frame stays one texture";
    // Rounded corners leave parts of the frame uncovered, and so does the next rectangle, which
    // starts 10 steps in from the left.
    EXPECT_FALSE(engine::backdropOf(def(R"({"rect": [0, 0, 200, 100], "radius": 8, "fill": "#ffffff"})"), 0, 60).present());
    EXPECT_FALSE(engine::backdropOf(def(R"({"rect": [10, 0, 190, 100], "fill": "#ffffff"})"), 0, 60).present());
    EXPECT_FALSE(engine::backdropOf(def(R"({"rect": [0, 0, 200, 100], "fill": {"linear": [0, 0, 200, 100],
        "stops": [[0, "#000000"], [1, "#ffffff"]]}})"), 0, 60).present()) << "slanted gradients are baked";
}

// Colour from the place, so a test sees where a padded piece's pixels came from.
void paintByPlace(BakedImage& img) {
    // Red holds the low byte of x and green the high one, since an image can be wider than 256: x
    // = 1000 gives 232 and 3. Blue holds y, which repeats after 256 rows. Alpha is left as it was.
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            std::uint8_t* px = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
            px[0] = static_cast<std::uint8_t>(x);
            px[1] = static_cast<std::uint8_t>(x >> 8);
            px[2] = static_cast<std::uint8_t>(y);
        }
    }
}

TEST(RenderBake, CutFramesHoldTheirPiecesWithTheirSurroundingsOpaqueOnesFirst) {
    const int w = 1200, h = 300, pad = 2;
    auto hills = [](int x, int y) {
        const int ridge = 100 + (x / 7) % 60;
        return y < ridge ? 0 : y < ridge + 3 ? 140 : 255;
    };
    for (bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "whole" : "cut");
        BakedImage img = image(w, h, hills);
        paintByPlace(img);
        const engine::CutFrame cut = engine::cutFrame(img, pad, whole);
        EXPECT_EQ(cut.width, w);
        EXPECT_EQ(cut.height, h);
        std::vector<PieceRect> rects = engine::cutPieces(img, whole);
        ASSERT_EQ(cut.pieces.size(), rects.size()) << "the same pieces as cutPieces";
        bool seenBlended = false;
        for (const engine::CutPiece& p : cut.pieces) {
            // Once a blended piece is seen the flag stays set, so a later opaque piece fails.
            if (!p.rect.opaque) seenBlended = true;
            EXPECT_FALSE(p.rect.opaque && seenBlended) << "an opaque piece after a blended one";
            const int pw = p.rect.w + 2 * pad, ph = p.rect.h + 2 * pad;
            ASSERT_EQ(p.rgba.size(), static_cast<std::size_t>(pw) * ph * 4);
            for (int y = 0; y < ph; ++y) {
                for (int x = 0; x < pw; ++x) {
                    // The image's own pixel there, its edge ones repeated beyond it.
                    const int sx = std::clamp(p.rect.x + img.border - pad + x, 0, img.width - 1);
                    // Piece coordinates start inside the border, so the border is added and the
                    // padding taken off. With both at 2 they cancel: a full-height piece at row 0
                    // reads image rows 0 to 303, exactly the whole image. The clamp matters only
                    // when the padding is wider than the border.
                    const int sy = std::clamp(p.rect.y + img.border - pad + y, 0, img.height - 1);
                    const std::uint8_t* want = &img.rgba[(static_cast<std::size_t>(sy) * img.width + sx) * 4];
                    const std::uint8_t* got = &p.rgba[(static_cast<std::size_t>(y) * pw + x) * 4];
                    ASSERT_TRUE(std::equal(want, want + 4, got)) << "piece at " << p.rect.x << "," << p.rect.y
                                                                 << " pixel " << x << "," << y;
                }
            }
        }
    }
    EXPECT_TRUE(engine::cutFrame(image(40, 40, [](int, int) { return 0; }), pad).pieces.empty());
}

TEST(RenderBake, CutFramesAreKeptOnDiskAndReadBackTheSame) {
    TempFolder folder;
    const int pad = 2;
    // Alpha runs from 0 to 29 * 7 + 19 = 222, so this frame has no solid pixel. The hills add a
    // frame of several pieces, and the last frame has none.
    BakedImage ramp = image(30, 20, [](int x, int y) { return (x * 7 + y) % 256; });
    paintByPlace(ramp);
    BakedImage hills = image(1200, 300, [](int x, int y) { return y < 100 + (x / 7) % 60 ? 0 : 255; });
    paintByPlace(hills);
    const std::vector<engine::CutFrame> frames{engine::cutFrame(ramp, pad), engine::cutFrame(hills, pad),
                                               engine::cutFrame(image(8, 8, [](int, int) { return 0; }), pad)};
    ASSERT_GT(frames[1].pieces.size(), 2u);
    const std::uint64_t key = engine::bakeKey("{\"size\": [1, 1]}", 60, 2);
    engine::writeCutFrames(folder.path.string(), "Thing", key, pad, frames);
    std::vector<engine::CutFrame> back;
    ASSERT_TRUE(engine::readCutFrames(folder.path.string(), "Thing", key, pad, back));
    ASSERT_EQ(back.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back[i].width, frames[i].width);
        EXPECT_EQ(back[i].height, frames[i].height);
        ASSERT_EQ(back[i].pieces.size(), frames[i].pieces.size());
        for (std::size_t k = 0; k < frames[i].pieces.size(); ++k) {
            const PieceRect &a = back[i].pieces[k].rect, &b = frames[i].pieces[k].rect;
            EXPECT_TRUE(a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.opaque == b.opaque) << k;
            EXPECT_EQ(back[i].pieces[k].rgba, frames[i].pieces[k].rgba) << k;
        }
    }
    // Another sprite text or resolution is another key: nothing to read, so it bakes anew.
    EXPECT_NE(engine::bakeKey("{\"size\": [2, 1]}", 60, 2), key);
    EXPECT_NE(engine::bakeKey("{\"size\": [1, 1]}", 61, 2), key);
    EXPECT_FALSE(engine::readCutFrames(folder.path.string(), "Thing", key + 1, pad, back));
    // A newer bake replaces the file; a damaged file (cut short or longer than written) is
    // removed, not trusted.
    engine::writeCutFrames(folder.path.string(), "Thing", key + 1, pad, frames);
    EXPECT_FALSE(engine::readCutFrames(folder.path.string(), "Thing", key, pad, back));
    // Rebuilds the cache's file name: the sprite name, a dash and the key as 16 hex digits, hence
    // 17 bytes with the closing null. It must match the name the cache writes.
    const auto file = [&](std::uint64_t k) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(k));
        return folder.path / "sprites" / ("Thing-" + std::string(hex) + ".bake");
    };
    for (const char* damage : {"short", "long"}) {
        SCOPED_TRACE(damage);
        // Written again each round, as the round before ended with the file removed.
        engine::writeCutFrames(folder.path.string(), "Thing", key + 1, pad, frames);
        ASSERT_TRUE(engine::readCutFrames(folder.path.string(), "Thing", key + 1, pad, back));
        // Without this, a wrong name here would let the final check for a missing file pass for
        // nothing.
        ASSERT_TRUE(std::filesystem::exists(file(key + 1)));
        if (std::string(damage) == "short") {
            std::filesystem::resize_file(file(key + 1), std::filesystem::file_size(file(key + 1)) - 5);
        } else {
            // Appending leaves the written bytes as they were, so the extra length is the only
            // sign of damage.
            std::FILE* f = std::fopen(file(key + 1).string().c_str(), "ab");
            ASSERT_NE(f, nullptr);
            std::fputs("more", f);
            std::fclose(f);
        }
        EXPECT_FALSE(engine::readCutFrames(folder.path.string(), "Thing", key + 1, pad, back));
        // The successful read above filled this vector, so the failed one has to empty it.
        EXPECT_TRUE(back.empty());
        EXPECT_FALSE(std::filesystem::exists(file(key + 1)));
    }
}

TEST(RenderBake, ASecondStartReadsTheBakesAndDrawsTheSamePicture) {
    TempFolder folder;
    engine::setBakeCacheFolder(folder.path.string());
    const char* scene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "backgroundColor": "#203040"}]},
  {"name": "P", "position": [-2, 0], "components": [{"type": "SpriteRenderer", "sprite": "Player"}]},
  {"name": "E", "position": [2, 0], "components": [{"type": "SpriteRenderer", "sprite": "Enemy001"}]}]})";
    Frame first, second;
    int bakedFirst = 0, fromDiskSecond = 0, bakedSecond = 0;
    // Each run has its own world and render target, so the sprite cache in memory starts anew and
    // only the folder on disk is shared.
    for (int run = 0; run < 2; ++run) {
        testing_support::TestWorld w;
        w.load(scene);
        engine::OffscreenTarget target(320, 180);
        ASSERT_TRUE(target.ok());
        target.renderer().drawFrame(w);
        Frame& f = run == 0 ? first : second;
        f.width = 320;
        f.height = 180;
        target.readPixels(f.px);
        const engine::SpriteCache& cache = target.renderer().sprites();
        if (run == 0) {
            bakedFirst = cache.framesBaked();
        } else {
            fromDiskSecond = cache.framesFromDisk();
            bakedSecond = cache.framesBaked();
        }
    }
    engine::setBakeCacheFolder("");
    // Guards the comparison below: 0 frames baked and 0 read would also be equal.
    EXPECT_GT(bakedFirst, 0);
    EXPECT_EQ(bakedSecond, 0);
    EXPECT_EQ(fromDiskSecond, bakedFirst);
    EXPECT_EQ(first.px, second.px);
}

TEST(RenderBake, OverdrawCountsBlendedAndOpaqueScreenPixels) {
    struct Case {
        const char* sprite;
        float scale;
        // Counted in whole screens: pixels drawn divided by the 320 * 180 = 57,600 on screen.
        double opaqueScreens, blendedScreens;  // expected, within 0.05
    };
    // "Square" is opaque: large on screen it draws without blending; small, it blends with the
    // rest of its batch. "Coin" has clear corners and always blends.
    const Case cases[] = {{"Square", 40, 1.0, 0.0}, {"Square", 0.2f, 0.0, 0.0}, {"Coin", 120, 0.0, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite + std::string(" x") + std::to_string(c.scale));
        testing_support::TestWorld w;
        w.load(R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
          {"name": "S", "scale": [)" + std::to_string(c.scale) + ", " + std::to_string(c.scale) +
               R"(, 1], "components": [{"type": "SpriteRenderer", "sprite": ")" + c.sprite + R"("}]}]})");
        engine::OffscreenTarget target(320, 180);
        ASSERT_TRUE(target.ok());
        target.renderer().drawFrame(w);
        const auto& st = target.renderer().stats();
        EXPECT_NEAR(st.screenPixels, 320.0 * 180.0, 1);
        EXPECT_NEAR(st.opaquePixels / st.screenPixels, c.opaqueScreens, 0.05);
        EXPECT_NEAR(st.blendedPixels / st.screenPixels, c.blendedScreens, 0.05);
        // The small square is lost in the 0.05 tolerance, which is 2,880 pixels here, so this
        // check tells a blended square from none at all.
        if (c.scale < 1) {
            EXPECT_GT(st.blendedPixels, 0);
        }
        EXPECT_EQ(st.drawn, 1) << st.culled;
    }
}

// Backdrop bands go to the batcher with no texture: plain colour, an opaque band replacing what
// is below and a see-through one mixing with it, between textured batches of either kind.
TEST(RenderBake, UntexturedBatchesDrawPlainColourBetweenTexturedOnes) {
    engine::OffscreenTarget target(50, 20);
    ASSERT_TRUE(target.ok());
    SDL_Renderer* sdl = target.sdl();
    engine::Batcher& b = target.renderer().batcher();
    const engine::AtlasRegion& white = target.renderer().sprites().white();
    // A strip 10 pixels wide and 20 high, the whole height of the target. The texture coordinates
    // matter only when a texture is given.
    auto rect = [&](SDL_Texture* tex, float x0, SDL_Color c) {
        const float x1 = x0 + 10;
        const SDL_Vertex v[4] = {{{x0, 0}, c, {white.u0, white.v0}}, {{x1, 0}, c, {white.u1, white.v0}},
                                 {{x1, 20}, c, {white.u1, white.v1}}, {{x0, 20}, c, {white.u0, white.v1}}};
        b.quad(tex, v);
    };
    const SDL_Color green{0, 255, 0, 255}, halfRed{255, 0, 0, 128};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        // Blue shows whether a strip mixed with what lies below or replaced it.
        SDL_SetRenderDrawColor(sdl, 0, 0, 255, 255);
        SDL_RenderClear(sdl);
        b.setBlend(false);
        rect(nullptr, 0, green);
        b.setBlend(true);
        rect(white.texture, 10, halfRed);
        rect(nullptr, 20, halfRed);
        b.setBlend(false);
        rect(white.texture, 30, green);
        b.setBlend(true);
        rect(nullptr, 40, halfRed);
        b.flush();
        Frame f;
        f.width = 50;
        f.height = 20;
        ASSERT_TRUE(target.readPixels(f.px));
        // Samples the middle of each opaque strip; the mask drops the top byte and compares colour
        // alone.
        for (int x : {5, 35}) EXPECT_EQ(f.at(x, 10) & 0xFFFFFFu, 0x00FF00u) << x;
        for (int x : {15, 25, 45}) {
            // Alpha 128 of 255 is about 0.502, so red becomes 255 * 0.502 = 128 and 127 of the
            // blue remains, with or without a texture.
            EXPECT_NEAR(Frame::red(f.at(x, 10)), 128, 3) << x;
            EXPECT_NEAR(Frame::blue(f.at(x, 10)), 127, 3) << x;
            EXPECT_EQ(Frame::green(f.at(x, 10)), 0) << x;
        }
    }
}

TEST(RenderBake, TheFrameTimeOverlayShowsAtTheBottomWhenSwitchedOn) {
    const char* scene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "backgroundColor": "#ffffff"}]}]})";
    // The camera clears to white, so dark pixels in this area, 200 x 60 at the bottom centre, can
    // come only from the overlay. The switch is not part of a world, so each call sets it.
    auto darkAtBottom = [&](bool shown) {
        engine::setFrameTimeOverlay(shown);
        testing_support::TestWorld w;
        w.load(scene);
        const Frame f = render_test::draw(w, 640, 360);
        int dark = 0;
        for (int y = 300; y < 360; ++y) {
            for (int x = 220; x < 420; ++x) dark += Frame::luma(f.at(x, y)) < 160;
        }
        return dark;
    };
    EXPECT_EQ(darkAtBottom(false), 0);
    EXPECT_GT(darkAtBottom(true), 1000) << "the dark panel with its figures";
    // The call before left the overlay on, so one toggle turns it off.
    engine::toggleFrameTimeOverlay();
    EXPECT_FALSE(engine::frameTimeOverlayShown());
    EXPECT_EQ(darkAtBottom(false), 0);
}
