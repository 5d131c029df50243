#pragma once
// A seam of the event channels, provided by a subsystem above them and found
// in the locator (see events/EventSeams.h).
#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

// The online-order intake.
class OnlineOrderIntake {
public:
    virtual ~OnlineOrderIntake() = default;
    // One order event; runs in the controller's order queue, one at a time.
    virtual QCoro::Task<void> orderEmitted(nlohmann::ordered_json data) = 0;
    // The 60-second pending-order check.
    virtual void checkPendingOrder() = 0;
    // Reloads the five online-order lists.
    virtual void reloadLists() = 0;
};
