#pragma once
// The LAN relay as the event controller reaches it, keeping the customer
// display frames it was asked to send.
#include "events/CentralState.h"

#include <vector>

struct RecordingCentral : CentralState {
    std::vector<nlohmann::ordered_json> display;
    QCoro::Task<void> checkUpdate() override { co_return; }
    QCoro::Task<void> responsiveListner() override { co_return; }
    QCoro::Task<void> getTheme() override { co_return; }
    void emitSocketDataForSlaves(const QString &, nlohmann::ordered_json) override {}
    void emitCustomerDisplayLocal(nlohmann::ordered_json message) override { display.push_back(std::move(message)); }
};
