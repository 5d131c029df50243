#pragma once

#include "platform/objectstore/Model.h"

// Staff role with its permissions.
struct RolesObject {
    qint64 id = 0;
    QString name;
    QString permissions;
    qint64 userId = 0;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;

    static const objectstore::EntityBinding<RolesObject> &binding();
};
