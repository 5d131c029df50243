#pragma once
// "BLUETOOTH", "BLUETOOTH_LE": an RFCOMM (serial port profile) connection to
// the printer's Bluetooth address. Completes once the printer is connected and
// has been handed every byte, or with the failure; without a Bluetooth stack
// it fails, within the time-out at the latest.
#include "print/transports/PrinterTransports.h"

namespace print {

class RfcommConnector final : public BluetoothConnector {
public:
    QCoro::Task<SendResult> send(QString address, QByteArray bytes, std::chrono::milliseconds timeout) override;
};

}  // namespace print
