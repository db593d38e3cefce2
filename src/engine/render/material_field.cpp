/*
 * Supplies the functions that parse, print and copy a Material for the field system, which reaches
 * them through FieldTraits<Material>::ops with untyped pointers. The value pointers must therefore
 * refer to Material objects.
 */
#include "engine/render/material_field.hpp"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

void parseMaterial(void* v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    auto& m = *static_cast<Material*>(v);
    if (!j.is_object()) {
        return ctx.error(where, "expected a material object such as {\"_AddColor\": [1, 1, 1, 0]}, got " +
                                    std::string(j.type_name()));
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Property names start with '_' themselves, so only "_comment..." keys are comments here.
        if (it.key().rfind("_comment", 0) == 0) continue;
        // Starts from the present colour, so parts the colour parser leaves unwritten keep their
        // value when it is stored again.
        Color c = m.getColor(it.key());
        FieldTraits<Color>::ops.parse(&c, it.value(), ctx, where + "/" + it.key());
        m.setColor(it.key(), c);
    }
}

std::string formatMaterial(const void* v) {
    const auto& m = *static_cast<const Material*>(v);
    // Just the add colour is printed; the other named colours are left out of the text.
    Color add = m.addColor();
    return "{_AddColor: " + FieldTraits<Color>::ops.format(&add) + "}";
}

void copyMaterial(void* d, const void* s) { *static_cast<Material*>(d) = *static_cast<const Material*>(s); }

}  // namespace

const FieldOps FieldTraits<Material>::ops{"material", &parseMaterial, &formatMaterial, &copyMaterial, nullptr};

}  // namespace engine
