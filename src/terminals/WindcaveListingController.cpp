#include "terminals/WindcaveListingController.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/Get.h"
#include "sales/windcaveDataStore.h"

const QStringList &WindcaveListingController::header()
{
    static const QStringList names{QStringLiteral("id"), QStringLiteral("type"), QStringLiteral("data"),
        QStringLiteral("value"), QStringLiteral("time"), QStringLiteral("responseCode"), QStringLiteral("ticketId"),
        QStringLiteral("transactionId")};
    return names;
}

WindcaveListingController::WindcaveListingController(QObject *parent) : ScreenController(parent) {}

void WindcaveListingController::load()
{
    m_rows.clear();
    if (auto *db = Get::find<DatabaseController>()) {
        for (const windcaveDataStore &r : db->tickets().getWindcaveRecords())
            m_rows.append({QString::number(r.id), r.type, r.data, r.value, r.time, r.responseCode.value_or(QString()),
                r.ticketId, r.transactionId});
    }
    notifyChanged();
}
