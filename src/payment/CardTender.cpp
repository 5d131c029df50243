#include "payment/CardTender.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "events/EventController.h"
#include "payment/PaymentProviders.h"
#include "payment/PaymentTexts.h"
#include "payment/keypadEntry.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/IdSource.h"
#include "platform/Money.h"
#include "sales/PaymentRecordObject.h"
#include "sales/Totals.h"
#include "shell/AlertBox.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/UiSeams.h"

#include <QDebug>
#include <QRandomGenerator>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace pt = paymenttexts;

namespace {
const QString kStatus = QStringLiteral("PAYMENT_STATUS");
const QString kIncomplete = QStringLiteral("INCOMPLETE");
const QString kComplete = QStringLiteral("COMPLETE");

DisplayText big(const QString &text) { return DisplayText(text, 40); }

// A provider missing from this terminal: refused before anything is written.
QCoro::Task<CardTenderResult> notOnThisTerminal(const char *provider, const CardTenderRequest &r)
{
    qWarning("%s: not on this terminal", provider);
    if (!r.unattended)
        co_await AlertBox::showAlert(DisplayText(pt::cantProcess, 30, QColor(Qt::green)), QStringLiteral("Error"));
    co_return CardTenderResult{CardTenderResult::Outcome::Unavailable, 0};
}

void display(const CardTenderRequest &r, const QString &message, const QString &title)
{
    if (r.customerDisplay) paymentdisplay::send(message, title, r.tenderName);
}

QCoro::Task<void> declinedSound(const CardTenderRequest &r)
{
    if (r.declinedSound) co_await paymentsounds::errorAlert();
}

QCoro::Task<void> successSound(const CardTenderRequest &r)
{
    if (r.successSound) co_await paymentsounds::successAlert();
}

double storedNumber(const QString &key)
{
    bool ok = false;
    const double v = Pref::getPref(key, QStringLiteral("0")).toDouble(&ok);
    return ok ? v : 0.0;
}

QString storedReference(const QString &fresh)
{
    const QString stored = Pref::getPref(QStringLiteral("PAYMENT_INCOMPLETE_ID"));
    return stored.isEmpty() ? fresh : stored;
}

CardTenderResult approved(double amount) { return {CardTenderResult::Outcome::Approved, amount}; }
}  // namespace

namespace paymentsounds {
QCoro::Task<void> errorAlert()
{
    if (!Pref::getPrefBool(QStringLiteral("ALERT_ON_DECLINED_PAYMENTS"))) co_return;
    if (auto *sound = Get::find<AlertSound>()) co_await sound->errorAlert();
}
QCoro::Task<void> successAlert()
{
    if (!Pref::getPrefBool(QStringLiteral("AlertOnSuccessfullPayments"))) co_return;
    if (auto *sound = Get::find<AlertSound>()) co_await sound->successAlert();
}
}  // namespace paymentsounds

namespace paymentdisplay {
void send(const QString &message, const QString &title, const QString &tenderName)
{
    if (auto *events = Get::find<EventController>()) events->sendPaymentDetailsToCustomerDisplay(message, title, tenderName);
}
}  // namespace paymentdisplay

QCoro::Task<void> CardTender::writeInFlight(QString reference, QString ticketId, double paying, double paid,
    double balance, QString type, bool referenceFirst)
{
    const QString amount = utils::shortestDecimal(paying);
    std::vector<std::pair<QString, QString>> keys;
    if (referenceFirst) keys.emplace_back(QStringLiteral("PAYMENT_INCOMPLETE_ID"), reference);
    keys.emplace_back(kStatus, kIncomplete);
    if (!referenceFirst) keys.emplace_back(QStringLiteral("PAYMENT_INCOMPLETE_ID"), reference);
    keys.emplace_back(QStringLiteral("INVOICE_NO"), ticketId);
    keys.emplace_back(QStringLiteral("PAYING"), amount);
    keys.emplace_back(QStringLiteral("CONTROLLER"), amount);
    keys.emplace_back(QStringLiteral("PAID"), utils::shortestDecimal(paid));
    keys.emplace_back(QStringLiteral("BALANCE"), utils::shortestDecimal(balance));
    keys.emplace_back(startedAtKey, QString::number(Clock::nowMs()));
    keys.emplace_back(QStringLiteral("TYPE"), type);
    // Set together, with no wait between them, the keys reach the disk in one
    // file replace: a crash leaves the earlier record or this one, never a mix
    // that the start-up recovery would book against the wrong ticket. Each
    // write's own completion is not needed; persisted() covers them all.
    for (const auto &[key, value] : keys) (void)Pref::setPref(key, value);
    co_await Pref::persisted();
}

