/*
 * Holds one process-wide volume, starting at 1; NaN becomes 0 first, since both range comparisons
 * would let it through.
 */
#include "engine/audio/master_volume.hpp"

#include <cmath>

namespace engine {
namespace {
float& value() {
    static float v = 1.0f;
    return v;
}
}  // namespace

void setMasterVolume(float volume) {
    if (std::isnan(volume)) volume = 0;
    value() = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
}

float masterVolume() { return value(); }

}  // namespace engine
