#pragma once
// The kinds that print through a native bridge of the terminal: "WINDOWS_USB"
// (the spooler), "IMIN_ANDROID" (the iMin printer) and "SUSMI_PRINTER" (the
// call "PRINT" on the scale channel).
#include "print/transports/PrinterTransports.h"

namespace print {

class SpoolerBridge final : public SpoolerConnector {
public:
    QCoro::Task<QString> printRaw(QString printerName, QString jobName, QByteArray bytes) override;
};

class IminBridge final : public IminConnector {
public:
    QCoro::Task<SendResult> printAndCut(QByteArray bytes) override;
};

// The call "PRINT" with the bytes on the one scale bridge; a refused call is a
// channel error, said in the log.
class ScaleChannelPrint final : public ScalePrintConnector {
public:
    QCoro::Task<SendResult> print(QByteArray bytes) override;
};

}  // namespace print
