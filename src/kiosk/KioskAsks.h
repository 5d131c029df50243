#pragma once
// The kiosk's typed dialog requests (widgets in kiosk/ui).
#include <QString>

// A till's notice that a kiosk placed an order (kiosk/ui/KioskAlert):
// "You have a new Kiosk Order" with "Acknowledge". Gives no answer; each
// message opens one more, so unacknowledged orders stack up.
struct KioskAlertAsk {
    static constexpr const char *name = "KioskAlert";
    using Answer = void;
};
