#pragma once
// A seam of the event channels, provided by a subsystem above them and found
// in the locator (see events/EventSeams.h).
#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

// The local data gateway (DatabaseController).
class DataGateway {
public:
    virtual ~DataGateway() = default;
    // Stores the reloaded lines of one ticket: the back end's answer, an
    // object with a boolean "status" and a list "orders" (cloud JSON form).
    virtual QCoro::Task<void> refreshTicket(nlohmann::ordered_json refreshTicket) = 0;
    // Uploads the local store file to the back end.
    virtual QCoro::Task<void> exportStore() = 0;
};
