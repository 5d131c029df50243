#include "terminals/CardPaymentRecovery.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "payment/CardTender.h"
#include "payment/PaymentTexts.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "shell/AlertBox.h"
#include "shell/Pref.h"
#include "shell/dialogs.h"
#include "terminals/PaymentUtil.h"
#include "terminals/SmartConnectController.h"
#include "terminals/WindcaveMessages.h"
#include "terminals/WindcavePolling.h"

#include <QDebug>

namespace {
const QString kIncomplete = QStringLiteral("INCOMPLETE");

double recordedNumber(const QString &key)
{
    bool ok = false;
    const double v = Pref::getPref(key, QStringLiteral("0")).toDouble(&ok);
    return ok ? v : 0.0;
}

DisplayText big(const QString &text) { return DisplayText(text, 40); }
}  // namespace

QCoro::Task<void> CardPaymentRecovery::oldPaymentStatus()
{
    if (Pref::getPref(QStringLiteral("PAYMENT_STATUS"), QStringLiteral("0")) != kIncomplete) co_return;
    const QString type = Pref::getPref(QStringLiteral("TYPE"), QStringLiteral("0"));
    if (type == u"EFTPOS") {
        co_await verifone();
    } else if (type == u"WINCAVE") {
        co_await windcave();
    } else if (type == u"smartConnect") {
        co_await smartConnect();
    }
}

QCoro::Task<void> CardPaymentRecovery::verifone()
{
    const QString address = Pref::getPref(QStringLiteral("IP"), QStringLiteral("192.168.1.200")).trimmed();
    const QString port = Pref::getPref(QStringLiteral("PORT"), QStringLiteral("20001")).trimmed();
    const QString reference = Pref::getPref(QStringLiteral("PAYMENT_INCOMPLETE_ID"), QStringLiteral("0"));
    const PaymentStatus status = co_await terminals::PaymentUtil::checkPaymentRequestStatus(nullptr, address, port, reference);
    const DisplayText title(paymenttexts::alertTitle);
    const DisplayText message = big(CardTender::statusMessage(status));

    if (status == PaymentStatus::APPROVED_WITH_SIGNATURE) {
        const std::optional<bool> accept = co_await AlertBox::paymentAlert(message, nullptr, title);
        if (accept == true) co_await bookRecorded();
        co_await CardTender::markComplete();
        co_return;
    }
    // The approval is stored before the record closes: a crash in between
    // asks again at the next start, and the booking check keeps it single.
    if (status == PaymentStatus::PAYMENT_SUCCESS) co_await bookRecorded();
    if (CardTender::isDefinite(status)) co_await CardTender::markComplete();
    co_await AlertBox::paymentAlertWithoutConfirm(message, title);
}

QCoro::Task<void> CardPaymentRecovery::windcave()
{
    const QString reference = Pref::getPref(QStringLiteral("PAYMENT_INCOMPLETE_ID"), QStringLiteral("0"));
    WindcavePolling polling(WindcavePollPolicy::recovery(),
        utils::showLoadingDialog(DisplayText(QStringLiteral("Requesting last transaction"))));
    const std::optional<Json> status = co_await polling.pollPayment(reference);
    // No status (a failed request, an unreadable reply): asked again at the next start.
    if (!status) co_return;
    if (WindcavePolling::finished(*status)
        && WindcaveMessages::field(*status, QStringLiteral("Scr.Result.RT")) == QStringLiteral("User Error")) {
        co_await CardTender::markComplete();
        co_return;
    }
    if (!WindcavePolling::recoveryApproved(*status)) {
        co_await AlertBox::paymentAlertWithoutConfirm(big(QStringLiteral("Payment failed")), DisplayText(paymenttexts::alertPaymentTitle));
        co_return;
    }
    // Stored before the record closes, as for the Verifone-type terminal.
    co_await bookRecorded();
    co_await CardTender::markComplete();
    co_await AlertBox::paymentAlertWithoutConfirm(big(paymenttexts::paymentSuccessful), DisplayText(paymenttexts::alertTitle));
}

QCoro::Task<void> CardPaymentRecovery::bookRecorded()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const QString ticketId = Pref::getPref(QStringLiteral("INVOICE_NO"), QStringLiteral("0"));
    const double paying = recordedNumber(QStringLiteral("PAYING"));
    if (CardTender::alreadyBooked(*db, ticketId, paying)) {
        qInfo() << "card payment recovery: the approved payment is stored already";
        co_return;
    }
    const double balance = recordedNumber(QStringLiteral("BALANCE"));
    const QString status = Money::less(balance, 0) ? QStringLiteral("UNPAID") : QStringLiteral("PAID");
    co_await db->tickets().updateFailedTicketPayment(ticketId, status, recordedNumber(QStringLiteral("PAID")), paying);
}

QCoro::Task<void> CardPaymentRecovery::smartConnect()
{
    auto *smart = Get::find<SmartConnectController>();
    if (!smart) {
        qWarning("card payment recovery: smartConnect is not on this terminal; the in-flight record stays INCOMPLETE");
        co_return;
    }
    const SmartConnectResponse answer = co_await smart->lastTransaction();
    // Only a 200 tells what became of the transaction.
    if (answer.statusCode != 200) co_return;
    const QString result = terminals::SmartConnectController::transactionResult(answer.body);
    if (result == u"OK-ACCEPTED") {
        co_await bookRecorded();
        co_await CardTender::markComplete();
        co_await AlertBox::paymentAlertWithoutConfirm(big(paymenttexts::paymentSuccessful), DisplayText(paymenttexts::alertTitle));
        co_return;
    }
    co_await CardTender::markComplete();
    co_await AlertBox::paymentAlertWithoutConfirm(big(result), DisplayText(paymenttexts::alertPaymentTitle));
}
