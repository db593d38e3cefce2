/*
 * Splits a watch item at its last two dots and looks up the object, its component and the field in
 * turn, giving up with "missing" at the first step that fails. Lines are built from such values,
 * joined by single spaces.
 */
#include "app/watch.hpp"

#include "engine/core/world.hpp"

namespace app {

std::string watchValue(const engine::World& world, const std::string& item) {
    // Object names may hold dots or spaces; the component and field are the last two parts.
    std::size_t fieldDot = item.rfind('.');
    // A dot at index 0 has nothing before it, and fieldDot - 1 below would wrap around to npos.
    if (fieldDot == std::string::npos || fieldDot == 0) return "missing";
    std::size_t compDot = item.rfind('.', fieldDot - 1);
    if (compDot == std::string::npos) return "missing";
    // "Boss 1.5.Health.hp" gives the object "Boss 1.5", the type "Health" and the field "hp".
    std::string objectName = item.substr(0, compDot);
    std::string typeName = item.substr(compDot + 1, fieldDot - compDot - 1);
    std::string fieldName = item.substr(fieldDot + 1);
    engine::GameObject* go = world.find(objectName);
    if (!go) go = world.findIncludingInactive(objectName);
    if (!go) return "missing";
    engine::Component* c = go->getComponentByTypeName(typeName);
    if (!c) return "missing";
    const engine::FieldInfo* f = c->type().field(fieldName);
    if (!f) return "missing";
    return f->ops->format(f->get(c));
}

std::string watchLine(const engine::World& world, const std::vector<std::string>& items) {
    std::string line;
    for (const auto& s : items) line += (line.empty() ? "" : " ") + s + "=" + watchValue(world, s);
    return line;
}

}  // namespace app
