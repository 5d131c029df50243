#pragma once
// The printers that only the Windows runner's native bridges reach: the
// Windows spooler ("directprint") and the iMin printer ("imin_printer").
// This build has neither bridge; each call answers as a terminal without
// that printer would, at once.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

namespace NativePrinters {
// Prints the bytes as a raw job named jobName on the spooler's printer; the
// bridge's answer, "OK" on success. Here: "" (no spooler).
QCoro::Task<QString> spoolerPrintRaw(QString printerName, QString jobName, QByteArray bytes);

// Prints the bytes on the iMin printer, then a full cut; "" on success, else
// the bridge's error. Here: "not available".
QCoro::Task<QString> iminPrintAndCut(QByteArray bytes);
}  // namespace NativePrinters
