#pragma once
// The process-wide reservation controller: prints today's reservations list.
#include "sales/TableBookingObject.h"

#include <QObject>
#include <vector>

class TableBookingController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Today's reservations of `bookings` on the receipt printer; returns at once.
    void printTableBooking(std::vector<TableBookingObject> bookings);
};
