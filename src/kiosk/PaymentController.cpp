#include "kiosk/PaymentController.h"

#include "payment/CardTender.h"
#include "payment/PaymentProviders.h"
#include "payment/PaymentTexts.h"
#include "platform/Get.h"
#include "platform/IdSource.h"
#include "platform/Money.h"
#include "shell/AlertBox.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "terminals/SmartConnectController.h"

#include <QDebug>
#include <QRandomGenerator>

namespace pt = paymenttexts;

namespace {
constexpr int kAlertSize = 40;
DisplayText big(const QString &text) { return DisplayText(text, kAlertSize); }

void callBack(const PaymentController::Callback &callback, bool paid, double amount)
{
    if (callback) callback(paid, amount);
}
}  // namespace

PaymentController::PaymentController(QObject *parent)
    : QObject(parent), m_smartConnect(Get::find<SmartConnectController>()), m_print(Get::find<PrintService>())
{
}

QCoro::Task<void> PaymentController::triggerPayment(QObject *context, QString ticketReference, Callback callback,
    QString invoiceNo, double amount)
{
    // The shared dialogs open over the top of the window, where the kiosk's cart is.
    Q_UNUSED(context);
    const QString type = Pref::getPref(QStringLiteral("PAYMENT_TYPE"), QStringLiteral("CASH"));
    if (m_smartConnect) m_smartConnect->setAmount(amount);
    if (type == u"smartConnect") co_await smartConnect(std::move(ticketReference), std::move(callback), std::move(invoiceNo), amount);
    else if (type == u"WINCAVE") co_await windcave(std::move(ticketReference), std::move(callback), std::move(invoiceNo), amount);
    else if (type == u"EFTPOS") co_await verifone(std::move(callback), std::move(invoiceNo), amount);
    // A fresh kiosk offers only the card terminal: say what staff must set.
    else qWarning() << "kiosk card payment: PAYMENT_TYPE" << type
                    << "is no card terminal; set one, or turn on \"Allow Payment at Counter on Kisok Orders\"";
}

QCoro::Task<void> PaymentController::smartConnect(QString ticketReference, Callback callback, QString invoiceNo, double amount)
{
    if (!m_smartConnect) {
        qWarning("kiosk card payment: SmartPay is not on this terminal");
        callBack(callback, false, amount);
        co_return;
    }
    // Written as for the other providers: an outcome that never arrives is
    // asked of the service at the next start.
    co_await CardTender::writeInFlight(ticketReference, invoiceNo, amount, amount, amount, QStringLiteral("smartConnect"), true);
    const SmartConnectResponse answer = co_await m_smartConnect->initialiseTransaction(amount, true);
    if (answer.statusCode != 200) co_return;
    const QString receipt = terminals::SmartConnectController::receipt(answer.body);
    if (!receipt.isEmpty() && m_print) co_await m_print->printSmartPosReceipt(receipt);
    const QString result = terminals::SmartConnectController::transactionResult(answer.body);
    if (result == u"OK-ACCEPTED") {
        co_await CardTender::markComplete();
        co_await AlertBox::paymentAlertWithoutConfirm(big(pt::paymentSuccessful), pt::alertTitle, true);
        callBack(callback, true, amount);
        co_return;
    }
    co_await AlertBox::paymentAlertWithoutConfirm(big(result), pt::alertPaymentTitle);
}

QCoro::Task<void> PaymentController::windcave(QString ticketReference, Callback callback, QString invoiceNo, double amount)
{
    auto *client = Get::find<PaymentIntegration>();
    if (!client) {
        qWarning("kiosk card payment: Windcave is not on this terminal");
        callBack(callback, false, amount);
        co_return;
    }
    const QString reference = QString::number(IdSource::nextMs()) + QString::number(QRandomGenerator::global()->bounded(9));
    co_await CardTender::writeInFlight(reference, invoiceNo, amount, amount, amount, QStringLiteral("WINCAVE"));
    // Registering the new client deletes the old one.
    if (std::unique_ptr<PaymentIntegration> next = client->fresh())
        client = Get::putReplaceable<PaymentIntegration>(next.release());
    const std::optional<PaymentReturn> result =
        co_await client->paymentIntegration(ticketReference, true, std::nullopt, reference, amount, false);
    // No outcome: the record stays open for the next start's recovery.
    if (!result) {
        callBack(callback, false, amount);
        co_return;
    }
    co_await CardTender::markComplete();
    callBack(callback, result->status, result->value);
}

QCoro::Task<void> PaymentController::verifone(Callback callback, QString invoiceNo, double amount)
{
    const QString cents = QString::number(Money::toCents(amount));
    const QString address = Pref::getPref(QStringLiteral("IP"), QStringLiteral("192.168.1.200"));
    const QString port = Pref::getPref(QStringLiteral("PORT"), QStringLiteral("20001"));
    auto *terminal = Get::find<PaymentUtil>();
    if (address == u"1" || port == u"1" || address.isEmpty() || port.isEmpty() || !terminal) {
        if (!terminal) qWarning("kiosk card payment: the Verifone-type terminal is not on this terminal");
        callBack(callback, false, amount);
        co_return;
    }
    // Two sales in one millisecond must not share a reference.
    const QString reference = QString::number(IdSource::nextMs()).right(7);
    co_await CardTender::writeInFlight(reference, invoiceNo, amount, amount, amount, QStringLiteral("EFTPOS"));
    const PaymentStatus status =
        co_await terminal->triggerPayment(cents, address.trimmed(), port.trimmed(), reference, std::nullopt, false, true, false);
    switch (status) {
    case PaymentStatus::PAYMENT_SUCCESS:
    case PaymentStatus::APPROVED_WITH_SIGNATURE:
        co_await AlertBox::paymentAlertWithoutConfirm(big(pt::paymentSuccessful), pt::alertTitle, true);
        callBack(callback, true, amount);
        co_await CardTender::markComplete();
        co_return;
    case PaymentStatus::NO_RESPONSE:
        // The customer cannot know whether the terminal took the money: the
        // record stays for staff and the next start's recheck.
        co_await AlertBox::paymentAlertWithoutConfirm(big(pt::noResponse), pt::alertTitle);
        callBack(callback, false, amount);
        co_return;
    default: break;
    }
    co_await AlertBox::paymentAlertWithoutConfirm(big(CardTender::statusMessage(status)), pt::alertTitle);
    callBack(callback, false, amount);
    if (status != PaymentStatus::UNKNOWN_ERROR && status != PaymentStatus::SETTLEMENT_OK) co_await CardTender::markComplete();
}
