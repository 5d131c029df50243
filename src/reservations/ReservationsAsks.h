#pragma once
// The reservation dialogs asked through the DialogHost; their widgets are
// registered by reservations/ui/ReservationsScreens.cpp.
#include "sales/TableBookingObject.h"

#include <QMetaType>
#include <memory>

class TableBookingAlertController;

// The live reservation alert (reservations/ui/TableBookingAlert), full screen
// over the current route; a tap beside its buttons closes it unanswered,
// unless the route beneath is "/Home". It closes through the asking place's
// link. Gives no answer.
struct TableBookingAlertAsk {
    static constexpr const char *name = "TableBookingAlert";
    std::shared_ptr<TableBookingAlertController> alert;
    using Answer = void;
};

// What the reservation edit dialog leaves behind: the reservation as it
// stands after the dialog, and whether the caller should load again (after
// "Accept", "Reject" and a table change; not after a time change).
struct TableBookingEditAnswer {
    TableBookingObject booking;
    bool changed = false;
};
Q_DECLARE_METATYPE(TableBookingEditAnswer)

// The reservation edit dialog "Accept/Reject Reservation"
// (reservations/ui/TableBookingEditDialog) on one stored reservation. It
// answers once it has closed, after a change it stored; "Cancel" answers
// nothing. The caller takes `booking` over its own copy and, when `changed`,
// runs its change action.
struct TableBookingEditAsk {
    static constexpr const char *name = "TableBookingEditDialog";
    TableBookingObject booking;
    using Answer = TableBookingEditAnswer;
};
