#pragma once
// The store gateway's relay seams (SlaveRelay, ShortIdExchange), forwarding
// to the central state's relay client at each call.
namespace RelaySeams {
void registerIn();
}  // namespace RelaySeams
