#include "state/ModulePermission.h"

#include "platform/Get.h"
#include "shell/Pref.h"
#include "state/GlobalStateController.h"
#include "store/RecordJson.h"
#include "store/RolesObject.h"

#include <QDebug>
#include <optional>

namespace {
const nlohmann::ordered_json *permissionMap()
{
    auto *state = Get::find<GlobalStateController>();
    if (!state) return nullptr;
    return &state->permissionMap();
}

std::optional<qint64> thisTerminal()
{
    bool ok = false;
    const qint64 id = Pref::getPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("0")).trimmed().toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return id;
}

bool isId(const nlohmann::ordered_json &element, qint64 id)
{
    if (element.is_number_integer()) {
        if (element.is_number_unsigned()) return id >= 0 && element.get<std::uint64_t>() == static_cast<std::uint64_t>(id);
        return element.get<qint64>() == id;
    }
    // The back-end's JSON numbers may arrive as 7.0; they are still terminal 7.
    if (element.is_number_float()) return element.get<double>() == static_cast<double>(id);
    return false;
}
}  // namespace

Permission Permission::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json);
    return Permission{reader.reqText("title"), reader.reqBool("value")};
}

nlohmann::ordered_json Permission::toJson() const
{
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["title"] = title.toStdString();
    out["value"] = value;
    return out;
}

Permission decodePermission(const nlohmann::ordered_json &element) { return Permission::fromJson(element); }

bool permissionGrants(const Permission &permission, const QString &title)
{
    return permission.title == title ? permission.value : false;
}

bool roleGrants(const RolesObject &role, const QString &title)
{
    const auto list = nlohmann::ordered_json::parse(role.permissions.toStdString(), nullptr, false);
    if (!list.is_array()) {
        qWarning() << "role" << role.id << "has a permission list that is not a JSON list; nothing is granted";
        return false;
    }
    try {
        bool granted = false;
        // Every element is decoded first: one damaged entry denies the action.
        for (const auto &element : list) granted = permissionGrants(decodePermission(element), title) || granted;
        return granted;
    } catch (const JsonConversionError &e) {
        qWarning() << "role" << role.id << "has an unreadable permission entry:" << e.what();
        return false;
    }
}

namespace utils {

bool modulePermission(const QString &module)
{
    const auto *map = permissionMap();
    if (!map) return true;
    if (!map->is_object()) return false;
    const std::string name = module.toStdString();
    const auto it = map->find(name);
    if (it == map->end()) return true;
    if (!it->is_boolean() || !it->get<bool>()) return false;
    const auto terminals = map->find(name + "TERMINALS");
    if (terminals == map->end() || !terminals->is_array()) return false;
    const auto terminal = thisTerminal();
    if (!terminal) return false;
    for (const auto &element : *terminals) {
        if (isId(element, *terminal)) return true;
    }
    return false;
}

}  // namespace utils
