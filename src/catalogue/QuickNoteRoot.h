#pragma once
// Quick note text offered when a note is added to a line.
#include "catalogue/CatalogueRecord.h"

struct QuickNoteRoot {
    qint64 id = 0;
    std::optional<qint64> userId;
    std::optional<QString> note;
    std::optional<DateValue> createdAt;
    std::optional<DateValue> updatedAt;
    std::optional<qint64> isDelete;

    static QuickNoteRoot fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<QuickNoteRoot> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct QuickNoteRoot_ {
    static inline const objectstore::IntegerProperty<QuickNoteRoot> isDelete{6};
};
