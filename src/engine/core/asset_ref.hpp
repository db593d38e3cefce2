#pragma once
// A designer's reference to an asset by name: a template, sprite, sound, animation or scene.
// The loader checks that the named file exists; each module loads and caches its own kind.
#include <string>

#include "engine/core/component_type.hpp"

namespace engine {

template <AssetKind K>
struct AssetRef {
    static constexpr AssetKind kind = K;
    std::string name;
    AssetRef() = default;
    AssetRef(std::string n) : name(std::move(n)) {}  // NOLINT: a name is the reference
    AssetRef(const char* n) : name(n) {}             // NOLINT
    bool empty() const { return name.empty(); }
    bool operator==(const AssetRef& o) const { return name == o.name; }
};

using TemplateRef = AssetRef<AssetKind::Template>;
using SpriteRef = AssetRef<AssetKind::Sprite>;
using SoundRef = AssetRef<AssetKind::Sound>;
using AnimRef = AssetRef<AssetKind::Animation>;
using SceneRef = AssetRef<AssetKind::Scene>;

}  // namespace engine
