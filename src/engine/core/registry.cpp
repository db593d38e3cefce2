// Parsing, printing, copying and redirecting of every designer field type.
#include "engine/core/registry.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/format.hpp"
#include "engine/core/layers.hpp"

namespace engine {
using nlohmann::json;

namespace {

// Names the JSON type and shows its text for an error message. Text over 40 bytes is cut to 37
// plus "...", so a large array or object cannot flood the error list.
std::string describe(const json& j) {
    std::string s = j.dump();
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return std::string(j.type_name()) + " " + s;
}

// Writes `out` only on success, so a caller may pass the real field and keep its old value on
// failure. The range is tested before the cast because converting a double beyond the float range
// is undefined; 1e39, for instance, is refused.
bool readNumber(const json& j, float& out) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// [x, y] or [x, y, z]; `minLen` and `maxLen` bound the count.
bool readFloats(const json& j, float* out, std::size_t minLen, std::size_t maxLen, std::size_t& got) {
    if (!j.is_array() || j.size() < minLen || j.size() > maxLen) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        // Elements before a bad one have already been written by now, which is why the callers
        // read into a local array and assign to the field only after success.
        if (!readNumber(j[i], out[i])) return false;
    }
    got = j.size();
    return true;
}

// Assigns through erased pointers. Both must point to a constructed T, because this is an
// assignment and not a construction into raw memory.
template <class T>
void copyValue(void* d, const void* s) {
    *static_cast<T*>(d) = *static_cast<const T*>(s);
}

// A value of the wrong type is reported through ctx and the field keeps what it held before.
void parseBool(void* v, const json& j, LoadContext& ctx, const std::string& where) {
    if (!j.is_boolean()) return ctx.error(where, "expected true or false, got " + describe(j));
    *static_cast<bool*>(v) = j.get<bool>();
}

void parseInt(void* v, const json& j, LoadContext& ctx, const std::string& where) {
    if (!j.is_number_integer()) {
        // A float that has no fraction counts as whole, so 3.0 and 1e3 are accepted while 3.5
        // fails the floor test and falls through to the error.
        if (j.is_number_float()) {
            double d = j.get<double>();
            if (std::floor(d) == d && std::fabs(d) <= 2147483647.0) {
                *static_cast<std::int32_t*>(v) = static_cast<std::int32_t>(d);
                return;
            }
        }
        return ctx.error(where, "expected a whole number, got " + describe(j));
    }
    // The library stores unsigned and signed integers separately, so each is compared in its own
    // type. Read as signed, 18446744073709551615 would become -1 and slip through the range test.
    if (j.is_number_unsigned() ? j.get<std::uint64_t>() > 2147483647ull
                               : (j.get<std::int64_t>() > 2147483647ll || j.get<std::int64_t>() < -2147483648ll)) {
        return ctx.error(where, "whole number out of the 32-bit range: " + j.dump());
    }
    *static_cast<std::int32_t*>(v) = static_cast<std::int32_t>(j.get<std::int64_t>());
}

// Reads straight into the field, which works because readNumber leaves its target alone on
// failure.
void parseFloat(void* v, const json& j, LoadContext& ctx, const std::string& where) {
    if (!readNumber(j, *static_cast<float*>(v))) return ctx.error(where, "expected a finite number, got " + describe(j));
}

void parseString(void* v, const json& j, LoadContext& ctx, const std::string& where) {
    if (!j.is_string()) return ctx.error(where, "expected a string, got " + describe(j));
    *static_cast<std::string*>(v) = j.get<std::string>();
}

void parseVec2(void* v, const json& j, LoadContext& ctx, const std::string& where) {
    float f[2];
    std::size_t n;
    if (!readFloats(j, f, 2, 2, n)) return ctx.error(where, "expected [x, y], got " + describe(j));
    *static_cast<Vec2*>(v) = {f[0], f[1]};
}

void parseVec3(void* v, const json& j, LoadContext& ctx, const std::string& where) {
    // The zeros supply z when two numbers are given: [3, 4] becomes (3, 4, 0), whatever z the
    // field held before.
    float f[3] = {0, 0, 0};
    std::size_t n;
    if (!readFloats(j, f, 2, 3, n)) return ctx.error(where, "expected [x, y] or [x, y, z], got " + describe(j));
    *static_cast<Vec3*>(v) = {f[0], f[1], f[2]};
}

void parseQuat(void* v, const json& j, LoadContext& ctx, const std::string& where) {
    float z;
    // The shape of the value selects its meaning: a bare number is an angle about z, three numbers
    // are Euler angles, and four are the quaternion itself. The last is normalized because
    // typed-in components seldom have length one exactly.
    if (readNumber(j, z)) {
        *static_cast<Quat*>(v) = Quat::fromZ(z);
        return;
    }
    float f[4];
    std::size_t n;
    if (!readFloats(j, f, 3, 4, n)) {
        return ctx.error(where, "expected degrees about z, [x, y, z] degrees or [x, y, z, w], got " + describe(j));
    }
    *static_cast<Quat*>(v) = n == 3 ? Quat::fromEuler(f[0], f[1], f[2]) : Quat{f[0], f[1], f[2], f[3]}.normalized();
}

// Returns 0 to 15, or -1 for a character that is not a hex digit; both letter cases are accepted.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void parseColor(void* v, const json& j, LoadContext& ctx, const std::string& where) {
    Color& c = *static_cast<Color*>(v);
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float ch[4] = {1, 1, 1, 1};
            bool ok = true;
            // Takes two digits per channel, skipping the '#'. For "#ff8000" i runs over 0, 2 and 4
            // and gives 1, 128/255 and 0; the loop then ends, so alpha keeps its preset 1. A bad
            // digit clears `ok` and the colour is left unchanged.
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
                if (hi < 0 || lo < 0) ok = false;
                else ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                c = {ch[0], ch[1], ch[2], ch[3]};
                return;
            }
        }
        return ctx.error(where, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + describe(j));
    }
    // Alpha starts at 1 for the three-number form. Channels are not clamped here, so values above
    // 1 or below 0 are stored as written.
    float f[4] = {1, 1, 1, 1};
    std::size_t n;
    if (!readFloats(j, f, 3, 4, n)) return ctx.error(where, "expected a colour [r, g, b] or [r, g, b, a], got " + describe(j));
    c = {f[0], f[1], f[2], f[3]};
}

