/*
 * Keeps the process-wide table of component types and looks them up by registered name or by C++
 * type. add() enters a type in both indexes, and the entries stay until the process ends. A name
 * used twice, or a required type that was never added, aborts the program.
 */
#include "engine/core/component_type.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {
// byName owns the entries and byType only points at them. Each entry has its own allocation, so
// pointers and references handed out stay valid as more types are added.
struct Registry {
    std::map<std::string, std::unique_ptr<ComponentType>> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
};
// Created on first use, so types can be added during static initialisation whatever order the
// source files are initialised in.
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

ComponentType& ComponentType::add(const std::string& typeName, std::type_index type, Component* (*create)()) {
    Registry& r = registry();
    if (r.byName.count(typeName)) {
        // Two types under one name is a programming error caught at start-up.
        std::fprintf(stderr, "component type '%s' registered twice\n", typeName.c_str());
        std::abort();
    }
    auto t = std::make_unique<ComponentType>();
    t->name = typeName;
    t->create = create;
    t->cppType = type;
    ComponentType* raw = t.get();
    r.byName[typeName] = std::move(t);
    r.byType[type] = raw;
    // Returned writable, with fields and operations still empty, for the caller to fill in.
    return *raw;
}

const ComponentType* ComponentType::find(const std::string& typeName) {
    auto& m = registry().byName;
    auto it = m.find(typeName);
    return it == m.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentType::find(std::type_index type) {
    auto& m = registry().byType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentType::all() {
    std::vector<const ComponentType*> out;
    // The map is ordered, so the result is sorted by type name.
    for (auto& [name, t] : registry().byName) out.push_back(t.get());
    return out;
}

void ComponentType::unregistered(const char* cppName) {
    std::fprintf(stderr, "component type %s is not registered\n", cppName);
    std::abort();
}

const FieldInfo* ComponentType::field(const std::string& fieldName) const {
    auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == fieldName; });
    // Points into the `fields` vector, so it is valid only until that vector changes.
    return it == fields.end() ? nullptr : &*it;
}

const OperationInfo* ComponentType::operation(const std::string& opName) const {
    auto it = std::find_if(operations.begin(), operations.end(), [&](const OperationInfo& o) { return o.name == opName; });
    return it == operations.end() ? nullptr : &*it;
}

}  // namespace engine
