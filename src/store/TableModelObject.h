#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

#include <optional>

// Table of the floor plan.
struct TableModelObject {
    qint64 id = 0;
    qint64 tableId = 0;
    qint64 userId = 0;
    QString terminalId;
    QString name;
    qint64 totalSeatCount = 0;
    std::optional<qint64> occupiedSeatCount;
    std::optional<qint64> occupiedTotalPrice;
    std::optional<qint64> alerttime;
    qint64 tablesgroupId = 0;
    std::optional<QString> status;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;
    std::optional<qint64> position;

    // The down-sync form; "terminal_id" must be a text. Throws JsonConversionError.
    static TableModelObject fromJson(const Json &json);
    // The same keys in the same order; null optionals written as null.
    Json toJson() const;

    // Null counts as active.
    bool isActive() const { return status != QLatin1String("inactive"); }
    // The status a toggle on the table plan asks the back office for.
    QString toggledStatus() const { return isActive() ? QStringLiteral("inactive") : QStringLiteral("active"); }
    // Stands for "no table" at the head of the reservation screens' table lists.
    static TableModelObject noTablePlaceholder();

    bool operator==(const TableModelObject &) const = default;

    static const objectstore::EntityBinding<TableModelObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct TableModelObject_ {
    static inline const objectstore::IntegerProperty<TableModelObject> isDelete{12};
    static inline const objectstore::IntegerProperty<TableModelObject> tablesgroupId{10};
    static inline const objectstore::StringProperty<TableModelObject> name{5};
};
