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
}  // namespace AuditRows
