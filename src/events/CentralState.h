#pragma once
// A seam of the event channels, provided by a subsystem above them and found
// in the locator (see events/EventSeams.h).
#include <QCoro/QCoroTask>
#include <QString>
#include <nlohmann/json.hpp>

// The central state's jobs that the event channels start, and its LAN relay client.
class CentralState {
public:
    virtual ~CentralState() = default;
    virtual QCoro::Task<void> checkUpdate() = 0;
    // Fetches the permission map again.
    virtual QCoro::Task<void> responsiveListner() = 0;
    // A relay frame {"event", "data"} to the other terminals of the venue.
    virtual void emitSocketDataForSlaves(const QString &event, nlohmann::ordered_json data) = 0;
    // The customer-display frame, written at once; dropped when the relay is down.
    virtual void emitCustomerDisplayLocal(nlohmann::ordered_json message) = 0;
    // Reads the theme setting again and redraws.
    virtual QCoro::Task<void> getTheme() = 0;
};
