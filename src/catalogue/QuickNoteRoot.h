#pragma once
// Quick note text offered when a note is added to a line.
#include "platform/objectstore/Model.h"
#include "platform/objectstore/Query.h"

struct QuickNoteRoot {
    qint64 id = 0;
    std::optional<qint64> userId;
    std::optional<QString> note;
    std::optional<DateValue> createdAt;
    std::optional<DateValue> updatedAt;
    std::optional<qint64> isDelete;

    static const objectstore::EntityBinding<QuickNoteRoot> &binding();
};

struct QuickNoteRoot_ {
    static inline const objectstore::IntegerProperty<QuickNoteRoot> isDelete{6};
};
