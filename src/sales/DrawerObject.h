#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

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
    static const recordfields::RecordTable &fieldTable();

    // Up-sync and audit form: nine keys; `date` is never written.
    Json toJson() const;
    // Strict reader; `date` is not read. A missing "drawer_id" becomes a
    // millisecond of the id source as text (no terminal id in front).
    static DrawerObject fromJson(const Json &json);

    // One logged opening on this terminal: drawerId is the terminal id followed
    // by the millisecond of the opening, which is also `time`. The millisecond
    // comes from the id source, so two openings never share a key.
    static DrawerObject makeOpening(qint64 terminalId, qint64 userId, qint64 staffId);
};

struct DrawerObject_ {
    static inline const objectstore::IntegerProperty<DrawerObject> isSync{9};
    static inline const objectstore::StringProperty<DrawerObject> drawerId{2};
    static inline const objectstore::IntegerProperty<DrawerObject> time{4};
};
