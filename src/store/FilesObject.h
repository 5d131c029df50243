#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

#include <optional>

// File kept by the back office (such as an image).
struct FilesObject {
    qint64 id = 0;
    std::optional<qint64> userId;
    std::optional<QString> type;
    std::optional<QString> url;
    std::optional<QString> label;
    std::optional<QString> extension;
    std::optional<qint64> isDelete;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    // The down-sync form: only "id" is required. Throws JsonConversionError.
    static FilesObject fromJson(const Json &json);
    Json toJson() const;

    bool operator==(const FilesObject &) const = default;

    static const objectstore::EntityBinding<FilesObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct FilesObject_ {
    static inline const objectstore::IntegerProperty<FilesObject> id{1};
    static inline const objectstore::IntegerProperty<FilesObject> isDelete{7};
};
