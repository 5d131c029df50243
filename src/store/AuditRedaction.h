#pragma once
// The one step every audit row's raw data passes before it is stored or
// uploaded: secrets never reach the audit log. It removes a staff record's
// "pin" and every settings key that holds a secret (the bearer token, the card
// provider's key, a payment secret), wherever it sits in the data: as an
// object key, or as a {"key": name, "value": ...} pair (whose value goes).
#include "store/RecordJson.h"

#include <QString>

namespace recordfields {
class RecordTable;
}

namespace AuditRedaction {
// The settings keys whose values are secrets, compared exactly.
bool isSecretKey(std::string_view key);
// `area` is the row's area name ("Staff" drops "pin" from the record, or from
// each record of a list).
Json redact(const QString &area, Json raw);
// The text to store as the row's raw data.
QString rawDataText(const QString &area, const Json &raw);
// The same text for a record, as rawDataText(area, table.write(record)) gives
// it; a record that cannot hold a secret is written straight from its table.
QString rawDataText(const QString &area, const recordfields::RecordTable &table, const void *record);
}  // namespace AuditRedaction
