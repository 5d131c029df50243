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

// The stored text of a description.
QString describe(const Json &description);

// The rows of one write: what they share (staff, account, terminal, flavour)
// is read once for all of them, each description given as its stored text.
class Batch {
public:
    Batch();
    std::optional<LoggerModel> make(loggerAction action, loggerArea area, const QString &description,
        const recordfields::RecordTable &table, const void *record) const;
    template <class T>
    std::optional<LoggerModel> makeFor(loggerAction action, loggerArea area, const QString &description,
        const T &record) const
    {
        return make(action, area, description, T::fieldTable(), &record);
    }

private:
    std::optional<LoggerModel> m_shared;  // none when the settings could not be read
};
}  // namespace AuditRows
