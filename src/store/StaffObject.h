#pragma once

#include "platform/objectstore/Query.h"

// Staff member.
struct StaffObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString name;
    qint64 pin = 0;
    QString role;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;

    static const objectstore::EntityBinding<StaffObject> &binding();
};

struct StaffObject_ {
    static inline const objectstore::IntegerProperty<StaffObject> pin{4};
    static inline const objectstore::IntegerProperty<StaffObject> isDelete{6};
};
