/*
 * Supplies the operations that read, print and copy a layer mask field. They work through untyped
 * pointers, gathered in the ops table at the end, so each pointer passed in must lead to a
 * LayerMask. Parsing writes the mask only once the whole value is valid, and otherwise reports an
 * error and keeps the old one.
 */
#include "engine/physics/layer_mask.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/layers.hpp"

namespace engine {
namespace {

void parseMask(void* v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    auto& mask = *static_cast<LayerMask*>(v);
    // Must come first, since the JSON library also calls unsigned numbers integers. Parsed text
    // stores non-negative whole numbers as unsigned, so the next branch mainly sees negative ones.
    if (j.is_number_unsigned()) {
        auto n = j.get<std::uint64_t>();
        if (n > 0xffffffffull) ctx.error(where, "a layer mask number is 0 to 4294967295 (or -1 for every layer), got " + j.dump());
        else mask.value = static_cast<unsigned>(n);
        return;
    }
    if (j.is_number_integer()) {
        long long n = j.get<long long>();
        if (n == -1) {
            mask.value = kAllLayers;
        } else if (n < 0 || n > 0xffffffffll) {
            ctx.error(where, "a layer mask number is 0 to 4294967295 (or -1 for every layer), got " + j.dump());
        } else {
            mask.value = static_cast<unsigned>(n);
        }
        return;
    }
    // Adds one layer's bit to `out`, so calls accumulate: layers 0 and 3 give 1 | 8 = 9.
    auto bitOf = [&](const nlohmann::json& name, const std::string& at, unsigned& out) {
        if (!name.is_string()) {
            ctx.error(at, "expected a layer name, got " + name.dump());
            return false;
        }
        int layer = layerFromName(name.get<std::string>());
        if (layer < 0) {
            ctx.error(at, "no layer named \"" + name.get<std::string>() + "\" in config/layers.json");
            return false;
        }
        out |= 1u << layer;
        return true;
    };
    unsigned bits = 0;
    if (j.is_string()) {
        if (bitOf(j, where, bits)) mask.value = bits;
        return;
    }
    if (j.is_array()) {
        bool ok = true;
        // bitOf stands before `&& ok` so that it still runs after a failure and every bad name
        // gets its own error, with its array index.
        for (std::size_t i = 0; i < j.size(); ++i) ok = bitOf(j[i], where + "/" + std::to_string(i), bits) && ok;
        if (ok) mask.value = bits;
        return;
    }
    ctx.error(where, "expected a layer mask: a number, a layer name or an array of layer names");
}

// Lists layers from the lowest bit up, using the number where a layer has no name. An empty mask
// prints as [].
std::string formatMask(const void* v) {
    unsigned bits = static_cast<const LayerMask*>(v)->value;
    if (bits == kAllLayers) return "Everything";
    std::string out = "[";
    bool first = true;
    for (int i = 0; i < 32; ++i) {
        if (!((bits >> i) & 1u)) continue;
        const std::string& name = layerName(i);
        out += (first ? "" : ", ") + (name.empty() ? std::to_string(i) : name);
        first = false;
    }
    return out + "]";
}

void copyMask(void* d, const void* s) { *static_cast<LayerMask*>(d) = *static_cast<const LayerMask*>(s); }

}  // namespace

const FieldOps FieldTraits<LayerMask>::ops{"layer mask", &parseMask, &formatMask, &copyMask, nullptr};

}  // namespace engine
