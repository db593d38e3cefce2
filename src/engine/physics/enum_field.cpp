/*
 * Reads a JSON value as one of a list of names or as its index, and leaves `out` unchanged when it
 * reports an error.
 */
#include "engine/physics/enum_field.hpp"

#include <nlohmann/json.hpp>

namespace engine {

bool parseEnumField(const nlohmann::json& j, LoadContext& ctx, const std::string& where, const char* const* names,
                    int count, int& out) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        for (int i = 0; i < count; ++i) {
            if (s == names[i]) {
                out = i;
                return true;
            }
        }
    } else if (j.is_number_integer()) {
        long long n = j.get<long long>();
        if (n >= 0 && n < count) {
            out = static_cast<int>(n);
            return true;
        }
    }
    std::string choices;
    for (int i = 0; i < count; ++i) {
        // Joins the names as a phrase: three names A, B, C read "A", "B" or "C".
        choices += (i ? (i + 1 == count ? " or \"" : ", \"") : "\"") + std::string(names[i]) + "\"";
    }
    std::string shown = j.dump();
    // Longer values are cut to 37 characters plus three dots, 40 in all.
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    ctx.error(where, "expected " + choices + " (or 0 to " + std::to_string(count - 1) + "), got " + shown);
    return false;
}

}  // namespace engine
