#pragma once

#include "platform/objectstore/Query.h"

#include <optional>

// Floor (group of tables).
struct TableGroupObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString floorname;
    qint64 isDelete = 0;
    std::optional<QString> image_background;
    QString createdAt;
    QString updatedAt;

    static const objectstore::EntityBinding<TableGroupObject> &binding();
};

struct TableGroupObject_ {
    static inline const objectstore::IntegerProperty<TableGroupObject> isDelete{4};
};
