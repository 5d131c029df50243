#pragma once
// A seam of the event channels, provided by a subsystem above them and found
// in the locator (see events/EventSeams.h).
#include <nlohmann/json.hpp>

// The kitchen's order-ready message: the table plan's ticket-completed alert,
// one per message.
class OrderReadyAlert {
public:
    virtual ~OrderReadyAlert() = default;
    virtual void orderReady(nlohmann::ordered_json data) = 0;  // an object
};
