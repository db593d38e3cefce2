#pragma once
// Vector sprites: assets/sprites/NAME.json, baked into textures when first drawn.
//
// {
//   "size": [1.2, 1.6],        world units of one frame (required; 0 < each <= 1000)
//   "pivot": [0.5, 0],         point of the frame placed at the object's position, as fractions
//                              from the left and from the BOTTOM ([0.5, 0.5] centre, the default)
//   "view": [120, 160],        drawing units spanning the frame; x right, y DOWN, origin top-left
//                              (default: 100 wide, height in proportion to "size")
//   "bakeScale": 1.5,          bake at this many times the screen's resolution (default 1; 0.1 to
//                              8), for sprites that are always drawn enlarged
//   "outline": "#1c2420",      colour used by "stroke": true (default near-black)
//   "outlineWidth": 5,         width used by "stroke": true, drawing units (default 4)
//   "parts": {"leg": [SHAPE, ...]},    reusable groups of shapes
//   "frames": [[SHAPE, ...], {"shapes": [SHAPE, ...]}]   several frames; or, for one frame,
//   "shapes": [SHAPE, ...]
// }
// SHAPE, drawn in order (later on top), each with optional paint keys:
//   {"rect": [x, y, w, h], "radius": r}            rounded when radius > 0
//   {"circle": [cx, cy], "r": r}                   or "rx" and "ry" for an ellipse
//   {"poly": [[x, y], [x, y], ...]}                closed polygon (3 to 1024 points)
//   {"line": [[x, y], ...]}                        open polyline with round ends (stroke only)
//   {"part": "leg", "at": [dx, dy], "rotate": degrees, "origin": [ox, oy], "scale": s | [sx, sy]}
//        the part's shapes, scaled and rotated (clockwise on screen) about "origin", then moved by "at"
// paint keys:
//   "fill": COLOUR | GRADIENT      inside, nonzero winding
//   "stroke": COLOUR | true        outline centred on the edge, round joins
//   "width": w                     stroke width in drawing units (default "outlineWidth")
// COLOUR: "#rrggbb" | "#rrggbbaa" | [r, g, b] | [r, g, b, a] (0 to 1)
// GRADIENT: {"linear": [x0, y0, x1, y1], "stops": [[0, COLOUR], [1, COLOUR], ...]}
// Keys starting with '_' are comments. Every error names the file and the JSON place.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

// x' = a x + c y + tx, y' = b x + d y + ty, in drawing units.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 then(const Affine2& o) const;  // this first, then o
    float meanScale() const;
};

struct Paint {
    enum class Kind { None, Solid, Linear } kind = Kind::None;
    Color color{};
    Vec2 from{}, to{};
    std::vector<std::pair<float, Color>> stops;  // sorted by position
    bool present() const { return kind != Kind::None; }
    Color at(Vec2 p) const;  // colour at a drawing point
};

struct VectorShape {
    enum class Kind { Rect, Ellipse, Polygon, Line } kind = Kind::Polygon;
    Vec2 pos{}, extent{};  // rect: top-left and size; ellipse: centre and radii
    float radius = 0;      // rect corners
    std::vector<Vec2> points;
    Affine2 transform;     // from part references
    Paint fill, stroke;
    float width = 0;
};

struct SpriteDef {
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 view{100, 100};
    float bakeScale = 1;
    std::vector<std::vector<VectorShape>> frames;
    int frameCount() const { return static_cast<int>(frames.size()); }
};

// Parses sprite JSON; `label` names the file in messages ("sprites/Player.json").
// On errors returns false with one message per line in `error`.
bool parseSpriteDef(const std::string& label, const std::string& jsonText, SpriteDef& out, std::string& error);
// Reads assets/sprites/NAME.json through the asset layer; `text`, if given, receives the file.
bool loadSpriteDef(const std::string& name, SpriteDef& out, std::string& error, std::string* text = nullptr);

}  // namespace engine
