// How much the cloud has not taken yet: asked before anything that would wipe
// the store (logout, a full sync that drops the tables).
#include "data/TicketStore.h"
#include "data/DatabaseController.h"
#include "data/StoreBoxes.h"
#include "sales/CustomerObject.h"
#include "sales/DrawerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "store/AttendanceObject.h"
#include "store/PrinterObject.h"

TicketStore::UnsentCounts TicketStore::countUnsent() const
{
    UnsentCounts c;
    c.tickets = tickets->query(TicketsObject_::isSync.equals(0) & TicketsObject_::trainingMode.equals(false)).build().count();
    c.orders = orders->query(OrderObject_::isSync.equals(0) & OrderObject_::trainingMode.equals(false)).build().count();
    c.orderModifiers = orderModifier
                           ->query(OrderModifierObject_::isSync.equals(0) & OrderModifierObject_::trainingMode.equals(false))
                           .build()
                           .count();
    c.paymentRecords = paymentRecord
                           ->query(PaymentRecordObject_::isSync.equals(0) & PaymentRecordObject_::trainingMode.equals(false))
                           .build()
                           .count();
    c.customers = customer->query(CustomerObject_::isSync.equals(0)).build().count();
    c.attendance = attendance->query(AttendanceObject_::isSync.equals(0)).build().count();
    c.drawers = drawer->query(DrawerObject_::isSync.equals(0)).build().count();
    c.printers = printerObjects->query(PrinterObject_::isSync.equals(0)).build().count();
    c.tableBookings = tableBookingObjects->query(TableBookingObject_::isSync.equals(0)).build().count();
    return c;
}
