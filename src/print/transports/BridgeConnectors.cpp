#include "print/transports/BridgeConnectors.h"

#include "platform/NativePrinters.h"
#include "platform/ScaleBridge.h"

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
    const int size = static_cast<int>(bytes.size());
    const ScaleBridge::Reply reply = co_await ScaleBridge::current().invoke(ScaleBridge::print, QVariant(bytes));
    if (reply.ok) co_return SendResult::sent();
    qCWarning(lcBridge).noquote() << "\"PRINT\" on the scale channel failed:" << reply.error << ";" << size << "bytes not printed";
    co_return SendResult::failed(SendFailure::Unavailable, QStringLiteral("channel error: %1").arg(reply.error));
}

}  // namespace print
