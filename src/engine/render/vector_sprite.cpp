/*
 * Turns sprite JSON into a SpriteDef whose frames are flat lists of shapes, and works out the
 * transforms and gradient colours those shapes carry. loadSpriteDef reads the text and hands it to
 * parseSpriteDef, which runs a Parser and passes the result on only if no error was recorded.
 * Inside the Parser, control goes from parse through shapeList to shape, which reads geometry and
 * paint with the small value readers. A part reference goes to partUse instead, which calls
 * shapeList again with a combined transform. Problems are collected through fail, so one run can
 * report several.
 */
#include "engine/render/vector_sprite.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/assets.hpp"
#include "engine/core/data_reader.hpp"

namespace engine {
namespace {
using json = nlohmann::json;

// The limit is also written out as 64 in the "/frames" message; change both together.
constexpr std::size_t kMaxFrames = 64;
// Counted after parts are expanded, so a part of 10 shapes used three times counts as 30.
constexpr std::size_t kMaxShapesPerFrame = 2048;
constexpr std::size_t kMaxPoints = 1024;
// The message in partUse spells this number out too.
constexpr int kMaxPartDepth = 8;
// Bounds coordinates on both sides of zero, and sizes and radii from 0 up.
constexpr float kMaxCoord = 100000;

// Good for one parse call: errors_ and parts_ are not reset at its start, so a second sprite needs
// a new Parser.
class Parser {
public:
    Parser(std::string label) : label_(std::move(label)) {}

    // `where` is the slash-separated place in the JSON, such as "/frames/0/2/fill"; an empty one
    // stands for the root and is shown as "/".
    void fail(const std::string& where, const std::string& what) {
        errors_.push_back(label_ + ": " + (where.empty() ? "/" : where) + ": " + what);
    }
    bool ok() const { return errors_.empty(); }
    std::string errorText() const {
        std::string s;
        for (const auto& e : errors_) s += (s.empty() ? "" : "\n") + e;
        return s;
    }

    // Like the other value readers, it returns false only after calling fail, so callers can
    // simply return without adding a message.
    bool number(const json& j, const std::string& where, float lo, float hi, float& out) {
        if (!j.is_number()) {
            fail(where, "expected a number, got " + std::string(j.type_name()));
            return false;
        }
        // The range is checked as a double, before narrowing, so a value too large for a float is
        // refused rather than converted. `out` is written only on success, which lets callers
        // preset a default.
        double v = j.get<double>();
        if (!std::isfinite(v) || v < lo || v > hi) {
            fail(where, "number out of range " + fmt(lo) + " to " + fmt(hi) + ": " + j.dump());
            return false;
        }
        out = static_cast<float>(v);
        return true;
    }

    bool vec2(const json& j, const std::string& where, float lo, float hi, Vec2& out) {
        if (!j.is_array() || j.size() != 2) {
            fail(where, "expected [x, y], got " + j.dump());
            return false;
        }
        return number(j[0], where + "/0", lo, hi, out.x) && number(j[1], where + "/1", lo, hi, out.y);
    }

