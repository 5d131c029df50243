#include "kiosk/PaymentController.h"

#include "payment/CardTender.h"
#include "payment/PaymentProviders.h"
#include "platform/Get.h"
#include "shell/Pref.h"

#include <QDebug>

PaymentController::PaymentController(QObject *parent)
    : QObject(parent), m_smartConnect(Get::find<SmartConnectController>())
{
}

QCoro::Task<void> PaymentController::triggerPayment(QObject *context, QString ticketReference, Callback callback,
    QString invoiceNo, double amount)
{
    // The shared dialogs open over the top of the window, where the kiosk's cart is.
    Q_UNUSED(context);
    const QString type = Pref::getPref(QStringLiteral("PAYMENT_TYPE"), QStringLiteral("CASH"));
    if (m_smartConnect) m_smartConnect->setAmount(amount);
    if (type != u"smartConnect" && type != u"WINCAVE" && type != u"EFTPOS") {
        // A fresh kiosk offers only the card terminal: say what staff must set.
        qWarning() << "kiosk card payment: PAYMENT_TYPE" << type
                   << "is no card terminal; set one, or turn on \"Allow Payment at Counter on Kisok Orders\"";
        co_return;
    }
    // Nothing of the order was paid before, and this payment is all that is due.
    CardTenderRequest request{.processingName = type,
        .tenderName = QStringLiteral("EFTPOS"),
        .ticketId = invoiceNo,
        .amount = amount,
        .balance = amount,
        .customerFacing = true,
        .declinedSound = false,
        .defaultAddress = QStringLiteral("192.168.1.200"),
        .unsetAddress = QStringLiteral("1"),
        .transactionId = std::move(ticketReference),
        .unattended = true,
        .customerDisplay = false,
        .successSound = false};
    CardTender tender;
    const CardTenderResult result = co_await tender.run(std::move(request));
    const bool approved = result.outcome == CardTenderResult::Outcome::Approved;
    // The cart books the order itself, under its own ticket id: the record
    // closes now, so that the next start does not take the payment up again.
    if (approved) co_await CardTender::markComplete();
    // A Smartpay payment that was not accepted leaves the cart as it was;
    // every other ending is told.
    const bool told = approved || type != u"smartConnect" || result.outcome == CardTenderResult::Outcome::Unavailable;
    if (told && callback) callback(approved, approved ? result.amount : amount);
}
