/*
 * Describes component types at run time, so that JSON can set their fields and operations can be
 * called by name. registerComponent adds a ComponentType and returns a TypeBuilder, whose chained
 * calls append entries holding plain function pointers generated from member pointers. For a
 * field, FieldTraits selects at compile time the FieldOps table that parses, prints, copies and
 * redirects values behind a void pointer. The traits for vectors and component references are
 * templates that hand the shared work to functions in detail; the other tables are defined in
 * registry.cpp.
 */
#pragma once
// Registering a component type: one chain next to the type, in its .cpp file:
//
//   static const auto reg = engine::registerComponent<Enemy001>("Enemy001")
//       .field<&Enemy001::HP>("HP")
//       .field<&Enemy001::Speed>("Speed")
//       .op<&Enemy001::Die>("Die");
//
// Field types: bool, int32_t, float, std::string, Vec2, Vec3, Quat, Color, LayerMask, ObjectRef,
// ComponentRef<T>, AssetRef<K> (templates, sprites, sounds, animations) and std::vector of these.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/core/math.hpp"

namespace engine {

// The general template has no definition, so registering a field of an unsupported type fails to
// compile.
template <class T>
struct FieldTraits;  // specialised per supported type

// Declares the table only. A new type in the list below also needs its definition in registry.cpp,
// or linking fails where the type is used.
#define ENGINE_DECLARE_FIELD_TRAITS(T)                                                   \
    template <>                                                                          \
    struct FieldTraits<T> {                                                              \
        static const FieldOps ops;                                                       \
    };
ENGINE_DECLARE_FIELD_TRAITS(bool)
ENGINE_DECLARE_FIELD_TRAITS(std::int32_t)
ENGINE_DECLARE_FIELD_TRAITS(float)
ENGINE_DECLARE_FIELD_TRAITS(std::string)
ENGINE_DECLARE_FIELD_TRAITS(Vec2)
ENGINE_DECLARE_FIELD_TRAITS(Vec3)
ENGINE_DECLARE_FIELD_TRAITS(Quat)
ENGINE_DECLARE_FIELD_TRAITS(Color)
ENGINE_DECLARE_FIELD_TRAITS(ObjectRef)
ENGINE_DECLARE_FIELD_TRAITS(LayerMask)
ENGINE_DECLARE_FIELD_TRAITS(TemplateRef)
ENGINE_DECLARE_FIELD_TRAITS(SpriteRef)
ENGINE_DECLARE_FIELD_TRAITS(SoundRef)
ENGINE_DECLARE_FIELD_TRAITS(AnimRef)
ENGINE_DECLARE_FIELD_TRAITS(SceneRef)
#undef ENGINE_DECLARE_FIELD_TRAITS

namespace detail {
// Shared by every ComponentRef<T>: parse a path and let the loader pick the T on the target.
void parseComponentRef(ComponentRefBase* slot, const nlohmann::json& j, LoadContext& ctx,
                       const std::string& where, LoadContext::PickComponent pick, const char* typeName);
std::string formatComponentRef(const ComponentRefBase* ref);
void remapComponentRef(ComponentRefBase* ref, const RemapTable& table);

using ElementParse = void (*)(void*, const nlohmann::json&, LoadContext&, const std::string&);
// Parses a JSON array into a vector through a callback that sizes it and yields element slots.
void parseArray(const nlohmann::json& j, LoadContext& ctx, const std::string& where,
                void* (*resize)(void* vec, std::size_t n, std::size_t i), void* vec, ElementParse parseOne);
std::string joinFormatted(const std::vector<std::string>& parts);
}  // namespace detail

template <class T>
struct FieldTraits<ComponentRef<T>> {
    // Only declared here because the body needs the complete GameObject, whose header is included
    // at the end.
    static Component* pick(GameObject& go);
    static void parse(void* v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        // The void pointer was made from a ComponentRef<T>*, so it is cast back to exactly that
        // type before the conversion to the base.
        detail::parseComponentRef(static_cast<ComponentRefBase*>(static_cast<ComponentRef<T>*>(v)), j, ctx,
                                  where, &pick, "component");
    }
    static std::string format(const void* v) {
        return detail::formatComponentRef(static_cast<const ComponentRef<T>*>(v));
    }
    static void copy(void* d, const void* s) { *static_cast<ComponentRef<T>*>(d) = *static_cast<const ComponentRef<T>*>(s); }
    static void remap(void* v, const RemapTable& t) { detail::remapComponentRef(static_cast<ComponentRef<T>*>(v), t); }
    static inline const FieldOps ops{"component reference", &parse, &format, &copy, &remap};
};

template <class E>
struct FieldTraits<std::vector<E>> {
    using Vec = std::vector<E>;
    // Sizes the vector to n and returns the address of element i. Old elements are replaced by
    // defaults only if the size differs, so during one array the first call does the resizing and
    // later addresses stay valid. With n of 0 there is no element to point to and the result is
    // null.
    static void* slot(void* vec, std::size_t n, std::size_t i) {
        auto* v = static_cast<Vec*>(vec);
        if (v->size() != n) v->assign(n, E{});
        return n ? &(*v)[i] : nullptr;
    }
    static void parse(void* v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        detail::parseArray(j, ctx, where, &slot, v, FieldTraits<E>::ops.parse);
    }
    static std::string format(const void* v) {
        std::vector<std::string> parts;
        for (const E& e : *static_cast<const Vec*>(v)) parts.push_back(FieldTraits<E>::ops.format(&e));
        return detail::joinFormatted(parts);
    }
    static void copy(void* d, const void* s) { *static_cast<Vec*>(d) = *static_cast<const Vec*>(s); }
    static void remap(void* v, const RemapTable& t) {
        if (!FieldTraits<E>::ops.remap) return;
        for (E& e : *static_cast<Vec*>(v)) FieldTraits<E>::ops.remap(&e, t);
    }
    // The remap entry is null when the element type has none, so a vector of plain numbers is not
    // walked for references. Nested vectors inherit the answer from their innermost type.
    static inline const FieldOps ops{"array", &parse, &format, &copy,
                                     FieldTraits<E>::ops.remap ? &remap : nullptr};
};

namespace detail {
// Splits a member pointer type into its parts: float Enemy001::* gives Class Enemy001 and Type
// float.
template <class M>
struct MemberOf;
template <class C, class F>
struct MemberOf<F C::*> {
    using Class = C;
    using Type = F;
};
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(&type) {}

