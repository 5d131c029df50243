#pragma once
// What the host that starts the display may tell it: a code to answer to and
// the cluster head's relay address. On Linux there is no such host: the code
// is none, and the relay address is the one last typed into the relay-address
// dialog ("ADDRESS"), when there is one.
#include <QString>
#include <memory>
#include <optional>

namespace customer_display {

class DisplaySettings;

class HostBridge {
public:
    virtual ~HostBridge() = default;
    // "SECOND_DISPLAY_CODE"; none when the host has none or the call fails.
    virtual std::optional<QString> secondDisplayCode() = 0;
    // "LOCAL_SYNC_URL"; none when the host has none or the call fails.
    virtual std::optional<QString> localSyncUrl() = 0;

    static std::unique_ptr<HostBridge> system(DisplaySettings &settings);
};

}  // namespace customer_display
