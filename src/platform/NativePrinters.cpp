#include "platform/NativePrinters.h"

namespace NativePrinters {

QCoro::Task<QString> spoolerPrintRaw(QString printerName, QString jobName, QByteArray bytes)
{
    Q_UNUSED(printerName);
    Q_UNUSED(jobName);
    Q_UNUSED(bytes);
    co_return QString();
}

QCoro::Task<QString> iminPrintAndCut(QByteArray bytes)
{
    Q_UNUSED(bytes);
    co_return QStringLiteral("not available");
}

}  // namespace NativePrinters
