/*
 * Runs the headless program path from options to a PNG on disk, then loads the file back and
 * judges the picture by its size and its number of distinct colours. It also checks the two other
 * outcomes: a run without a screenshot path leaves SDL video uninitialised, and a path that cannot
 * be written gives false.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "app/headless.hpp"
#include "app/options.hpp"
#include "app/screenshot.hpp"
#include "support/fixture.hpp"

namespace {
std::string tempPng(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("burst_") + name + "_" +
                                                      std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png"))
        .string();
}
}  // namespace

TEST(RenderScreenshot, HeadlessDemoFrameIsAFullColourPngOfTheWindowSize) {
    const std::string path = tempPng("demo");
    app::Options o;
    o.headless = true;
    o.scene = "Demo";
    o.frames = 3;
    o.screenshot = path;
    o.width = 960;
    o.height = 540;
    ASSERT_EQ(app::runHeadless(o), 0);
    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // A PNG may load in another pixel layout; ARGB8888 makes each pixel one 32-bit value, which
    // the row scan below relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 960);
    EXPECT_EQ(s->h, 540);
    std::set<std::uint32_t> colours;
    int rowsWithDetail = 0;
    for (int y = 0; y < s->h; ++y) {
        // The pitch is in bytes and may exceed width * 4, so the row is found through a byte
        // pointer before the cast.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        std::set<std::uint32_t> inRow(row, row + s->w);
        rowsWithDetail += inRow.size() > 8;
        colours.insert(row, row + s->w);
    }
    SDL_FreeSurface(s);
    std::remove(path.c_str());
    EXPECT_GT(colours.size(), 2000u);           // a picture, not a clear colour
    EXPECT_GT(rowsWithDetail, 540 * 3 / 4);     // drawn over the whole height
}

TEST(RenderScreenshot, HeadlessRunWithoutScreenshotNeverStartsSdlVideo) {
    app::Options o;
    o.headless = true;
    o.scene = "Demo";
    o.frames = 5;
    ASSERT_EQ(app::runHeadless(o), 0);
    // SDL_WasInit answers for the whole process, so video started by an earlier test must have
    // been shut down by now.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(RenderScreenshot, UnwritablePathIsReportedNotACrash) {
    testing_support::TestWorld w;
    w.load(R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera"}]}]})");
    EXPECT_FALSE(app::writeScreenshot(w, "/nonexistent-folder/x/y.png", 320, 240));
}
