// Cost of drawing one 1280 x 720 frame of N sprites with the engine's renderer (gathering,
// transforms, culling, sorting, light flashes, batching) beside a bare SDL program that draws
// the same quads with the same atlas in a single SDL_RenderGeometry call. Both run on the
// default renderer of the display (OpenGL on llvmpipe under xvfb) and on SDL's software
// renderer. Each frame is cleared, drawn and read back by one pixel so the GPU queue is done.
//
//   xvfb-run -a -s "-screen 0 1280x720x24" ./build/release/render_bench
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

constexpr int kW = 1280, kH = 720;
const char* const kSprites[] = {"Coin", "Square", "EnemyBullet", "Enemy001", "Player", "PlayerBullet"};

struct Target {
    const char* name;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
};
Target g_targets[2] = {{"default"}, {"software"}};

// A world of `n` sprites on screen plus n / 10 off screen, mixed sprites, orders and depths;
// one in a hundred flashing.
struct Scene {
    engine::World world;
    explicit Scene(int n) {
        std::mt19937 rng(1234);
        std::uniform_real_distribution<float> ux(-10.0f, 10.0f), uy(-5.5f, 5.5f), uz(0.0f, 2.0f);
        engine::GameObject* cam = world.createObject("Main Camera");
        cam->transform().setPosition({0, 0, -10});
        cam->addComponent<engine::Camera>();
        const int total = n + n / 10;
        for (int i = 0; i < total; ++i) {
            engine::GameObject* go = world.createObject("S");
            bool onScreen = i < n;
            go->transform().setPosition({onScreen ? ux(rng) : 40 + ux(rng), uy(rng), uz(rng)});
            if (i % 7 == 0) go->transform().setLocalScale({-1, 1, 1});  // some face the other way
            auto* s = go->addComponent<engine::SpriteRenderer>();
            s->sprite = kSprites[i % 6];
            s->frame = i % 4;
            s->sortingOrder = i % 5;
            s->sortingLayer = i % 3 == 0 ? "Enemies" : "Default";
            if (i % 100 == 0) s->material.setColor("_AddColor", {1, 1, 1, 0.5f});
        }
        world.runPendingStarts();
    }
};

void finishFrame(SDL_Renderer* r) {
    Uint32 px = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    SDL_RenderPresent(r);
}

void engineFrame(benchmark::State& state, Target* t) {
    if (!t->sdl) return state.SkipWithError("renderer not available (no display?)");
    Scene scene(static_cast<int>(state.range(0)));
    t->renderer->drawFrame(scene.world);  // bakes the sprites once
    for (auto _ : state) {
        t->renderer->drawFrame(scene.world);
        finishFrame(t->sdl);
    }
    state.counters["quads"] = t->renderer->stats().drawn;
    state.counters["calls"] = t->renderer->stats().drawCalls;
    state.counters["culled"] = t->renderer->stats().culled;
}

// The same quads as the engine draws (positions, sizes, flips, atlas regions, flash quads),
// worked out once, then drawn in one call with no per-frame work.
void bareFrame(benchmark::State& state, Target* t) {
    if (!t->sdl) return state.SkipWithError("renderer not available (no display?)");
    const int n = static_cast<int>(state.range(0));
    Scene scene(n);
    t->renderer->drawFrame(scene.world);
    const engine::CameraView view = t->renderer->view();
    const bool snap = t->renderer->snapsToPixels();
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    SDL_Texture* tex = nullptr;
    auto quad = [&](const SDL_FPoint p[4], const engine::AtlasRegion& r, SDL_Color c) {
        const SDL_FPoint uv[4] = {{r.u0, r.v0}, {r.u1, r.v0}, {r.u1, r.v1}, {r.u0, r.v1}};
        const int base = static_cast<int>(v.size());
        for (int k = 0; k < 4; ++k) {
            SDL_FPoint q = snap ? SDL_FPoint{std::round(p[k].x), std::round(p[k].y)} : p[k];
            v.push_back({q, c, uv[k]});
        }
        for (int k : {0, 1, 2, 2, 3, 0}) idx.push_back(base + k);
        tex = r.texture;
    };
    for (const auto& go : scene.world.objects()) {
        auto* s = go->getComponent<engine::SpriteRenderer>();
        if (!s) continue;
        engine::BakedSprite* b = t->renderer->sprites().get(s->sprite.name);
        const int f = b->clampFrame(s->frame);
        const engine::Vec3 pos = go->transform().position();
        const float sx = go->transform().localScale().x;
        const float k = engine::CameraView::depthScale(pos.z) * view.pixelsPerUnit();
        const engine::Vec2 c = view.worldToScreen(pos);
        const float x0 = -b->pivot.x * b->size.x * sx * k, x1 = x0 + b->size.x * sx * k;
        const float y0 = -b->pivot.y * b->size.y * k, y1 = y0 + b->size.y * k;
        const SDL_FPoint p[4] = {{c.x + x0, c.y - y1}, {c.x + x1, c.y - y1}, {c.x + x1, c.y - y0}, {c.x + x0, c.y - y0}};
        if (std::max({p[0].x, p[1].x}) < 0 || std::min({p[0].x, p[1].x}) > kW) continue;
        const auto& pieces = b->frames[static_cast<std::size_t>(f)].pieces;
        if (pieces.empty()) continue;
        quad(p, pieces.front().image, SDL_Color{255, 255, 255, 255});  // small sprites are one piece
        if (s->material.addColor().a > 0) quad(p, t->renderer->sprites().silhouette(*b, f), SDL_Color{255, 255, 255, 128});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(t->sdl, 140, 200, 240, 255);
        SDL_RenderClear(t->sdl);
        SDL_RenderGeometry(t->sdl, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
        finishFrame(t->sdl);
    }
    state.counters["quads"] = static_cast<double>(v.size() / 4);
}

}  // namespace

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        window = SDL_CreateWindow("render bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW, kH, 0);
        if (window) g_targets[0].sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (g_targets[0].sdl) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(g_targets[0].sdl, &info);
        std::printf("default renderer: %s\n", info.name);
    } else {
        std::printf("default renderer: none (%s)\n", SDL_GetError());
    }
    g_targets[1].sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    for (Target& t : g_targets) {
        if (t.sdl) t.renderer = std::make_unique<engine::Renderer>(t.sdl);
    }
    for (Target& t : g_targets) {
        for (int n : {200, 2000, 10000}) {
            benchmark::RegisterBenchmark((std::string("engine/") + t.name).c_str(), engineFrame, &t)
                ->Arg(n)->Unit(benchmark::kMillisecond)->UseRealTime();
            benchmark::RegisterBenchmark((std::string("bare/") + t.name).c_str(), bareFrame, &t)
                ->Arg(n)->Unit(benchmark::kMillisecond)->UseRealTime();
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (Target& t : g_targets) {
        t.renderer.reset();
        if (t.sdl) SDL_DestroyRenderer(t.sdl);
    }
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}
