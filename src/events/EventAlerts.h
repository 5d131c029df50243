#pragma once
// A seam of the event channels, provided by a subsystem above them and found
// in the locator (see events/EventSeams.h).
#include <QString>
#include <nlohmann/json.hpp>

// Alerts raised by the back office and other terminals (their screens).
class EventAlerts {
public:
    virtual ~EventAlerts() = default;
    virtual void waiterAction(nlohmann::ordered_json data) = 0;  // any data: sound, dialog for an object
    virtual void kioskOrder(const QString &text) = 0;
    virtual void tableReserved(nlohmann::ordered_json data) = 0;  // unchecked, its alert reads it
};
