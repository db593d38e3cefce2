#pragma once
// The live cameras, sprites and world texts of a world, kept up to date by the components'
// onEnable / onDisable so a frame never searches the scene. Holds no SDL state: it exists in
// headless runs too.
#include <cstdint>
#include <vector>

#include "engine/core/world.hpp"

namespace engine {

class Camera;
class SpriteRenderer;
class TextRenderer;

class RenderRegistry : public Subsystem {
public:
    void add(Camera& c);
    void remove(Camera& c);
    void add(SpriteRenderer& s);
    void remove(SpriteRenderer& s);
    void add(TextRenderer& t);
    void remove(TextRenderer& t);

    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<SpriteRenderer*>& sprites() const { return sprites_; }
    const std::vector<TextRenderer*>& texts() const { return texts_; }

    // The camera that draws the world: the one on "Main Camera", else the first enabled one.
    Camera* mainCamera() const;

    // Creation order of drawables: the last tie-break of sorting, so equals keep scene order.
    static std::uint32_t nextSequence();

private:
    std::vector<Camera*> cameras_;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<TextRenderer*> texts_;
};

}  // namespace engine