    bool colour(const json& j, const std::string& where, Color& out) {
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
                float ch[4] = {1, 1, 1, 1};
                bool good = true;
                // Takes two hex digits at a time; i = 1, 3, 5, 7 land in ch[0] to ch[3]. "#1c2420"
                // gives 28/255, 36/255 and 32/255, and alpha keeps its preset 1.
                for (std::size_t i = 1; i + 1 < s.size(); i += 2) {
                    int hi = hex(s[i]), lo = hex(s[i + 1]);
                    if (hi < 0 || lo < 0) good = false;
                    else ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
                }
                if (good) {
                    out = {ch[0], ch[1], ch[2], ch[3]};
                    return true;
                }
            }
            fail(where, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + j.dump());
            return false;
        }
        if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
            float ch[4] = {1, 1, 1, 1};
            for (std::size_t i = 0; i < j.size(); ++i) {
                if (!number(j[i], where + "/" + std::to_string(i), 0, 1, ch[i])) return false;
            }
            out = {ch[0], ch[1], ch[2], ch[3]};
            return true;
        }
        fail(where, "expected a colour \"#rrggbb\" or [r, g, b, a], got " + j.dump());
        return false;
    }

    // An object is read as a gradient and anything else as a plain colour. On failure `out` may be
    // half filled, which does no harm because shape then returns before storing the shape.
    bool paint(const json& j, const std::string& where, Paint& out) {
        if (j.is_object()) {
            if (!j.contains("linear") || !j.contains("stops")) {
                fail(where, "a gradient needs \"linear\": [x0, y0, x1, y1] and \"stops\"");
                return false;
            }
            const json& l = j["linear"];
            if (!l.is_array() || l.size() != 4) {
                fail(where + "/linear", "expected [x0, y0, x1, y1], got " + l.dump());
                return false;
            }
            float v[4];
            for (std::size_t i = 0; i < 4; ++i) {
                if (!number(l[i], where + "/linear/" + std::to_string(i), -kMaxCoord, kMaxCoord, v[i])) return false;
            }
            const json& st = j["stops"];
            if (!st.is_array() || st.size() < 2 || st.size() > 16) {
                fail(where + "/stops", "expected 2 to 16 stops [position, colour]");
                return false;
            }
            out.kind = Paint::Kind::Linear;
            out.from = {v[0], v[1]};
            out.to = {v[2], v[3]};
            for (std::size_t i = 0; i < st.size(); ++i) {
                std::string w = where + "/stops/" + std::to_string(i);
                if (!st[i].is_array() || st[i].size() != 2) {
                    fail(w, "expected [position, colour], got " + st[i].dump());
                    return false;
                }
                float pos;
                Color c;
                if (!number(st[i][0], w + "/0", 0, 1, pos) || !colour(st[i][1], w + "/1", c)) return false;
                out.stops.emplace_back(pos, c);
            }
            // Paint::at walks the stops in rising order. The sort is stable so that two stops at
            // the same position keep their order in the file, which decides the colour on each
            // side of a hard edge.
            std::stable_sort(out.stops.begin(), out.stops.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            return true;
        }
        Color c;
        if (!colour(j, where, c)) return false;
        out.kind = Paint::Kind::Solid;
        out.color = c;
        return true;
    }

    // minCount is 3 for a polygon and 2 for a line. A bad point ends the reading with `out`
    // already resized, so the points must not be used after a false return.
    bool points(const json& j, const std::string& where, std::size_t minCount, std::vector<Vec2>& out) {
        if (!j.is_array() || j.size() < minCount || j.size() > kMaxPoints) {
            fail(where, "expected " + std::to_string(minCount) + " to " + std::to_string(kMaxPoints) +
                            " points [[x, y], ...]");
            return false;
        }
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!vec2(j[i], where + "/" + std::to_string(i), -kMaxCoord, kMaxCoord, out[i])) return false;
        }
        return true;
    }

    // Appends the shapes of one list (a frame or a part) to `out`.
    void shapeList(const json& list, const std::string& where, const Affine2& xf, int depth,
                   std::vector<VectorShape>& out) {
        if (!list.is_array()) {
            fail(where, "expected an array of shapes");
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            shape(list[i], where + "/" + std::to_string(i), xf, depth, out);
            // `out` is shared by the frame's list and all the parts expanded into it, so this
            // check covers the whole frame. Once it trips, each enclosing list finds the same
            // excess, adds its own message and stops as well, which ends the expansion early.
            if (out.size() > kMaxShapesPerFrame) {
                fail(where, "more than " + std::to_string(kMaxShapesPerFrame) + " shapes in one frame");
                return;
            }
        }
    }

    // Appends one finished shape, or reports and appends nothing. The caller goes on to the next
    // shape either way, so mistakes in several shapes show up together.
    void shape(const json& j, const std::string& where, const Affine2& xf, int depth, std::vector<VectorShape>& out) {
        if (!j.is_object()) {
            fail(where, "expected a shape object");
            return;
        }
        // A reference adds no shape of its own; its part's shapes are appended in its place, which
        // keeps the drawing order.
        if (j.contains("part")) return partUse(j, where, xf, depth, out);
        VectorShape s;
        // Points stay in the units they were written in; the transform is stored beside them, not
        // applied here. The sprite-wide width stands unless a "width" key replaces it below.
        s.transform = xf;
        s.width = outlineWidth_;
        int kinds = 0;
        for (const char* k : {"rect", "circle", "poly", "line"}) kinds += j.contains(k) ? 1 : 0;
        if (kinds != 1) {
            fail(where, "a shape has exactly one of \"rect\", \"circle\", \"poly\", \"line\", \"part\"");
            return;
        }
        bool good = true;
        if (j.contains("rect")) {
            s.kind = VectorShape::Kind::Rect;
            const json& r = j["rect"];
            if (!r.is_array() || r.size() != 4) {
                fail(where + "/rect", "expected [x, y, w, h], got " + r.dump());
                return;
            }
            good = number(r[0], where + "/rect/0", -kMaxCoord, kMaxCoord, s.pos.x) &&
                   number(r[1], where + "/rect/1", -kMaxCoord, kMaxCoord, s.pos.y) &&
                   number(r[2], where + "/rect/2", 0, kMaxCoord, s.extent.x) &&
                   number(r[3], where + "/rect/3", 0, kMaxCoord, s.extent.y);
            if (good && j.contains("radius")) good = number(j["radius"], where + "/radius", 0, kMaxCoord, s.radius);
        } else if (j.contains("circle")) {
            s.kind = VectorShape::Kind::Ellipse;
            good = vec2(j["circle"], where + "/circle", -kMaxCoord, kMaxCoord, s.pos);
            // "r" wins when "rx" and "ry" are given too. One of "rx" and "ry" alone is an error.
            if (good && j.contains("r")) {
                good = number(j["r"], where + "/r", 0, kMaxCoord, s.extent.x);
                s.extent.y = s.extent.x;
            } else if (good && j.contains("rx") && j.contains("ry")) {
                good = number(j["rx"], where + "/rx", 0, kMaxCoord, s.extent.x) &&
                       number(j["ry"], where + "/ry", 0, kMaxCoord, s.extent.y);
            } else if (good) {
                fail(where, "a circle needs \"r\" (or \"rx\" and \"ry\")");
                good = false;
            }
        } else if (j.contains("poly")) {
            s.kind = VectorShape::Kind::Polygon;
            good = points(j["poly"], where + "/poly", 3, s.points);
        } else {
            s.kind = VectorShape::Kind::Line;
            good = points(j["line"], where + "/line", 2, s.points);
        }
        if (!good) return;
        if (j.contains("fill")) {
            if (s.kind == VectorShape::Kind::Line) return fail(where + "/fill", "a line has no inside; use \"stroke\"");
            if (!paint(j["fill"], where + "/fill", s.fill)) return;
        }
        if (j.contains("stroke")) {
            const json& st = j["stroke"];
            // true takes the sprite's outline colour. false leaves the paint at None, as if the
            // key were absent, so a shape with "stroke": false and no fill is refused at the end.
            if (st.is_boolean()) {
                if (st.get<bool>()) {
                    s.stroke.kind = Paint::Kind::Solid;
                    s.stroke.color = outline_;
                }
            } else if (!paint(st, where + "/stroke", s.stroke)) {
                return;
            }
        }
        if (j.contains("width") && !number(j["width"], where + "/width", 0, 10000, s.width)) return;
        // An unknown key is an error, so a misspelt one is reported instead of silently ignored.
        for (auto it = j.begin(); it != j.end(); ++it) {
            static const char* known[] = {"rect", "radius", "circle", "r", "rx", "ry", "poly", "line", "fill", "stroke", "width"};
            if (it.key().empty() || it.key()[0] == '_') continue;
            if (std::find_if(std::begin(known), std::end(known), [&](const char* k) { return it.key() == k; }) ==
                std::end(known)) {
                return fail(where + "/" + it.key(), "unknown shape key");
            }
        }
        if (!s.fill.present() && !s.stroke.present()) return fail(where, "a shape needs \"fill\" or \"stroke\"");
        out.push_back(std::move(s));
    }

    // Expands a named part in place. Settings left out give the identity transform: no move, no
    // turn, scale 1.
    void partUse(const json& j, const std::string& where, const Affine2& outer, int depth,
                 std::vector<VectorShape>& out) {
        if (!j["part"].is_string()) return fail(where + "/part", "expected a part name");
        const std::string name = j["part"].get<std::string>();
        if (!parts_ || !parts_->contains(name)) return fail(where + "/part", "no part named \"" + name + "\" in \"parts\"");
        // Frame lists start at depth 0 and each part adds one. A part that uses itself is
        // therefore expanded eight times and the ninth use is refused, which ends the recursion.
        if (depth >= kMaxPartDepth) return fail(where, "parts nested deeper than 8 (a part that uses itself?)");
        Vec2 at{}, origin{}, scale{1, 1};
        float rotate = 0;
        if (j.contains("at") && !vec2(j["at"], where + "/at", -kMaxCoord, kMaxCoord, at)) return;
        if (j.contains("origin") && !vec2(j["origin"], where + "/origin", -kMaxCoord, kMaxCoord, origin)) return;
        if (j.contains("rotate") && !number(j["rotate"], where + "/rotate", -3600, 3600, rotate)) return;
        if (j.contains("scale")) {
            // A single number scales both axes alike. Negative values are allowed and mirror the
            // part.
            if (j["scale"].is_number()) {
                if (!number(j["scale"], where + "/scale", -100, 100, scale.x)) return;
                scale.y = scale.x;
            } else if (!vec2(j["scale"], where + "/scale", -100, 100, scale)) {
                return;
            }
        }
        // p -> origin + R S (p - origin) + at, then the enclosing transform.
        float cs = std::cos(rotate * kDegToRad), sn = std::sin(rotate * kDegToRad);
        Affine2 local;
        local.a = cs * scale.x;
        local.b = sn * scale.x;
        local.c = -sn * scale.y;
        local.d = cs * scale.y;
        // `o` is the origin after turning and scaling; the move below puts it back in place, then
        // adds "at". With rotate 90 and origin [10, 0], o is (0, 10) and the move is (10, -10), so
        // (10, 0) stays put and (20, 0) goes to (10, 10), below it on screen.
        Vec2 o = {local.a * origin.x + local.c * origin.y, local.b * origin.x + local.d * origin.y};
        local.tx = origin.x - o.x + at.x;
        local.ty = origin.y - o.y + at.y;
        // The part's own transform comes first and the enclosing one second; the other way round,
        // "at" would not be turned and scaled with the enclosing part.
        shapeList((*parts_)[name], "/parts/" + name, local.then(outer), depth + 1, out);
    }

    // Fills `def` and returns true only if nothing was reported. Header values are read before the
    // shapes because shape and partUse depend on outline_, outlineWidth_ and parts_. After a false
    // return `def` may be partly filled.
    bool parse(const std::string& text, SpriteDef& def) {
        json root;
        std::string where, what;
        if (!parseJsonText(text, root, where, what)) {
            fail("", "not valid JSON (" + where + ": " + what + ")");
            return false;
        }
        if (!root.is_object()) {
            fail("", "expected a sprite object");
            return false;
        }
        if (!root.contains("size")) {
            fail("/size", "missing: the frame's size in world units, [w, h]");
            return false;
        }
        if (!vec2(root["size"], "/size", 0, 1000, def.size)) return false;
        // The range above lets 0 through, so it is refused here, before the division by the width.
        if (def.size.x <= 0 || def.size.y <= 0) {
            fail("/size", "width and height must be above 0");
            return false;
        }
        // The default height keeps drawing units square: size [1.2, 1.6] gives a view of 100 by
        // about 133.3.
        def.view = {100, 100 * def.size.y / def.size.x};
        if (root.contains("view")) {
            if (!vec2(root["view"], "/view", 0, kMaxCoord, def.view)) return false;
            if (def.view.x <= 0 || def.view.y <= 0) {
                fail("/view", "width and height must be above 0");
                return false;
            }
        }
        if (root.contains("bakeScale") && !number(root["bakeScale"], "/bakeScale", 0.1f, 8, def.bakeScale)) return false;
        if (root.contains("pivot") && !vec2(root["pivot"], "/pivot", -10, 10, def.pivot)) return false;
        outline_ = {0.11f, 0.13f, 0.12f, 1};
        if (root.contains("outline") && !colour(root["outline"], "/outline", outline_)) return false;
        outlineWidth_ = 4;
        if (root.contains("outlineWidth") && !number(root["outlineWidth"], "/outlineWidth", 0, 10000, outlineWidth_))
            return false;
        if (root.contains("parts")) {
            if (!root["parts"].is_object()) {
                fail("/parts", "expected an object of named shape lists");
                return false;
            }
            // Points into the local `root`, so parts can be looked up only while this call runs.
            parts_ = &root["parts"];
        }
        for (auto it = root.begin(); it != root.end(); ++it) {
            static const char* known[] = {"size", "pivot", "view", "bakeScale", "outline", "outlineWidth", "parts", "frames", "shapes"};
            if (it.key().empty() || it.key()[0] == '_') continue;
            if (std::find_if(std::begin(known), std::end(known), [&](const char* k) { return it.key() == k; }) ==
                std::end(known)) {
                // Does not return, so the shapes are still read and their errors reported too;
                // ok() at the end makes the parse fail.
                fail("/" + it.key(), "unknown key");
            }
        }
        // Equal answers mean that both keys are there or neither is.
        if (root.contains("frames") == root.contains("shapes")) {
            fail("", "a sprite has either \"frames\" (a list of shape lists) or \"shapes\" (one frame)");
            return false;
        }
        if (root.contains("shapes")) {
            def.frames.emplace_back();
            shapeList(root["shapes"], "/shapes", Affine2{}, 0, def.frames.back());
        } else {
            const json& frames = root["frames"];
            if (!frames.is_array() || frames.empty() || frames.size() > kMaxFrames) {
                fail("/frames", "expected 1 to 64 frames");
                return false;
            }
            for (std::size_t i = 0; i < frames.size(); ++i) {
                std::string w = "/frames/" + std::to_string(i);
                // The frame is added before its shapes are read, so they can be appended straight
                // into it.
                def.frames.emplace_back();
                if (frames[i].is_object()) {
                    if (!frames[i].contains("shapes")) {
                        fail(w, "a frame object needs \"shapes\"");
                        // The empty frame left behind is never handed out, since the recorded
                        // error fails the parse; going on lets later frames be checked.
                        continue;
                    }
                    shapeList(frames[i]["shapes"], w + "/shapes", Affine2{}, 0, def.frames.back());
                } else {
                    shapeList(frames[i], w, Affine2{}, 0, def.frames.back());
                }
            }
        }
        // shapeList and shape return nothing, so their failures are known only from the recorded
        // errors.
        return ok();
    }

