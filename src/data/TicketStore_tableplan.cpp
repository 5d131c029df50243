// The table plan's floor reads: one query each per rebuild of a floor, so a
// button never asks the store on its own.
#include "data/TicketStore.h"
#include "data/DatabaseController.h"
#include "data/StoreBoxes.h"
#include "sales/OrderObject.h"
#include "sales/TableBookingObject.h"

QSet<qint64> TicketStore::getBookedTableIds(const QString &date, qint64 from, qint64 to)
{
    QSet<qint64> ids;
    tableBookingObjects
        ->query(TableBookingObject_::reservationDate.equals(date) & TableBookingObject_::reservationFrom.between(from, to)
            & TableBookingObject_::reservationStatus.equals(QStringLiteral("ACCEPT")))
        .build()
        .forEach([&](const TableBookingObject &b) {
            if (b.tableId) ids.insert(*b.tableId);
        });
    return ids;
}

QSet<QString> TicketStore::ticketsWithUnsentLines(const QStringList &ticketIds)
{
    QSet<QString> ids;
    orders->query(OrderObject_::ticketId.oneOf(ticketIds) & OrderObject_::kotPrint.equals(0))
        .build()
        .forEach([&](const OrderObject &line) { ids.insert(line.ticketId); });
    return ids;
}
