#include "print/transports/BridgeConnectors.h"

#include "platform/NativePrinters.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBridge, "kovra.print.bridge")

namespace print {

QCoro::Task<QString> SpoolerBridge::printRaw(QString printerName, QString jobName, QByteArray bytes)
{
    co_return co_await NativePrinters::spoolerPrintRaw(std::move(printerName), std::move(jobName), std::move(bytes));
}

QCoro::Task<SendResult> IminBridge::printAndCut(QByteArray bytes)
{
    const QString error = co_await NativePrinters::iminPrintAndCut(std::move(bytes));
    if (error.isEmpty()) co_return SendResult::sent();
    co_return SendResult::failed(SendFailure::Unavailable, QStringLiteral("iMin printer: %1").arg(error));
}

QCoro::Task<SendResult> ScaleChannelPrint::print(QByteArray bytes)
{
    qCWarning(lcBridge) << "\"PRINT\" on the scale channel failed: this terminal has no scale channel;" << bytes.size() << "bytes not printed";
    co_return SendResult::failed(SendFailure::Unavailable, QStringLiteral("channel error: no scale channel on this terminal"));
}

}  // namespace print