private:
    // Returns 0 to 15, or -1 for a character that is not a hex digit.
    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    // "%g" keeps the bounds short in messages: 4 prints as "4", where std::to_string would give
    // "4.000000".
    static std::string fmt(float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
        return buf;
    }

    std::string label_;
    std::vector<std::string> errors_;
    // Null when the sprite has no "parts"; partUse then reports every name as not found.
    const json* parts_ = nullptr;
    Color outline_{};
    float outlineWidth_ = 4;
};

}  // namespace

// Matrix product with `o` on the left, so order matters. Doubling and then moving by 10 gives tx =
// 10; moving by 10 and then doubling gives tx = 20.
Affine2 Affine2::then(const Affine2& o) const {
    Affine2 r;
    r.a = o.a * a + o.c * b;
    r.b = o.b * a + o.d * b;
    r.c = o.a * c + o.c * d;
    r.d = o.b * c + o.d * d;
    r.tx = o.a * tx + o.c * ty + o.tx;
    r.ty = o.b * tx + o.d * ty + o.ty;
    return r;
}

// The square root of the area factor: scale [4, 1] gives 2. The absolute value keeps a mirrored
// transform, whose determinant is negative, from giving NaN.
float Affine2::meanScale() const { return std::sqrt(std::fabs(a * d - b * c)); }

