#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

// Reason offered when a line is voided.
struct VoidReasonObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString name;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;

    static const objectstore::EntityBinding<VoidReasonObject> &binding();
    static const recordfields::RecordTable &fieldTable();

    // Object id = the back office's id; every key required.
    static VoidReasonObject fromJson(const Json &json);
    Json toJson() const;
};

struct VoidReasonObject_ {
    static inline const objectstore::IntegerProperty<VoidReasonObject> isDelete{4};
};