void parseObjectRef(void* v, const json& j, LoadContext& ctx, const std::string& where) {
    if (j.is_null()) {
        *static_cast<ObjectRef*>(v) = ObjectRef();
        return;
    }
    if (!j.is_string()) return ctx.error(where, "expected an object path string or null, got " + describe(j));
    // The target may not exist yet, so the path is handed over together with the slot's address.
    // The slot has to stay where it is until the loader resolves the reference.
    ctx.objectRef(static_cast<ObjectRef*>(v), j.get<std::string>(), where);
}

// Accepts three forms: an integer is the raw bit mask, a string is one layer name, and an array is
// a list of names whose bits are combined.
void parseLayerMask(void* v, const json& j, LoadContext& ctx, const std::string& where) {
    auto& m = *static_cast<LayerMask*>(v);
    if (j.is_number_integer()) {
        std::int64_t n = j.get<std::int64_t>();
        // Minus one is the usual shorthand for all 32 bits and is the one negative number
        // accepted.
        if (n == -1) {
            m.value = 0xFFFFFFFFu;
            return;
        }
        if (n >= 0 && n <= 0xFFFFFFFFll) {
            m.value = static_cast<unsigned>(n);
            return;
        }
    }
    if (j.is_string()) {
        int layer = layerFromName(j.get<std::string>());
        if (layer < 0) return ctx.error(where, "no layer named " + j.dump() + " in config/layers.json");
        m.value = 1u << layer;
        return;
    }
    if (!j.is_array()) return ctx.error(where, "expected a layer name, a list of layer names or a bit mask, got " + describe(j));
    unsigned bits = 0;
    for (std::size_t i = 0; i < j.size(); ++i) {
        int layer = j[i].is_string() ? layerFromName(j[i].get<std::string>()) : -1;
        // A bad entry is reported under its own index and skipped, so the remaining names still
        // take effect. An empty list yields a mask of 0.
        if (layer < 0) {
            ctx.error(where + "/" + std::to_string(i), "no layer named " + j[i].dump() + " in config/layers.json");
            continue;
        }
        bits |= 1u << layer;
    }
    m.value = bits;
}

