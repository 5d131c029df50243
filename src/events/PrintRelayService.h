#pragma once
// A seam of the event channels, provided by a subsystem above them and found
// in the locator (see events/EventSeams.h).
#include <nlohmann/json.hpp>

// Print relays between terminals (print engine).
class PrintRelayService {
public:
    virtual ~PrintRelayService() = default;
    // Printer bytes from a relay slave: {"PRINTER_ID", "PRINTER_PORT", "BYTES"}.
    virtual void sentPrintFromEvent(nlohmann::ordered_json data) = 0;
    // A ticket to print here: {"data": ticket, "type": "PRINTER_RECEIPT" | "PRINTER_KITCHEN"}.
    virtual void relayedOrder(nlohmann::ordered_json data) = 0;
};