Color Paint::at(Vec2 p) const {
    if (kind != Kind::Linear) return color;
    Vec2 d = to - from;
    float len2 = d.x * d.x + d.y * d.y;
    // Projects p onto the line between the ends. From (0, 0) to (0, 100), the point (50, 25) gives
    // 2500 / 10000 = 0.25. Ends that coincide give 0 instead of a division by zero, and so the
    // first stop's colour.
    float t = len2 > 1e-12f ? ((p.x - from.x) * d.x + (p.y - from.y) * d.y) / len2 : 0.0f;
    t = clampf(t, 0, 1);
    if (stops.empty()) return color;
    // Before the first stop and after the last the colour stays flat.
    if (t <= stops.front().first) return stops.front().second;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            float span = stops[i].first - stops[i - 1].first;
            // With two stops at 0.5, t = 0.5 takes the first one's colour and anything above
            // blends from the second. Stops that nearly coincide take the later colour rather than
            // divide by a tiny span.
            float u = span > 1e-6f ? (t - stops[i - 1].first) / span : 1.0f;
            return lerp(stops[i - 1].second, stops[i].second, u);
        }
    }
    return stops.back().second;
}

bool parseSpriteDef(const std::string& label, const std::string& jsonText, SpriteDef& out, std::string& error) {
    Parser p(label);
    // Parsing goes into a local, so `out` keeps its old contents when the text has errors.
    SpriteDef def;
    bool good = p.parse(jsonText, def);
    if (!good) {
        error = p.errorText();
        return false;
    }
    out = std::move(def);
    return true;
}

bool loadSpriteDef(const std::string& name, SpriteDef& out, std::string& error, std::string* textOut) {
    std::string label = "sprites/" + name + ".json";
    // The name becomes part of a path, so it is checked before any file is read.
    if (!isSafeAssetName(name)) {
        error = label + ": not a valid sprite name";
        return false;
    }
    std::string text, err;
    if (!readAssetFile(assetRelativePath(AssetKind::Sprite, name), text, err)) {
        error = label + ": " + err;
        return false;
    }
    if (!parseSpriteDef(label, text, out, error)) return false;
    // Moved last, because the parser still needs the text above; on failure textOut is left as it
    // was.
    if (textOut) *textOut = std::move(text);
    return true;
}

}  // namespace engine
