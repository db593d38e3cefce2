#pragma once
// Named sorting layers, drawn in file order (first = back), from assets/config/sorting_layers.json:
//   {"layers": ["Background", "Default", "Items", "Enemies", "Player", "Effects", "Foreground"]}
// An unknown name is reported once and drawn as "Default".
#include <string>
#include <vector>

namespace engine {

const std::vector<std::string>& sortingLayerNames();
// Draw rank of a layer: 0 is drawn first.
int sortingLayerIndex(const std::string& name);

}  // namespace engine
