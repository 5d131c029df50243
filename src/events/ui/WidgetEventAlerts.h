#pragma once
// The alerts the event channels raise, on the window: the waiter call (the
// kitchen sound once, then the service alert for an object), the kiosk-order
// notice (one more per message) and the live table reservation.
#include "events/EventAlerts.h"

class WidgetEventAlerts : public EventAlerts {
public:
    void waiterAction(nlohmann::ordered_json data) override;
    void kioskOrder(const QString &text) override;
    void tableReserved(nlohmann::ordered_json data) override;
};