QString CardTender::statusMessage(PaymentStatus status)
{
    switch (status) {
    case PaymentStatus::TERMINAL_BUSY: return QStringLiteral("Terminal Busy");
    case PaymentStatus::PAYMENT_SUCCESS: return pt::paymentSuccessful;
    case PaymentStatus::PAYMENT_FAILED: return QStringLiteral("Payment Failed");
    case PaymentStatus::TRANSACTION_CANCELLED: return QStringLiteral("Transaction Canceled");
    case PaymentStatus::TRANSACTION_DECLINED: return QStringLiteral("Transaction declined");
    case PaymentStatus::HOST_UNAVAILABLE: return QStringLiteral("Host Unavailable");
    case PaymentStatus::SYSTEM_ERROR: return QStringLiteral("System error");
    case PaymentStatus::APPROVED_WITH_SIGNATURE: return QStringLiteral("Approved With Signature");
    case PaymentStatus::SETTLEMENT_OK: return QStringLiteral("Settlement Ok");
    case PaymentStatus::NO_RESPONSE:
    case PaymentStatus::UNKNOWN_ERROR: break;
    }
    return QStringLiteral("Unknown Error");
}

bool CardTender::isDefinite(PaymentStatus status)
{
    switch (status) {
    case PaymentStatus::TERMINAL_BUSY:
    case PaymentStatus::HOST_UNAVAILABLE:
    case PaymentStatus::NO_RESPONSE:
    case PaymentStatus::UNKNOWN_ERROR: return false;
    default: return true;
    }
}

QCoro::Task<void> CardTender::markComplete() { co_await Pref::setPref(kStatus, kComplete); }

bool CardTender::alreadyBooked(DatabaseController &db, const QString &ticketId, double amount)
{
    bool ok = false;
    const qint64 since = Pref::getPref(startedAtKey).toLongLong(&ok);
    if (!ok) return false;
    const std::vector<PaymentRecordObject> records =
        db.tickets().getPaymentRecordsByTicketSync(ticketId);
    for (const PaymentRecordObject &r : records)
        if (r.date && *r.date >= since && Money::equal(r.amount, amount)) return true;
    return false;
}

QCoro::Task<void> CardTender::recheckSmartConnect(DatabaseController &db, QString invoice, QString paying, QString paid,
    QString balance)
{
    auto *smart = Get::find<SmartConnectController>();
    if (!smart) {
        qWarning("Smartpay: not on this terminal");
        co_await AlertBox::showAlert(DisplayText(pt::cantProcess, 30, QColor(Qt::green)), QStringLiteral("Error"));
        co_return;
    }
    const SmartConnectResponse response = co_await smart->lastTransaction();
    if (response.statusCode != 200) co_return;
    const auto body = nlohmann::ordered_json::parse(response.body.toStdString(), nullptr, false);
    QString result;
    if (body.is_object() && body.contains("data") && body["data"].is_object() && body["data"].contains("TransactionResult")
        && body["data"]["TransactionResult"].is_string())
        result = QString::fromStdString(body["data"]["TransactionResult"].get<std::string>());
    const double amount = keypadentry::number(paying).value_or(0);
    if (result == u"OK-ACCEPTED" && alreadyBooked(db, invoice, amount)) {
        co_await AlertBox::paymentAlertWithoutConfirm(big(pt::alreadyComplete), pt::alertTitle);
        co_await markComplete();
    } else if (result == u"OK-ACCEPTED") {
        co_await AlertBox::paymentAlertWithoutConfirm(big(pt::paymentSuccessful), pt::alertTitle);
        const bool settles = !Money::less(keypadentry::number(balance).value_or(0), 0);
        const QString status = settles ? QStringLiteral("PAID") : QStringLiteral("UNPAID");
        co_await db.tickets().updateFailedTicketPayment(invoice, status, keypadentry::number(paid).value_or(0), amount);
        co_await markComplete();
    } else {
        co_await markComplete();
        co_await AlertBox::paymentAlertWithoutConfirm(big(result), pt::alertPaymentTitle);
    }
}

