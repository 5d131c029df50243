#pragma once

#include "platform/objectstore/Query.h"

#include <optional>

// One opening of the cash drawer.
struct DrawerObject {
    qint64 id = 0;
    QString drawerId;
    qint64 terminalId = 0;
    qint64 time = 0;
    qint64 userId = 0;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    qint64 staffId = 0;
    qint64 isSync = 0;
    std::optional<qint64> date;

    static const objectstore::EntityBinding<DrawerObject> &binding();
};

struct DrawerObject_ {
    static inline const objectstore::IntegerProperty<DrawerObject> isSync{9};
    static inline const objectstore::StringProperty<DrawerObject> drawerId{2};
    static inline const objectstore::IntegerProperty<DrawerObject> time{4};
};
