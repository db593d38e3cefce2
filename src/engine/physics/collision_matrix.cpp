/*
 * Builds the layer table, one 32-bit row per layer, from the config file. The rows start with all
 * bits set, and each valid "ignore" pair clears bits through set(); whatever cannot be read leaves
 * its layers colliding.
 */
#include "engine/physics/collision_matrix.hpp"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/assets.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"

namespace engine {

// Writes both rows so that collides(a, b) and collides(b, a) agree: set(2, 5, false) clears bit 5
// of row 2 and bit 2 of row 5. Layers outside 0 to 31 are ignored, which also keeps the shifts
// valid.
void CollisionMatrix::set(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto ua = static_cast<unsigned>(a), ub = static_cast<unsigned>(b);
    if (collide) {
        rows_[ua] |= 1u << ub;
        rows_[ub] |= 1u << ua;
    } else {
        rows_[ua] &= ~(1u << ub);
        rows_[ub] &= ~(1u << ua);
    }
}

const CollisionMatrix& CollisionMatrix::fromConfig() {
    // A local static is initialised once, on the first call, so later edits to the file have no
    // effect while the program runs.
    static const CollisionMatrix matrix = [] {
        CollisionMatrix m;
        const char* file = "config/layers.json";
        std::string text, err;
        if (!readAssetFile(file, text, err)) return m;  // no file: every layer touches every layer
        auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("ignore")) return m;
        const auto& ignore = j["ignore"];
        if (!ignore.is_array()) {
            logError(std::string(file) + ": /ignore: expected an array of [\"LayerA\", \"LayerB\"] pairs");
            return m;
        }
        for (std::size_t i = 0; i < ignore.size(); ++i) {
            std::string where = std::string(file) + ": /ignore/" + std::to_string(i);
            const auto& p = ignore[i];
            // A bad entry is logged and skipped, and the other pairs still apply.
            if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string()) {
                logError(where + ": expected a pair of layer names [\"LayerA\", \"LayerB\"]");
                continue;
            }
            int a = layerFromName(p[0].get<std::string>());
            int b = layerFromName(p[1].get<std::string>());
            if (a < 0 || b < 0) {
                // If both names are unknown, only the first is reported.
                logError(where + ": no layer named \"" + p[a < 0 ? 0 : 1].get<std::string>() + "\" in \"layers\"");
                continue;
            }
            m.set(a, b, false);
        }
        return m;
    }();
    return matrix;
}

}  // namespace engine