QCoro::Task<CardTenderResult> CardTender::run(CardTenderRequest request)
{
    if (request.recheck) {
        auto *db = Get::find<DatabaseController>();
        const double inFlight = storedNumber(QStringLiteral("PAYING"));
        if (db && alreadyBooked(*db, request.ticketId, inFlight)) {
            co_await AlertBox::paymentAlertWithoutConfirm(big(pt::alreadyComplete), pt::alertTitle);
            co_await markComplete();
            co_return CardTenderResult{CardTenderResult::Outcome::AlreadyBooked, 0};
        }
    }
    if (request.processingName == u"smartConnect") co_return co_await smartConnect(request);
    if (request.processingName == u"WINCAVE") co_return co_await windcave(request);
    co_return co_await verifone(request);
}

QCoro::Task<CardTenderResult> CardTender::smartConnect(const CardTenderRequest &r)
{
    auto *smart = Get::find<SmartConnectController>();
    if (!smart) co_return co_await notOnThisTerminal("Smartpay", r);
    if (r.recordInFlight)
        co_await writeInFlight(r.transactionId.value_or(r.ticketId), r.ticketId, r.amount, r.paidBefore + r.amount, r.balance,
            QStringLiteral("smartConnect"), true);
    const SmartConnectResponse response = co_await smart->initialiseTransaction(r.amount, r.customerFacing);
    if (response.statusCode == 200) {
        const auto body = nlohmann::ordered_json::parse(response.body.toStdString(), nullptr, false);
        const nlohmann::ordered_json data = body.is_object() && body.contains("data") && body["data"].is_object()
            ? body["data"]
            : nlohmann::ordered_json::object();
        const QString receipt = data.contains("Receipt") && data["Receipt"].is_string()
            ? QString::fromStdString(data["Receipt"].get<std::string>())
            : QString();
        if (!receipt.isEmpty())
            if (auto *print = Get::find<PrintService>()) co_await print->printSmartPosReceipt(receipt);
        const QString result = data.contains("TransactionResult") && data["TransactionResult"].is_string()
            ? QString::fromStdString(data["TransactionResult"].get<std::string>())
            : QString();
        if (result == u"OK-ACCEPTED") {
            if (r.accountSettlement) co_await markComplete();
            display(r, pt::paymentSuccessful, pt::alertTitle);
            co_await AlertBox::paymentAlertWithoutConfirm(big(pt::paymentSuccessful), pt::alertTitle, true);
        } else if (result == u"TIMEOUT" && !r.unattended) {
            co_await declinedSound(r);
            display(r, pt::acceptOrDecline, pt::alertPaymentTitle);
            const std::optional<bool> accepted = co_await AlertBox::paymentAlert(big(pt::acceptOrDecline), nullptr, pt::alertPaymentTitle);
            if (accepted != true) co_return CardTenderResult{};
        } else {
            co_await AlertBox::paymentAlertWithoutConfirm(big(result), pt::alertPaymentTitle);
            co_return CardTenderResult{};
        }
    } else {
        // No answer to show a customer alone; the record stays open for the next start.
        if (r.unattended) co_return CardTenderResult{};
        const std::optional<bool> accepted = co_await AlertBox::paymentAlert(big(pt::acceptOrDecline), nullptr, pt::alertPaymentTitle);
        if (accepted != true) co_return CardTenderResult{};
    }
    co_await successSound(r);
    co_return approved(r.amount);
}

QCoro::Task<CardTenderResult> CardTender::windcave(const CardTenderRequest &r)
{
    auto *windcave = Get::find<PaymentIntegration>();
    if (!windcave) co_return co_await notOnThisTerminal("Windcave", r);
    // Two sales in one millisecond must not share a reference.
    QString reference = QString::number(IdSource::nextMs()) + QString::number(QRandomGenerator::global()->bounded(9));
    double amount = r.amount;
    if (r.recheck) {
        amount = storedNumber(QStringLiteral("PAYING"));
        reference = r.recheckReference.value_or(storedReference(reference));
    }
    if (r.recordInFlight)
        co_await writeInFlight(reference, r.ticketId, amount, r.paidBefore + amount, r.balance, QStringLiteral("WINCAVE"));
    // Registering the new client deletes the old one.
    if (std::unique_ptr<PaymentIntegration> next = windcave->fresh())
        windcave = Get::putReplaceable<PaymentIntegration>(next.release());
    const std::optional<PaymentReturn> result =
        co_await windcave->paymentIntegration(r.transactionId.value_or(r.ticketId), r.customerFacing, r.cashOut, reference,
            amount, r.recheck);
    if (r.accountSettlement) co_await markComplete();
    // No outcome: left "INCOMPLETE" for the recheck; without a record there is none to come.
    if (!result && r.recordInFlight) co_return CardTenderResult{};
    if (!result || !result->status) {
        if (r.recordInFlight) co_await markComplete();
        co_await declinedSound(r);
        display(r, QStringLiteral("Payment failed"), pt::displayTitle);
        co_return CardTenderResult{};
    }
    display(r, QStringLiteral("Payment successful"), pt::displayTitle);
    co_return approved(result->value);
}

