// The audit-log row of each gateway write. It never delays nor fails the
// write it describes.
#include "data/AuditRows.h"
#include "data/TicketStore.h"
#include "data/DatabaseController.h"
#include "data/StoreBoxes.h"
#include "store/LoggerModel.h"

#include "platform/Clock.h"
#include "platform/Spawn.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "store/AuditRedaction.h"

#include <QtDebug>

namespace {
QCoro::Task<void> storeRow(objectstore::Box<LoggerModel> &box, LoggerModel row)
{
    try {
        co_await box.putAsync(row);
    } catch (const std::exception &e) {
        qWarning().noquote() << "audit row not stored:" << e.what();
    }
}

// Missing gives 0; a text that is not a whole number gives 1.
qint64 currentTerminalForAudit()
{
    bool ok = false;
    const qint64 v = Pref::getPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("0")).toLongLong(&ok);
    return ok ? v : 1;
}

// The fields every row of a write shares.
LoggerModel sharedFields()
{
    LoggerModel row;
    // A damaged staff or account setting must not lose the row: the default
    // is used and the key is logged by the settings reader.
    row.staffId = Pref::getPrefInt(QStringLiteral("STAFF_ID"), 1);
    row.resId = Pref::getPrefInt(QStringLiteral("USER_ID"), 0);
    row.terminalId = currentTerminalForAudit();
    row.domain = flavorName(Config::flavor());
    row.os = QStringLiteral("windows");
    row.isSync = 0;
    return row;
}

template <class Describe, class RawText>
std::optional<LoggerModel> makeRow(const std::optional<LoggerModel> &shared, loggerAction action, loggerArea area,
    Describe description, RawText rawText)
{
    if (!shared) return std::nullopt;
    try {
        LoggerModel row = *shared;
        row.action = name(action);
        row.associatedArea = name(area);
        row.rawData = rawText(row.associatedArea);
        row.time = Clock::nowUs() / 1000;
        row.metaData = description();
        return row;
    } catch (const std::exception &e) {
        qWarning().noquote() << "audit row not written:" << e.what();
    }
    return std::nullopt;
}

std::optional<LoggerModel> readShared()
{
    try {
        return sharedFields();
    } catch (const std::exception &e) {
        qWarning().noquote() << "audit row not written:" << e.what();
    }
    return std::nullopt;
}
}  // namespace

QString AuditRows::describe(const Json &description) { return QString::fromStdString(description.dump()); }

std::optional<LoggerModel> AuditRows::make(loggerAction action, loggerArea area, const Json &description,
    const Json &rawData)
{
    return makeRow(readShared(), action, area, [&] { return describe(description); },
        [&](const QString &areaName) { return AuditRedaction::rawDataText(areaName, rawData); });
}

std::optional<LoggerModel> AuditRows::make(loggerAction action, loggerArea area, const Json &description,
    const recordfields::RecordTable &table, const void *record)
{
    return makeRow(readShared(), action, area, [&] { return describe(description); },
        [&](const QString &areaName) { return AuditRedaction::rawDataText(areaName, table, record); });
}

AuditRows::Batch::Batch() : m_shared(readShared()) {}

std::optional<LoggerModel> AuditRows::Batch::make(loggerAction action, loggerArea area, const QString &description,
    const recordfields::RecordTable &table, const void *record) const
{
    return makeRow(m_shared, action, area, [&] { return description; },
        [&](const QString &areaName) { return AuditRedaction::rawDataText(areaName, table, record); });
}

void TicketStore::insertLog(loggerAction action, loggerArea area, const Json &description,
    const Json &rawData)
{
    try {
        objectstore::Box<LoggerModel> &box = loggerModel.get();
        if (std::optional<LoggerModel> row = AuditRows::make(action, area, description, rawData))
            spawn(storeRow(box, std::move(*row)), QStringLiteral("audit log"));
    } catch (const std::exception &e) {
        qWarning().noquote() << "audit row not written:" << e.what();
    }
}
