#pragma once
// What the engine knows of a component type: its name, how to create one, its designer fields
// and its public no-argument operations. Scene files, copies, animation events, button bindings
// and calls scheduled by name all go through this.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class GameObject;
class ObjectRef;
class ComponentRefBase;

enum class AssetKind { Template, Sprite, Sound, Animation, Scene };
const char* assetKindName(AssetKind kind);

// Receives what a field parser needs from the loader: errors and references to resolve once
// every object of the file exists.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual void error(const std::string& where, const std::string& what) = 0;
    virtual void objectRef(ObjectRef* slot, const std::string& path, const std::string& where) = 0;
    using PickComponent = Component* (*)(GameObject&);
    virtual void componentRef(ComponentRefBase* slot, const std::string& path, PickComponent pick,
                              const char* typeName, const std::string& where) = 0;
    virtual bool assetExists(AssetKind kind, const std::string& name) = 0;
};

// Redirects references that point inside a copied hierarchy to the copies.
class RemapTable {
public:
    virtual ~RemapTable() = default;
    virtual void remap(ObjectRef& ref) const = 0;
    virtual void remap(ComponentRefBase& ref) const = 0;
};

struct FieldOps {
    const char* typeName;
    void (*parse)(void* value, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
    std::string (*format)(const void* value);
    void (*copy)(void* dst, const void* src);
    void (*remap)(void* value, const RemapTable& table);
};

struct FieldInfo {
    std::string name;
    const FieldOps* ops;
    void* (*access)(Component*);
    const void* get(const Component* c) const { return access(const_cast<Component*>(c)); }
};

struct OperationInfo {
    std::string name;
    void (*call)(Component*);
};

struct ComponentType {
    std::string name;
    Component* (*create)() = nullptr;
    std::type_index cppType = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Whether the type has its own update / fixedUpdate / onGui: the frame loops walk only those that
    // do, so a level of thousands of collider pieces costs nothing there.
    bool hasUpdate = true;
    bool hasFixedUpdate = true;
    bool hasGui = true;

    const FieldInfo* field(const std::string& fieldName) const;
    const OperationInfo* operation(const std::string& opName) const;

    static const ComponentType* find(const std::string& typeName);
    static const ComponentType* find(std::type_index type);
    static std::vector<const ComponentType*> all();
    template <class T>
    static const ComponentType& of() {
        const ComponentType* t = find(std::type_index(typeid(T)));
        if (!t) unregistered(typeid(T).name());
        return *t;
    }
    [[noreturn]] static void unregistered(const char* cppName);

    // Registry storage; use registerComponent<T>() to add types.
    static ComponentType& add(const std::string& typeName, std::type_index type, Component* (*create)());
};

}  // namespace engine
