#include "reservations/TableBookingController.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "reservations/ReservationSlip.h"
#include "shell/PrintService.h"

#include <QDateTime>

void TableBookingController::printTableBooking(std::vector<TableBookingObject> bookings)
{
    auto *db = Get::find<DatabaseController>();
    // A deleted table still names its reservations.
    const auto tableName = [db](std::optional<qint64> id) -> QString {
        if (!db || !id) return QString();
        const auto table = db->people().getTableByIdSync(id);
        return table ? table->name : QString();
    };
    const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date();
    QByteArray bytes = ReservationSlip::todaysList(std::move(bookings), today, tableName);
    if (auto *print = Get::find<PrintService>()) spawn(print->reportPrint(std::move(bytes), true), QStringLiteral("TableBookingController.printTableBooking"));
}
