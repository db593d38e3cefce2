#pragma once
// The one place files are read: every asset path goes through here, so a build that
// preloads its files (the web) swaps one function.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component_type.hpp"

namespace engine {

// Folder holding scenes/, templates/, sprites/, sounds/, anim/ and config/.
const std::string& assetRoot();
void setAssetRoot(std::string dir);

// Path relative to the asset root of a named asset: "templates/Enemy001.json".
std::string assetRelativePath(AssetKind kind, const std::string& name);
bool assetExists(AssetKind kind, const std::string& name);
// Names of every asset of a kind, sorted.
std::vector<std::string> listAssets(AssetKind kind);

// Largest file readFile takes by default; the biggest scene is well under a megabyte.
inline constexpr std::size_t kMaxAssetFileBytes = std::size_t{64} << 20;

// Reads a file below the asset root. On failure returns false and says why in `error`. Only
// regular files are read: a FIFO or a device in the asset folder would block or never end.
bool readAssetFile(const std::string& relativePath, std::string& out, std::string& error);
// Reads any file (a pipe too) up to `maxBytes`; a longer one is refused, never read whole.
bool readFile(const std::string& path, std::string& out, std::string& error,
              std::size_t maxBytes = kMaxAssetFileBytes);

// Asset names are plain: letters, digits, '_', '-', '.', and '/' between parts; never "..",
// never absolute. Keeps a designer's string from reaching outside the asset folder.
bool isSafeAssetName(const std::string& name);

}  // namespace engine
