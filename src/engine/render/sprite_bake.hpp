#pragma once
// Turns one frame of a vector sprite into pixels at a given resolution.
#include <cstdint>
#include <vector>

#include "engine/render/vector_sprite.hpp"

namespace engine {

struct BakedImage {
    int width = 0, height = 0;     // including the transparent border
    int border = 0;                // pixels of transparent margin on each side
    std::vector<std::uint8_t> rgba;  // straight alpha, row by row
};

// Sprites whose larger side (times "bakeScale") spans at least this many world units are
// backgrounds: baked at kLargeBakeFraction of the screen's resolution and scaled up with
// filtering, which a soft backdrop does not show but memory and start-up time do.
constexpr float kLargeSpriteUnits = 16;
constexpr float kLargeBakeFraction = 0.5f;

// Pixel size of a frame baked at `pixelsPerUnit`, bounded by `maxSide` per side (the
// resolution drops for sprites that would be larger); `reduceLarge` applies kLargeBakeFraction.
// Returns the resolution used.
float bakeResolution(const SpriteDef& def, float pixelsPerUnit, int maxSide, bool reduceLarge = true);

// A large frame (kWholeBelow pixels or more at `pixelsPerUnit`) whose first shape is a plain
// rectangle over the whole frame, filled with one colour or a gradient along x or y, has that
// shape drawn as coloured bands (a sky is a few quads, not a screen of texture): `from` and `to`
// are fractions of the frame along the gradient's axis, and the colour runs linearly from c0 to
// c1 between them. Small frames (tiles) stay one textured quad, which batches better.
struct BackdropBand {
    float from = 0, to = 1;
    Color c0, c1;
};
struct Backdrop {
    bool vertical = true;  // bands stacked from the top; false: from the left
    std::vector<BackdropBand> bands;
    bool present() const { return !bands.empty(); }
};
constexpr int kWholeBelow = 256 * 256;
Backdrop backdropOf(const SpriteDef& def, int frame, float pixelsPerUnit);

// `silhouette` gives white pixels with the frame's alpha (for the light flash).
// `withoutBackdrop` leaves out the shape that backdropOf turns into bands.
BakedImage bakeFrame(const SpriteDef& def, int frame, float pixelsPerUnit, int border, bool silhouette,
                     bool withoutBackdrop = false);

// The parts of a baked frame worth drawing, in pixels of the frame without its border: fully
// transparent areas are left out and fully opaque ones are marked so they draw without blending.
// A small frame (under kWholeBelow pixels) is one piece (or none if it is empty); a large one is
// cut in columns, each
// trimmed to what it shows and split into its opaque middle and the partly transparent rest.
struct PieceRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool opaque = false;
};
// `whole` keeps every frame in one piece, untrimmed: SDL's software
// renderer stretches each piece on its own, and the cuts would show as faint lines.
std::vector<PieceRect> cutPieces(const BakedImage& img, bool whole = false);

// A baked frame as it is drawn, which is what the disk cache keeps: the frame's size without
// its border, and its pieces (the opaque ones first; they do not overlap), each with the
// pixels of its rectangle and `pad` pixels of its real surroundings on every side (the image's
// edge pixels repeated beyond it), so filtering across a cut reads what lies there. A start
// with a filled cache uploads these as they are.
struct CutPiece {
    PieceRect rect;
    std::vector<std::uint8_t> rgba;  // (rect.w + 2 pad) x (rect.h + 2 pad), straight alpha
};
struct CutFrame {
    int width = 0, height = 0;
    std::vector<CutPiece> pieces;
};
CutFrame cutFrame(const BakedImage& img, int pad, bool whole = false);

}  // namespace engine
