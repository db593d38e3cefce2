#pragma once
// Named layers 0-31 from assets/config/layers.json: {"layers": ["Default", ...], ...}.
// The physics module reads the collision matrix from the same file.
#include <string>
#include <vector>

namespace engine {

// Index of a named layer, or -1.
int layerFromName(const std::string& name);
const std::string& layerName(int index);
const std::vector<std::string>& layerNames();
// Bit mask of the named layers; unknown names are skipped.
unsigned layerMask(const std::vector<std::string>& names);

}  // namespace engine
