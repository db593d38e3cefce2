/*
 * Reads a tile kind from JSON, describes it as text and copies it, all through the untyped
 * pointers of one field operations table. Parsing reports each problem under the path of its own
 * key and carries on, so one load can show several mistakes. Only a value that is not an object
 * ends it early.
 */
#include "engine/physics/tile_kind.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/layers.hpp"
#include "engine/core/utf8.hpp"

namespace engine {

namespace {

void parseKind(void* v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    auto& k = *static_cast<TileKind*>(v);
    if (!j.is_object()) {
        return ctx.error(where, "expected a tile kind {\"char\": \"#\", \"tag\": ..., \"layer\": ...}");
    }
    static const char* known[] = {"char", "tag", "layer", "collider", "isTrigger", "sprite", "frame", "color"};
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        // Keys that start with an underscore pass unreported, so "_note" can hold a remark, while
        // a misspelt "colour" is an error. An unknown key does not stop the known ones from being
        // read.
        if (!key.empty() && key[0] == '_') continue;
        if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
            ctx.error(where + "/" + key, "unknown key \"" + key +
                                             "\" of a tile kind (char, tag, layer, collider, isTrigger, sprite, frame, color)");
        }
    }
    if (!j.contains("char") || !j["char"].is_string()) {
        ctx.error(where + "/char", "a tile kind needs \"char\": the one character that stands for it in the rows");
    } else {
        std::string s = j["char"].get<std::string>();
        std::size_t i = 0;
        char32_t cp = 0;
        // readUtf8 moves i past one code point, so anything left over means more than one: "é" in
        // two bytes ends at 2 of 2 and passes, "ab" stops at 1 of 2 and is refused. A refused
        // string leaves the former character.
        if (s.empty() || !readUtf8(s, i, cp) || i != s.size()) {
            ctx.error(where + "/char", "expected exactly one character, got \"" + s + "\"");
        } else {
            k.character = s;
        }
    }
    if (j.contains("tag")) FieldTraits<std::string>::ops.parse(&k.tag, j["tag"], ctx, where + "/tag");
    if (j.contains("layer")) {
        const auto& l = j["layer"];
        // The range is tested on the wide integer, before narrowing; otherwise 4294967296 would
        // turn into layer 0 instead of an error.
        if (l.is_number_integer() && l.get<long long>() >= 0 && l.get<long long>() <= 31) {
            k.layer = static_cast<std::int32_t>(l.get<long long>());
        } else if (l.is_string() && layerFromName(l.get<std::string>()) >= 0) {
            k.layer = layerFromName(l.get<std::string>());
        } else if (l.is_string()) {
            ctx.error(where + "/layer", "no layer named \"" + l.get<std::string>() + "\" in config/layers.json");
        } else {
            ctx.error(where + "/layer", "expected a layer name or a number 0 to 31, got " + l.dump());
        }
    }
    // A key that is absent leaves its field at the value it already had.
    if (j.contains("collider")) FieldTraits<bool>::ops.parse(&k.collider, j["collider"], ctx, where + "/collider");
    if (j.contains("isTrigger")) FieldTraits<bool>::ops.parse(&k.isTrigger, j["isTrigger"], ctx, where + "/isTrigger");
    if (j.contains("sprite")) FieldTraits<SpriteRef>::ops.parse(&k.sprite, j["sprite"], ctx, where + "/sprite");
    if (j.contains("frame")) FieldTraits<std::int32_t>::ops.parse(&k.frame, j["frame"], ctx, where + "/frame");
    if (j.contains("color")) FieldTraits<Color>::ops.parse(&k.color, j["color"], ctx, where + "/color");
}

// Gives, for example, "'#' Ground layer 3 solid sprite rock". The trigger flag shows only when
// there is a collider.
std::string formatKind(const void* v) {
    const auto& k = *static_cast<const TileKind*>(v);
    return "'" + k.character + "' " + k.tag + " layer " + std::to_string(k.layer) +
           (k.collider ? (k.isTrigger ? " trigger" : " solid") : " no collider") +
           (k.sprite.empty() ? "" : " sprite " + k.sprite.name);
}

void copyKind(void* d, const void* s) { *static_cast<TileKind*>(d) = *static_cast<const TileKind*>(s); }

}  // namespace

const FieldOps FieldTraits<TileKind>::ops{"tile kind", &parseKind, &formatKind, &copyKind, nullptr};

}  // namespace engine
