#pragma once
// "IP" and the 80 mm connection over a TCP socket: connect within the
// connect time-out, write the bytes as they are (ESC @ first only when asked
// to initialise), wait until the printer has taken them all within the write
// time-out, close. The time-outs are used as given: they are real time even
// when a test scales the program's delays.
#include "print/transports/PrinterTransports.h"

namespace print {

class SocketConnector final : public TcpConnector {
public:
    QCoro::Task<SendResult> send(TcpTarget target, QByteArray bytes, TcpOptions options) override;
};

}  // namespace print
