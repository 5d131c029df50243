#pragma once
// A seam of the event channels, provided by a subsystem above them and found
// in the locator (see events/EventSeams.h).

// Device tools.
class DeviceTools {
public:
    virtual ~DeviceTools() = default;
    virtual void openRestartDialog() = 0;
};