    // The member pointer is a template argument, so access<MP> is an ordinary function that fits a
    // plain function pointer. `name` is the key looked up in the JSON.
    template <auto MP>
    TypeBuilder& field(const char* name) {
        using Info = detail::MemberOf<decltype(MP)>;
        static_assert(std::is_base_of_v<typename Info::Class, T>, "field of another class");
        type_->fields.push_back(FieldInfo{name, &FieldTraits<typename Info::Type>::ops, &access<MP>});
        return *this;
    }

    template <auto MP>
    TypeBuilder& op(const char* name) {
        type_->operations.push_back(OperationInfo{name, &call<MP>});
        return *this;
    }

    // Takes over the fields and operations of an already registered base type.
    template <class Base>
    TypeBuilder& inherits() {
        static_assert(std::is_base_of_v<Base, T>, "not a base");
        // Copies what the base has at this moment, so the base must have its fields and operations
        // registered first; later additions do not show up here. The copied accessors still work,
        // because they cast from Component to the base itself.
        const ComponentType& b = ComponentType::of<Base>();
        type_->fields.insert(type_->fields.end(), b.fields.begin(), b.fields.end());
        type_->operations.insert(type_->operations.end(), b.operations.begin(), b.operations.end());
        return *this;
    }

    const ComponentType& type() const { return *type_; }

private:
    template <auto MP>
    static void* access(Component* c) {
        using Info = detail::MemberOf<decltype(MP)>;
        // Goes from Component down to T and then up to the class declaring the member, letting the
        // compiler adjust the address at both steps. The component must really be a T, and the
        // result is valid only while it lives.
        return &(static_cast<typename Info::Class*>(static_cast<T*>(c))->*MP);
    }
    template <auto MP>
    static void call(Component* c) {
        (static_cast<T*>(c)->*MP)();
    }
    ComponentType* type_;
};

namespace detail {
// &T::update names Component's own (empty) one unless T or a base between overrides it. Where
// it cannot be named here (a private or overloaded override), the type counts as having one.
template <class T, class = void>
struct OwnUpdate : std::true_type {};
// The type of a member pointer names the declaring class. An inherited update gives void
// (Component::*)() and so false, while one declared in Enemy001 gives void (Enemy001::*)() and so
// true.
template <class T>
struct OwnUpdate<T, std::void_t<decltype(&T::update)>>
    : std::bool_constant<!std::is_same_v<decltype(&T::update), void (Component::*)()>> {};
template <class T, class = void>
struct OwnFixedUpdate : std::true_type {};
template <class T>
struct OwnFixedUpdate<T, std::void_t<decltype(&T::fixedUpdate)>>
    : std::bool_constant<!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>> {};
template <class T, class = void>
struct OwnGui : std::true_type {};
template <class T>
struct OwnGui<T, std::void_t<decltype(&T::onGui)>>
    : std::bool_constant<!std::is_same_v<decltype(&T::onGui), void (Component::*)()>> {};
}  // namespace detail

template <class T>
TypeBuilder<T> registerComponent(const char* name) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    // The factory returns a raw pointer from new, so whoever calls it takes ownership. T needs a
    // default constructor.
    ComponentType& type = ComponentType::add(name, std::type_index(typeid(T)), []() -> Component* { return new T(); });
    type.hasUpdate = detail::OwnUpdate<T>::value;
    type.hasFixedUpdate = detail::OwnFixedUpdate<T>::value;
    type.hasGui = detail::OwnGui<T>::value;
    return TypeBuilder<T>(type);
}

}  // namespace engine

#include "engine/core/game_object.hpp"

namespace engine {
template <class T>
Component* FieldTraits<ComponentRef<T>>::pick(GameObject& go) {
    // A null result means that the object has no such component, which the scene loader reports as
    // an error.
    return go.getComponent<T>();
}
}  // namespace engine