// Lists the set bits from low to high, using the number for a layer without a name. With layer 0
// named A and layer 2 unnamed, mask 5 prints as "A|2"; an empty mask prints as "Nothing".
std::string fmtLayerMask(const void* v) {
    auto bits = static_cast<const LayerMask*>(v)->value;
    std::string s;
    for (int i = 0; i < 32; ++i) {
        if (!((bits >> i) & 1u)) continue;
        const std::string& n = layerName(i);
        s += (s.empty() ? "" : "|") + (n.empty() ? std::to_string(i) : n);
    }
    return s.empty() ? "Nothing" : s;
}

std::string fmtBool(const void* v) { return *static_cast<const bool*>(v) ? "true" : "false"; }
std::string fmtInt(const void* v) { return std::to_string(*static_cast<const std::int32_t*>(v)); }
std::string fmtFloat(const void* v) { return formatGeneral(*static_cast<const float*>(v)); }
std::string fmtString(const void* v) { return *static_cast<const std::string*>(v); }
std::string fmtVec2(const void* v) {
    auto p = *static_cast<const Vec2*>(v);
    return "(" + formatGeneral(p.x) + ", " + formatGeneral(p.y) + ")";
}
std::string fmtVec3(const void* v) {
    auto p = *static_cast<const Vec3*>(v);
    return "(" + formatGeneral(p.x) + ", " + formatGeneral(p.y) + ", " + formatGeneral(p.z) + ")";
}
std::string fmtQuat(const void* v) {
    auto q = *static_cast<const Quat*>(v);
    return "(" + formatGeneral(q.x) + ", " + formatGeneral(q.y) + ", " + formatGeneral(q.z) + ", " + formatGeneral(q.w) + ")";
}
std::string fmtColor(const void* v) {
    auto c = *static_cast<const Color*>(v);
    return "RGBA(" + formatGeneral(c.r) + ", " + formatGeneral(c.g) + ", " + formatGeneral(c.b) + ", " +
           formatGeneral(c.a) + ")";
}
std::string fmtObjectRef(const void* v) {
    // get() may yield null, for which the text is "null", the same word that the JSON form uses
    // for an empty reference.
    GameObject* go = static_cast<const ObjectRef*>(v)->get();
    return go ? go->path() : "null";
}

void remapObjectRef(void* v, const RemapTable& t) { t.remap(*static_cast<ObjectRef*>(v)); }

template <AssetKind K>
void parseAsset(void* v, const json& j, LoadContext& ctx, const std::string& where) {
    auto& ref = *static_cast<AssetRef<K>*>(v);
    if (j.is_null()) {
        ref.name.clear();
        return;
    }
    if (!j.is_string()) return ctx.error(where, std::string("expected a ") + assetKindName(K) + " name, got " + describe(j));
    std::string name = j.get<std::string>();
    // An empty name skips the existence check and means no asset, just like null. A name that is
    // not found is reported and the previous name stays, so a bad reference shows up at load time
    // and not at first use.
    if (!name.empty() && !ctx.assetExists(K, name)) {
        return ctx.error(where, std::string("no ") + assetKindName(K) + " named \"" + name + "\"");
    }
    ref.name = name;
}

template <AssetKind K>
std::string fmtAsset(const void* v) {
    const auto& ref = *static_cast<const AssetRef<K>*>(v);
    return ref.name.empty() ? "null" : ref.name;
}

}  // namespace

