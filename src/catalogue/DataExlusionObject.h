#pragma once
// Back-office exclusion of one catalogue item (of the kind named by type) from
// this terminal's lists.
#include "platform/objectstore/Model.h"
#include "platform/objectstore/Query.h"

struct DataExlusionObject {
    qint64 id = 0;
    qint64 masterId = 0;
    qint64 userId = 0;
    QString type;
    qint64 excludedId = 0;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;

    static const objectstore::EntityBinding<DataExlusionObject> &binding();
};

struct DataExlusionObject_ {
    static inline const objectstore::StringProperty<DataExlusionObject> type{4};
    static inline const objectstore::IntegerProperty<DataExlusionObject> isDelete{6};
};
