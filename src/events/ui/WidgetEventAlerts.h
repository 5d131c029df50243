#pragma once
// The alerts the event channels raise, on the window: the waiter call (the
// kitchen sound once, then the service alert for an object) and the
// kiosk-order notice (one more per message). The reservation alert is not on
// this terminal yet: it says so once in the log.
#include "events/EventSeams.h"

class WidgetEventAlerts : public EventAlerts {
public:
    void waiterAction(nlohmann::ordered_json data) override;
    void kioskOrder(const QString &text) override;
    void tableReserved(nlohmann::ordered_json data) override;
};
