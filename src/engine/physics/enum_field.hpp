#pragma once
// Designer fields that are one of a few names: given as the name or as its number.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/component_type.hpp"

namespace engine {

// Reads a name from `names` or its index; false (with an error naming the choices) otherwise.
bool parseEnumField(const nlohmann::json& j, LoadContext& ctx, const std::string& where, const char* const* names,
                    int count, int& out);

}  // namespace engine
