// The layout entry points of the bill and the small prints; until they are on
// this terminal each says so once.
#include "print/PrintController.h"

#include <QDebug>

void PrintController::notOnThisTerminal(const char *entryPoint)
{
    const QString name = QString::fromLatin1(entryPoint);
    if (m_loggedMissing.contains(name)) return;
    m_loggedMissing.insert(name);
    qWarning().noquote() << "PrintController." + name << "is not on this terminal yet; nothing is printed";
}

QCoro::Task<void> PrintController::printToPrinter(TicketsObject, std::optional<PrinterObject>)
{
    notOnThisTerminal("printToPrinter");
    co_return;
}

QCoro::Task<void> PrintController::reportPrint(QByteArray, bool)
{
    notOnThisTerminal("reportPrint");
    co_return;
}

QCoro::Task<void> PrintController::messagePrint(QString)
{
    notOnThisTerminal("messagePrint");
    co_return;
}

QCoro::Task<void> PrintController::sendMessageToKitchen(QString)
{
    notOnThisTerminal("sendMessageToKitchen");
    co_return;
}

QCoro::Task<bool> PrintController::printLabel(ProductObject, QVariantMap)
{
    notOnThisTerminal("printLabel");
    co_return false;
}

QCoro::Task<void> PrintController::printSmartPosReceipt(QString)
{
    notOnThisTerminal("printSmartPosReceipt");
    co_return;
}

QCoro::Task<void> PrintController::printWincavePosReceipt(QString)
{
    notOnThisTerminal("printWincavePosReceipt");
    co_return;
}

QCoro::Task<bool> PrintController::printAlert(DisplayText, std::optional<double>, std::optional<TicketsObject>,
    DisplayText, std::function<void()>)
{
    notOnThisTerminal("printAlert");
    co_return false;
}

QCoro::Task<void> PrintController::printVoucher(nlohmann::ordered_json)
{
    notOnThisTerminal("printVoucher");
    co_return;
}

QCoro::Task<void> PrintController::printSingle(PaymentRecordObject, double)
{
    notOnThisTerminal("printSingle");
    co_return;
}
