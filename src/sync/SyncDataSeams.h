#pragma once
// What the data gateway asks of the cloud sync (a product or modifier it does
// not hold, one customer's record), answered by the process's SyncController.
class SyncController;

namespace SyncDataSeams {
// Registers the gateway's download seams on the controller (not owned).
void registerIn(SyncController *controller);
}  // namespace SyncDataSeams
