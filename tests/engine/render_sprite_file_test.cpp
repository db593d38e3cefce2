/*
 * Covers sprite files from JSON text to baked pixels. Broken definitions must be refused with a
 * message giving the file, the place and the problem; good ones must expand their parts into plain
 * shapes per frame. A parsed circle is then baked so that its alpha can be compared with the
 * circle's true area. The last test loads the sprites that the asset listing returns.
 */
#include <gtest/gtest.h>

#include "engine/core/assets.hpp"
#include "engine/render/sprite_bake.hpp"
#include "engine/render/vector_sprite.hpp"

using engine::SpriteDef;

namespace {
// The parse has to fail here; a definition that is accepted fails the test and prints its JSON.
std::string errorOf(const std::string& json) {
    SpriteDef def;
    std::string error;
    EXPECT_FALSE(engine::parseSpriteDef("sprites/Bad.json", json, def, error)) << json;
    return error;
}
}  // namespace

TEST(RenderSpriteFile, BadFilesNameTheFileThePlaceAndTheProblem) {
    // `place` is a path into the JSON with indices from 0: /frames/1/0/part is the "part" key of
    // the first entry in the second frame. `problem` is a fragment of the message, so the rest of
    // the wording may change freely.
    struct Case {
        std::string json, place, problem;
    } cases[] = {
        {R"({"size": [1, 1], "shapes": [{"rect": [0, 0, 10, 10], "fill": "#12345"}]})", "/shapes/0/fill", "colour"},
        {R"({"size": [1, 1], "shapes": [{"circle": [5, 5], "fill": "#ffffff"}]})", "/shapes/0", "\"r\""},
        {R"({"size": [1, 1], "shapes": [{"poly": [[0, 0], [1, 1]], "fill": "#ffffff"}]})", "/shapes/0/poly", "points"},
        {R"({"size": [1, 1], "frames": [[], [{"part": "arm"}]]})", "/frames/1/0/part", "no part named \"arm\""},
        {R"({"size": [1, 1], "parts": {"a": [{"part": "a"}]}, "shapes": [{"part": "a"}]})", "/parts/a", "nested"},
        {R"({"size": [0, 1], "shapes": []})", "/size", "above 0"},
        {R"({"size": [1, 1], "shapes": [{"rect": [0, 0, 10, 10], "fill": "#ffffff", "colour": 1}]})", "/shapes/0/colour", "unknown"},
        {R"({"size": [1, 1], "shapes": [{"rect": [0, 0, 10, 1e999], "fill": "#ffffff"}]})", "/", "JSON"},
        {R"({"size": [1, 1], "shapes": [{"rect": [0, 0, 10, 10], "fill": {"linear": [0, 0, 1, 1], "stops": [[0, "#fff"]]}}]})", "/shapes/0/fill/stops", "stops"},
        {R"({"size": [1, 1], "shapes": [{"line": [[0, 0], [1, 1]], "fill": "#ffffff"}]})", "/shapes/0/fill", "line"},
        {R"({"size": [1, 1]})", "/", "\"frames\""},
        {R"({"size": [1, 1], "shapes": [{"rect": [0, 0, 10, 10]}]})", "/shapes/0", "\"fill\" or \"stroke\""},
        {"{\"size\": [1, 1],\n \"shapes\": [}", "/", "line 2"},
    };
    for (const auto& c : cases) {
        std::string e = errorOf(c.json);
        EXPECT_NE(e.find("sprites/Bad.json"), std::string::npos) << e;
        EXPECT_NE(e.find(c.place), std::string::npos) << "place " << c.place << " in: " << e;
        EXPECT_NE(e.find(c.problem), std::string::npos) << "problem " << c.problem << " in: " << e;
    }
}

TEST(RenderSpriteFile, PartsAndFramesExpandIntoShapes) {
    SpriteDef def;
    std::string error;
    ASSERT_TRUE(engine::parseSpriteDef("sprites/Ok.json", R"({
        "size": [2, 1], "pivot": [0.5, 0], "view": [200, 100],
        "parts": {"dot": [{"circle": [0, 0], "r": 5, "fill": "#ff0000"}]},
        "frames": [[{"part": "dot", "at": [10, 20]}, {"part": "dot", "at": [30, 20], "scale": 2}],
                   {"shapes": [{"rect": [0, 0, 200, 100], "radius": 8, "fill": "#00ff00", "stroke": true}]}]})",
                                        def, error))
        << error;
    // The two frames use both accepted forms, a bare array of shapes and an object with a "shapes"
    // list.
    EXPECT_EQ(def.frameCount(), 2);
    // The "dot" part holds one circle, so two references to it give two shapes, each with its own
    // transform.
    ASSERT_EQ(def.frames[0].size(), 2u);
    // The part's origin lands on its "at" point, x = 30; one unit to the right is doubled before
    // the shift, 30 + 1 * 2 = 32.
    EXPECT_FLOAT_EQ(def.frames[0][1].transform.apply({0, 0}).x, 30);
    EXPECT_FLOAT_EQ(def.frames[0][1].transform.apply({1, 0}).x, 32);  // scaled by 2
    EXPECT_TRUE(def.frames[1][0].stroke.present());
    EXPECT_EQ(def.pivot, engine::Vec2(0.5f, 0));
}

TEST(RenderSpriteFile, BakedFramesHaveTheSpriteSizeAndSmoothEdges) {
    SpriteDef def;
    std::string error;
    ASSERT_TRUE(engine::parseSpriteDef("sprites/Ok.json",
                                        R"({"size": [1, 1], "shapes": [{"circle": [50, 50], "r": 40, "fill": "#ffffff"}]})",
                                        def, error));
    // One unit at 64 px plus 2 px on each side gives the 68 expected below.
    engine::BakedImage img = engine::bakeFrame(def, 0, 64, 2, false);
    EXPECT_EQ(img.width, 68);
    EXPECT_EQ(img.height, 68);
    int partial = 0, solid = 0;
    // Byte 3 of every 4 is the pixel's alpha: between 0 and 255 on the rim, 255 inside.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) {
        partial += img.rgba[i] > 0 && img.rgba[i] < 255;
        solid += img.rgba[i] == 255;
    }
    EXPECT_GT(partial, 60);  // anti-aliased rim all round
    // The radius of 40 in a view of 100 becomes 0.4 * 64 = 25.6 px, an area of about 2059 px. The
    // tolerance of 160 is close to the circumference, so it allows for a rim one pixel wide.
    EXPECT_NEAR(solid, 3.14159 * 25.6 * 25.6, 160);
}

TEST(RenderSpriteFile, EveryShippedSpriteLoads) {
    for (const std::string& name : engine::listAssets(engine::AssetKind::Sprite)) {
        SpriteDef def;
        std::string error;
        EXPECT_TRUE(engine::loadSpriteDef(name, def, error)) << error;
    }
}