QCoro::Task<CardTenderResult> CardTender::verifone(const CardTenderRequest &r)
{
    auto *terminal = Get::find<PaymentUtil>();
    if (!terminal) co_return co_await notOnThisTerminal("Verifone-type terminal", r);
    const QString cents = QString::number(Money::toCents(r.amount));
    const QString address = Pref::getPref(QStringLiteral("IP"), r.defaultAddress);
    const QString port = Pref::getPref(QStringLiteral("PORT"), QStringLiteral("20001"));
    if (address == r.unsetAddress || port == r.unsetAddress || address.isEmpty() || port.isEmpty()) {
        if (!r.unattended) co_await AlertBox::showAlert(pt::setUpSettings, QStringLiteral("Warning"));
        co_return CardTenderResult{CardTenderResult::Outcome::NeedsSettings, 0};
    }
    // Two sales in one millisecond must not share a reference.
    QString reference = QString::number(IdSource::nextMs()).right(7);
    double amount = r.amount;
    if (r.recheck) {
        amount = storedNumber(QStringLiteral("PAYING"));
        reference = storedReference(reference);
    }
    if (r.recordInFlight)
        co_await writeInFlight(reference, r.ticketId, amount, r.paidBefore + amount, r.balance, QStringLiteral("EFTPOS"));
    const PaymentStatus status = co_await terminal->triggerPayment(cents, address.trimmed(), port.trimmed(), reference,
        r.cashOut, false, r.customerFacing, r.recheck);

    if (status == PaymentStatus::PAYMENT_SUCCESS || status == PaymentStatus::APPROVED_WITH_SIGNATURE) {
        display(r, QStringLiteral("Payment success"), pt::displayTitle);
        co_await AlertBox::paymentAlertWithoutConfirm(big(pt::paymentSuccessful), pt::alertTitle, true);
        if (r.accountSettlement) co_await markComplete();
        co_await successSound(r);
        co_return approved(amount);
    }
    if (status == PaymentStatus::SETTLEMENT_OK && r.accountSettlement) {
        co_await AlertBox::paymentAlertWithoutConfirm(big(statusMessage(status)), pt::alertTitle);
        co_return approved(amount);
    }
    co_await declinedSound(r);
    display(r, QStringLiteral("Payment failed"), pt::displayTitle);
    if (status == PaymentStatus::NO_RESPONSE && r.unattended) {
        co_await AlertBox::paymentAlertWithoutConfirm(big(pt::noResponse), pt::alertTitle);
        co_return CardTenderResult{};
    }
    if (status == PaymentStatus::NO_RESPONSE) {
        const std::optional<bool> accepted = co_await AlertBox::paymentAlert(big(pt::noResponse), nullptr, pt::alertTitle);
        if (accepted != true) co_return CardTenderResult{};
        if (r.accountSettlement) co_await markComplete();
        co_await successSound(r);
        co_return approved(amount);
    }
    // A sale's own result code is its outcome; a recheck's status request
    // may learn nothing of the earlier purchase.
    const bool settled = status != PaymentStatus::SETTLEMENT_OK && status != PaymentStatus::UNKNOWN_ERROR
        && (!r.recheck || isDefinite(status));
    co_await AlertBox::paymentAlertWithoutConfirm(big(statusMessage(status)), pt::alertTitle);
    if (settled && (r.recordInFlight || r.accountSettlement)) co_await markComplete();
    CardTenderResult stopped;
    stopped.cancelled = status == PaymentStatus::TRANSACTION_CANCELLED;
    co_return stopped;
}
