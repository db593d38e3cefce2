#pragma once
// Baked sprite frames kept on disk between runs, so a start-up reads pixels instead of
// rasterising them. One file per sprite and resolution: FOLDER/sprites/NAME-KEY.bake, where the
// key hashes the sprite file's text, the resolution, the border and the program itself (its
// size and modification time), so editing a sprite or installing a new build bakes anew.
// Pixels are run-length coded: baked sprites are mostly flat colour and empty space.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/sprite_bake.hpp"

namespace engine {

std::uint64_t bakeKey(const std::string& spriteText, float pixelsPerUnit, int border);
// False if there is no file for the key or it is damaged (a damaged file is removed).
bool readBakedFrames(const std::string& folder, const std::string& name, std::uint64_t key,
                     std::vector<BakedImage>& out);
// Writes through a temporary file and a rename, so a reader never sees half a file; files of
// the same sprite with other keys are removed. Failures only mean the next start bakes again.
void writeBakedFrames(const std::string& folder, const std::string& name, std::uint64_t key,
                      const std::vector<BakedImage>& frames);

}  // namespace engine
