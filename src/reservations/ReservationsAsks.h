#pragma once
// The reservation dialogs asked through the DialogHost; their widgets are
// registered by reservations/ui/ReservationsScreens.cpp.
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