// Each table gives the type name for messages, then the parse, format, copy and remap functions. A
// null remap says that the value holds no reference that must be redirected after copying; of the
// tables here, only the one for ObjectRef has a remap function.
const FieldOps FieldTraits<bool>::ops{"bool", &parseBool, &fmtBool, &copyValue<bool>, nullptr};
const FieldOps FieldTraits<std::int32_t>::ops{"int", &parseInt, &fmtInt, &copyValue<std::int32_t>, nullptr};
const FieldOps FieldTraits<float>::ops{"float", &parseFloat, &fmtFloat, &copyValue<float>, nullptr};
const FieldOps FieldTraits<std::string>::ops{"string", &parseString, &fmtString, &copyValue<std::string>, nullptr};
const FieldOps FieldTraits<Vec2>::ops{"vector2", &parseVec2, &fmtVec2, &copyValue<Vec2>, nullptr};
const FieldOps FieldTraits<Vec3>::ops{"vector3", &parseVec3, &fmtVec3, &copyValue<Vec3>, nullptr};
const FieldOps FieldTraits<Quat>::ops{"rotation", &parseQuat, &fmtQuat, &copyValue<Quat>, nullptr};
const FieldOps FieldTraits<Color>::ops{"colour", &parseColor, &fmtColor, &copyValue<Color>, nullptr};
const FieldOps FieldTraits<ObjectRef>::ops{"object reference", &parseObjectRef, &fmtObjectRef, &copyValue<ObjectRef>,
                                           &remapObjectRef};
const FieldOps FieldTraits<LayerMask>::ops{"layer mask", &parseLayerMask, &fmtLayerMask, &copyValue<LayerMask>, nullptr};
// The asset reference types share one parser and one formatter and differ only in the kind, so the
// macro takes the type and its kind together. The pair must match, since parseAsset casts the
// field to AssetRef<K>.
#define ENGINE_ASSET_TRAITS(T, K) \
    const FieldOps FieldTraits<T>::ops{assetKindName(K), &parseAsset<K>, &fmtAsset<K>, &copyValue<T>, nullptr};
ENGINE_ASSET_TRAITS(TemplateRef, AssetKind::Template)
ENGINE_ASSET_TRAITS(SpriteRef, AssetKind::Sprite)
ENGINE_ASSET_TRAITS(SoundRef, AssetKind::Sound)
ENGINE_ASSET_TRAITS(AnimRef, AssetKind::Animation)
ENGINE_ASSET_TRAITS(SceneRef, AssetKind::Scene)
#undef ENGINE_ASSET_TRAITS

namespace detail {

// Works on the untyped base so that this code exists once for all component types. The knowledge
// of T travels in `pick`, which finds the right component on the target once the path is resolved.
void parseComponentRef(ComponentRefBase* slot, const json& j, LoadContext& ctx, const std::string& where,
                       LoadContext::PickComponent pick, const char* typeName) {
    if (j.is_null()) {
        *slot = ComponentRefBase();
        return;
    }
    if (!j.is_string()) return ctx.error(where, "expected an object path string or null, got " + describe(j));
    ctx.componentRef(slot, j.get<std::string>(), pick, typeName, where);
}

std::string formatComponentRef(const ComponentRefBase* ref) {
    Component* c = ref->getBase();
    // Prints the owner's path and the registered type name, joined by a dot. The type comes from
    // the component itself, so a reference to a base class shows the actual type.
    return c ? c->gameObject().path() + "." + c->type().name : "null";
}

void remapComponentRef(ComponentRefBase* ref, const RemapTable& table) { table.remap(*ref); }

void parseArray(const json& j, LoadContext& ctx, const std::string& where,
                void* (*resize)(void* vec, std::size_t n, std::size_t i), void* vec, ElementParse parseOne) {
    if (!j.is_array()) return ctx.error(where, "expected an array, got " + describe(j));
    // The loop below would not run for an empty array, so the vector has to be emptied here or it
    // would keep its old elements.
    if (j.empty()) {
        resize(vec, 0, 0);
        return;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        // Re-fetch the slot each time: resizing happens once, on the first call.
        parseOne(resize(vec, j.size(), i), j[i], ctx, where + "/" + std::to_string(i));
    }
}

// Separators go before every part but the first: two parts give "[a, b]" and none gives "[]".
std::string joinFormatted(const std::vector<std::string>& parts) {
    std::string s = "[";
    for (std::size_t i = 0; i < parts.size(); ++i) s += (i ? ", " : "") + parts[i];
    return s + "]";
}

}  // namespace detail
}  // namespace engine
