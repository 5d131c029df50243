#pragma once
// A seam of the event channels, provided by a subsystem above them and found
// in the locator (see events/EventSeams.h).
#include <QString>
#include <nlohmann/json.hpp>

// Cash-up, shift and diagnosis exchanges (shifts and cash-up).
class ShiftExchanges {
public:
    virtual ~ShiftExchanges() = default;
    virtual void cashupRequest(nlohmann::ordered_json request) = 0;
    virtual void shiftChanged(const QString &text) = 0;
    virtual void diagnosis(nlohmann::ordered_json request) = 0;
};
