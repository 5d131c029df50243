#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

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

    // The down-sync form. Throws JsonConversionError.
    static TableGroupObject fromJson(const Json &json);
    Json toJson() const;

    // The floor's background picture; null, "" and "null" all mean none.
    std::optional<QString> backgroundUrl() const;

    bool operator==(const TableGroupObject &) const = default;

    static const objectstore::EntityBinding<TableGroupObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct TableGroupObject_ {
    static inline const objectstore::IntegerProperty<TableGroupObject> isDelete{4};
};
