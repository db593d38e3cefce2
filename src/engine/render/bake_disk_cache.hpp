#pragma once
// Baked sprite frames kept on disk between runs, so a start-up reads pixels instead of
// rasterising them. One file per sprite and resolution: FOLDER/sprites/NAME-KEY.bake, where the
// key hashes the sprite file's text, the resolution, the border and the program itself (its
// size and modification time), so editing a sprite or installing a new build bakes anew.
// Frames are kept as drawn, cut in pieces with their padding (see CutFrame), so a start reads
// them straight into the atlas without looking at whole images again. Pixels are run-length
// coded: baked sprites are mostly flat colour and empty space.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/sprite_bake.hpp"

namespace engine {

std::uint64_t bakeKey(const std::string& spriteText, float pixelsPerUnit, int border);
// False if there is no file for the key or it is damaged (a damaged file is removed). `pad` is
// the padding the pieces were cut with.
bool readCutFrames(const std::string& folder, const std::string& name, std::uint64_t key, int pad,
                   std::vector<CutFrame>& out);
// Writes through a temporary file and a rename, so a reader never sees half a file; files of
// the same sprite with other keys are removed. Failures only mean the next start bakes again.
void writeCutFrames(const std::string& folder, const std::string& name, std::uint64_t key, int pad,
                    const std::vector<CutFrame>& frames);

}  // namespace engine
