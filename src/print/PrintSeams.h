#pragma once
// The print seams of the store gateway and the event channels, forwarding to
// the PrintService in the locator at each call.
class PrintService;

namespace PrintSeams {
// Registers the forwarders (KitchenPrint, PrintRelayService) and the service.
void registerIn(PrintService *service);
}  // namespace PrintSeams
