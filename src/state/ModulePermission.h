#pragma once
// Module switches from the back-end's permission map, and the protected
// actions a staff role may perform.
#include <QString>
#include <nlohmann/json.hpp>

struct RolesObject;

// One entry of a role's permission list.
struct Permission {
    QString title;
    bool value = false;

    // Both keys are required: "title" a text, "value" a boolean; anything else
    // throws JsonConversionError.
    static Permission fromJson(const nlohmann::ordered_json &json);
    nlohmann::ordered_json toJson() const;
};

// One element of a role's decoded permission list; throws JsonConversionError
// unless it is a map with a text "title" and a boolean "value".
Permission decodePermission(const nlohmann::ordered_json &element);
// The entry's value when its title is exactly `title` (case counts), else false.
bool permissionGrants(const Permission &permission, const QString &title);
// True when some entry of the role's list has exactly `title` and the value
// true. A list that does not decode grants nothing.
bool roleGrants(const RolesObject &role, const QString &title);

namespace utils {
// A module the map does not name is on (also before the map was fetched); one
// switched on is on only for the terminals listed under its name followed by
// "TERMINALS"; anything else, including values of the wrong type, is off.
bool modulePermission(const QString &module);
}  // namespace utils
