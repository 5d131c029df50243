#pragma once

#include "platform/objectstore/Model.h"
#include "store/RecordJson.h"

// Staff role with its permissions.
struct RolesObject {
    qint64 id = 0;
    QString name;
    QString permissions;
    qint64 userId = 0;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;

    // The down-sync form; every key but "permissions" is required. The
    // permission list is kept as its JSON text; a missing list, or a value that
    // is not a list, is kept as "[]" (a role that grants nothing).
    static RolesObject fromJson(const Json &json);
    // "permissions" goes out as the stored text, not as a nested list.
    Json toJson() const;

    bool operator==(const RolesObject &) const = default;

    static const objectstore::EntityBinding<RolesObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};
