#include <gtest/gtest.h>

#include "engine/render/offscreen.hpp"
#include "render_support.hpp"

using render_test::Frame;

namespace {
// Draws one string white on black through the overlay painter; returns the lit pixels.
Frame drawText(const std::string& text, float size = 48) {
    engine::OffscreenTarget target(256, 96);
    Frame f;
    if (!target.ok()) return f;
    SDL_SetRenderDrawColor(target.sdl(), 0, 0, 0, 255);
    SDL_RenderClear(target.sdl());
    engine::TextStyle style;
    style.sizePx = size;
    style.align = engine::TextAlign::Left;
    style.wrap = false;
    target.renderer().painter().drawText(text, {4, 0, 248, 96}, style);
    target.renderer().batcher().flush();
    f.width = 256;
    f.height = 96;
    target.readPixels(f.px);
    return f;
}
std::vector<bool> mask(const Frame& f) {
    std::vector<bool> m(f.px.size());
    for (std::size_t i = 0; i < f.px.size(); ++i) m[i] = Frame::luma(f.px[i]) > 128;
    return m;
}
int count(const std::vector<bool>& m) { return static_cast<int>(std::count(m.begin(), m.end(), true)); }
int differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}
}  // namespace

TEST(RenderText, ChineseCharactersGetTheirOwnGlyphsNotTheMissingBox) {
    // U+E000 is in no font here: it shows the missing-glyph box.
    auto tofu = mask(drawText("\xEE\x80\x80"));
    auto dash = mask(drawText("衝"));
    auto thorn = mask(drawText("刺"));
    ASSERT_FALSE(tofu.empty());
    EXPECT_GT(count(dash), 150);
    EXPECT_GT(count(thorn), 150);
    EXPECT_GT(differing(dash, thorn), 150);  // two characters, two shapes
    EXPECT_GT(differing(dash, tofu), 150);
    EXPECT_GT(differing(thorn, tofu), 150);
}

TEST(RenderText, MixedLatinAndChineseStringsRenderWhole) {
    auto latin = mask(drawText("Run"));
    auto mixed = mask(drawText("跑 Run"));
    auto chinese = mask(drawText("跑"));
    EXPECT_GT(count(latin), 100);
    // The mixed string holds both parts' ink.
    EXPECT_NEAR(count(mixed), count(latin) + count(chinese), (count(latin) + count(chinese)) / 8);
}

TEST(RenderText, MeasuresGrowWithTextAndBadBytesAreSafe) {
    engine::OffscreenTarget target(64, 64);
    ASSERT_TRUE(target.ok());
    engine::Painter& p = target.renderer().painter();
    engine::TextStyle style;
    style.sizePx = 20;
    engine::Vec2 one = p.measureText("Burst", style);
    engine::Vec2 two = p.measureText("Burst Runner", style);
    engine::Vec2 lines = p.measureText("Burst\nRunner", style);
    EXPECT_GT(one.x, 20);
    EXPECT_GT(two.x, one.x * 1.5f);
    EXPECT_NEAR(lines.y, one.y * 2, 2);
    // Broken UTF-8 (a lone continuation byte, a cut-off sequence) draws replacement marks.
    engine::Vec2 bad = p.measureText(std::string("A\x80" "B\xE8\xA1", 5), style);
    EXPECT_GT(bad.x, p.measureText("AB", style).x);
}

TEST(RenderText, WrappingBreaksLinesToFitTheBox) {
    engine::OffscreenTarget target(400, 300);
    ASSERT_TRUE(target.ok());
    engine::TextStyle style;
    style.sizePx = 20;
    const engine::TextBlock& wide = target.renderer().text().get("one two three four five six", 20, false, 0, engine::TextAlign::Left, 0);
    const engine::TextBlock& narrow = target.renderer().text().get("one two three four five six", 20, false, 90, engine::TextAlign::Left, 0);
    const engine::TextBlock& cjk = target.renderer().text().get("衝刺跑者衝刺跑者衝刺跑者", 20, false, 90, engine::TextAlign::Left, 0);
    EXPECT_EQ(wide.lines, 1);
    EXPECT_GE(narrow.lines, 3);
    EXPECT_LE(narrow.width, 90);
    EXPECT_GE(cjk.lines, 3);  // Chinese breaks between characters
    EXPECT_LE(cjk.width, 90);
}

// A line typed out letter by letter makes a texture for every prefix; the cache lets go of the
// prefixes no longer drawn, so their bytes stay bounded, while a string drawn every frame (the
// interface's counter) keeps its one texture throughout. Typed twice: the bound holds again.
TEST(RenderText, TypedOutLinesDoNotPileUpTexturesWhileShownStringsStay) {
    engine::OffscreenTarget target(64, 64);
    ASSERT_TRUE(target.ok());
    engine::TextCache& cache = target.renderer().text();
    const std::string line =
        "Rin, do you read me? The village beacon just went dark, and the fields beyond the river are "
        "full of their machines. Keep to the high ground and do not let them see you coming.";
    const SDL_Texture* counter = cache.get("100 / 100", 32, true, 0, engine::TextAlign::Center, 2).fill;
    ASSERT_NE(counter, nullptr);
    std::size_t highest = 0, largest = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t n = 1; n <= line.size(); ++n) {
            const engine::TextBlock& typed = cache.get(line.substr(0, n), 48, false, 1420, engine::TextAlign::Left, 0);
            largest = std::max(largest, static_cast<std::size_t>(typed.width) * typed.height * 4);
            EXPECT_EQ(cache.get("100 / 100", 32, true, 0, engine::TextAlign::Center, 2).fill, counter) << n;
            cache.endFrame();
            highest = std::max(highest, cache.bytes());
        }
        EXPECT_LE(cache.bytes(), engine::TextCache::kByteLimit + 3 * largest) << "pass " << pass;
    }
    // Without the bound every prefix would have stayed: far more than the limit.
    ASSERT_GT(largest * line.size() / 2, engine::TextCache::kByteLimit * 2);
    EXPECT_LE(highest, engine::TextCache::kByteLimit + 3 * largest);
    EXPECT_LT(cache.size(), line.size() / 2);
}
