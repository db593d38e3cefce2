/*
 * Checks the `_AddColor` material property by drawing one sprite on black and measuring the
 * resulting pixels. Each drawing builds its own world, sets the colour on the sprite's material
 * before the frame is drawn, and hands back a Frame for the brightness or colour counts. The last
 * test draws nothing: it reads the property from scene JSON and from an instantiated copy.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "render_support.hpp"
#include "support/fixture.hpp"

using render_test::Frame;

namespace {
// At 10 degrees the view is 20 * tan(5 degrees), about 1.75 units tall, so 180 rows give roughly
// 103 px a unit and the sprite covers enough pixels to average.
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 10, "backgroundColor": "#000000"}]},
  {"name": "Enemy", "components": [{"type": "SpriteRenderer", "sprite": "Enemy001"}]}]})";

struct Ink {
    double luma = 0;
    int pixels = 0;
};
// Mean brightness of the pixels the sprite covers (anything not the black background).
Ink ink(const Frame& f) {
    Ink i;
    double sum = 0;
    for (std::uint32_t c : f.px) {
        // The mask drops alpha, since the opaque background is 0xFF000000 and not 0.
        if ((c & 0xFFFFFF) == 0) continue;
        sum += Frame::luma(c);
        ++i.pixels;
    }
    i.luma = i.pixels ? sum / i.pixels : 0;
    return i;
}

Frame drawWithAddColor(engine::Color add) {
    testing_support::TestWorld w;
    w.load(kScene);
    w.find("Enemy")->getComponent<engine::SpriteRenderer>()->material.setColor("_AddColor", add);
    return render_test::draw(w);
}
}  // namespace

TEST(RenderFlash, AddColorHalfWhiteIsALightFlashOverTheSameShape) {
    // Alpha is the strength of the added colour, so white at alpha 0 is the unflashed sprite.
    Ink plain = ink(drawWithAddColor({1, 1, 1, 0}));
    Ink flash = ink(drawWithAddColor({1, 1, 1, 0.5f}));
    ASSERT_GT(plain.pixels, 500);
    EXPECT_GT(flash.luma, plain.luma + 40);                     // clearly lighter
    // Integer division gives a tolerance of 2%: 5000 covered pixels may differ by 100.
    EXPECT_NEAR(flash.pixels, plain.pixels, plain.pixels / 50);  // but not larger: the shape is kept
    // Halfway to white: each channel ends near (c + 255) / 2 inside the sprite.
    EXPECT_NEAR(flash.luma, (plain.luma + 255) / 2, 12);
}

TEST(RenderFlash, FullAddColorPaintsTheSpriteInThatColour) {
    Frame f = drawWithAddColor({1, 0, 0, 1});
    int red = 0, other = 0;
    for (std::uint32_t c : f.px) {
        if ((c & 0xFFFFFF) == 0) continue;
        bool solidRed = Frame::red(c) > 200 && Frame::green(c) < 8 && Frame::blue(c) < 8;
        (solidRed ? red : other)++;
    }
    EXPECT_GT(red, 500);
    EXPECT_LT(other, red / 4);  // only the anti-aliased rim is a blend
}

TEST(RenderFlash, MaterialIsASceneFieldAndIsCopiedWithTheObject) {
    testing_support::TestWorld w;
    w.load(R"({"objects": [{"name": "E", "components": [{"type": "SpriteRenderer", "sprite": "Enemy001",
               "material": {"_AddColor": [1, 1, 1, 0.5]}}]}]})");
    auto* s = w.find("E")->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(s->material.addColor(), engine::Color(1, 1, 1, 0.5f));
    engine::GameObject* copy = w.instantiate(*w.find("E"));
    EXPECT_EQ(copy->getComponent<engine::SpriteRenderer>()->material.addColor(), engine::Color(1, 1, 1, 0.5f));
}
