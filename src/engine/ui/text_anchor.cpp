/*
 * Turns anchor names from a scene into TextAnchor values and back, and splits an anchor into the
 * painter's horizontal and vertical alignment. It all leans on the enum's order: three rows of
 * three, top to bottom, left to right.
 */
#include "engine/ui/text_anchor.hpp"

#include <nlohmann/json.hpp>

namespace engine {
namespace {
// Indexed by the enum's value, so the order must match TextAnchor exactly; parsing casts the index
// straight back.
constexpr const char* kNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
constexpr int kCount = sizeof(kNames) / sizeof(kNames[0]);

void parseAnchor(void* v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        for (int i = 0; i < kCount; ++i) {
            if (s == kNames[i]) {
                *static_cast<TextAnchor*>(v) = static_cast<TextAnchor>(i);
                return;
            }
        }
    }
    ctx.error(where, "expected a text anchor: UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, "
                     "MiddleRight, LowerLeft, LowerCenter or LowerRight, got " + j.dump());
}

std::string formatAnchor(const void* v) { return textAnchorName(*static_cast<const TextAnchor*>(v)); }

void copyAnchor(void* d, const void* s) { *static_cast<TextAnchor*>(d) = *static_cast<const TextAnchor*>(s); }
}  // namespace

// The last slot is null because an anchor holds no object reference to remap.
const FieldOps FieldTraits<TextAnchor>::ops{"text anchor", &parseAnchor, &formatAnchor, &copyAnchor, nullptr};

const char* textAnchorName(TextAnchor a) {
    int i = static_cast<int>(a);
    return i >= 0 && i < kCount ? kNames[i] : "MiddleCenter";
}

// The column is the value modulo 3: LowerRight is 8, and 8 % 3 = 2 gives Right.
TextAlign horizontalAlign(TextAnchor a) {
    switch (static_cast<int>(a) % 3) {
        case 0: return TextAlign::Left;
        case 2: return TextAlign::Right;
        default: return TextAlign::Center;
    }
}

// The row is the value divided by 3: MiddleRight is 5, and 5 / 3 = 1 falls to Middle.
TextVAlign verticalAlign(TextAnchor a) {
    switch (static_cast<int>(a) / 3) {
        case 0: return TextVAlign::Top;
        case 2: return TextVAlign::Bottom;
        default: return TextVAlign::Middle;
    }
}

}  // namespace engine
