// The data loader on every kind of data file. The first byte picks the kind:
//   0 scene, 1 template, 2 animation controller, 3 sound recipe, 4 sprite,
//   5 tile map (the rest is one TileMap component entry, built in a world and stepped).
// Templates named by a scene come from the real asset folder.
#include <vector>

#include "engine/anim/anim_parse.hpp"
#include "engine/audio/sound_recipe.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/world.hpp"
#include "engine/render/vector_sprite.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::quietLogs();
    // Kept for the whole run and never destroyed: it must not outlive the engine's own statics
    // at exit.
    static engine::TemplateCache& templates = *new engine::TemplateCache;
    const std::string text = fuzz::text(data + 1, size - 1);
    std::vector<std::string> errors;
    switch (data[0] % 6) {
        case 0: engine::buildScene("scenes/Fuzz.json", text, templates); break;
        case 1: engine::buildTemplate("templates/Fuzz.json", text, templates); break;
        case 2: engine::parseAnimController("Fuzz", "anim/Fuzz.json", text, errors); break;
        case 3: {
            engine::SoundRecipe recipe;
            engine::parseSoundRecipe("Fuzz", "sounds/Fuzz.json", text, recipe, errors);
            break;
        }
        case 4: {
            engine::SpriteDef def;
            std::string why;
            engine::parseSpriteDef("sprites/Fuzz.json", text, def, why);
            break;
        }
        case 5: {
            engine::World world;
            world.onFatal = [](const std::string&) {};
            const std::string scene = R"({"objects": [{"name": "Map", "components": [)" + text + "]}]}";
            if (world.loadSceneText("scenes/FuzzTiles.json", scene)) {
                world.runFrame(1.0f / 60.0f);
                world.runFrame(1.0f / 60.0f);
            }
            break;
        }
    }
    return 0;
}
