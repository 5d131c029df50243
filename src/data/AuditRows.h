#pragma once
// The audit-log row of a gateway write, made apart from storing it, so that a
// write can put its rows into its own transaction (a sent ticket: one commit).
#include "data/DatabaseController.h"
#include "store/LoggerModel.h"

#include <optional>

namespace AuditRows {
// The row as insertLog stores it; none (logged) when it cannot be made, which
// never fails the write it describes.
std::optional<LoggerModel> make(loggerAction action, loggerArea area, const Json &description, const Json &rawData);
// The same row for a record whose raw data is its JSON form (toJson), made
// straight from its field table.
std::optional<LoggerModel> make(loggerAction action, loggerArea area, const Json &description,
    const recordfields::RecordTable &table, const void *record);
template <class T>
std::optional<LoggerModel> makeFor(loggerAction action, loggerArea area, const Json &description, const T &record)
{
    return make(action, area, description, T::fieldTable(), &record);
}
}  // namespace AuditRows
