#include "payment/PaymentFlowController.h"
#include "payment/PaymentHelpers.h"

#include "data/DataSeams.h"
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "events/EventController.h"
#include "payment/CardTender.h"
#include "payment/PaymentDialogs.h"
#include "payment/PaymentProviders.h"
#include "payment/PaymentTexts.h"
#include "payment/keypadEntry.h"
#include "platform/Get.h"
#include "platform/PaymentIds.h"
#include "shell/AlertBox.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "store/PrinterObject.h"

#include <QDebug>

namespace pt = paymenttexts;

namespace {
using paymenthelpers::errorDialog;

PaymentFlowNext stay() { return {}; }
}  // namespace

PaymentFlowController::PaymentFlowController(std::optional<QString> id, QObject *parent)
    : ScreenController(parent), customerId(std::move(id))
{
}

QCoro::Task<void> PaymentFlowController::loadData()
{
    const auto alive = this->alive();
    auto *db = Get::find<DatabaseController>();
    if (db) {
        std::optional<CustomerObject> found = co_await db->people().getCustomerById(customerId);
        if (!alive) co_return;
        customer = std::move(found);
        std::vector<PaymentTypeObject> types = co_await db->menu().getAllPaymentType();
        if (!alive) co_return;
        paymentTypes = std::move(types);
    } else {
        qWarning("PaymentFlowScreen: no store to read the customer and the tenders from");
    }
    loading = false;
    notifyChanged();
}

QStringList PaymentFlowController::paymentTypeNames() const
{
    QStringList names;
    for (const PaymentTypeObject &type : paymentTypes) names << type.name;
    return names;
}

// --- tender panel ----------------------------------------------------------------------

QCoro::Task<void> PaymentFlowController::amountTapped()
{
    const auto alive = this->alive();
    const std::optional<QString> tender = co_await PaymentDialogs::tenderPicker(paymentTypeNames());
    if (!alive || !tender) co_return;
    chooseTender(*tender);
}

void PaymentFlowController::chooseTender(const QString &tender)
{
    tenderName = tender;
    typed = false;
    keypadVisible = true;
    notifyChanged();
}

QCoro::Task<PaymentFlowNext> PaymentFlowController::quickCash(QString amount)
{
    amountText = amount;
    notifyChanged();
    co_return co_await paymentUpdate(QStringLiteral("Cash"));
}

QCoro::Task<void> PaymentFlowController::selectCustomer()
{
    const auto alive = this->alive();
    CustomerPicker::Choice choice;
    if (auto *picker = Get::find<CustomerPicker>()) choice = co_await picker->pickForPayment(std::nullopt);
    else qWarning("PaymentFlowScreen: the customer form is not on this terminal");
    if (!alive) co_return;
    if (choice.kind == CustomerPicker::Choice::Kind::Chosen && choice.customer) customer = choice.customer;
    notifyChanged();
}

QString PaymentFlowController::customerLabel() const { return customer ? customer->name : pt::customer; }

QCoro::Task<PaymentFlowNext> PaymentFlowController::drawerTapped()
{
    const auto alive = this->alive();
    std::optional<QString> permission = pt::openDrawerPermission;
    const bool allowed = co_await PinGate::validate(std::move(permission));
    if (!alive || !allowed) co_return stay();
    co_return co_await openDrawer();
}

QCoro::Task<PaymentFlowNext> PaymentFlowController::openDrawer()
{
    const auto alive = this->alive();
    QString port = Pref::getPref(QStringLiteral("DRAWER_PORT"), QStringLiteral("9100"));
    QString address = Pref::getPref(QStringLiteral("DRAWER_IP"), QStringLiteral("192.168.1.87"));
    if (auto *db = Get::find<DatabaseController>()) {
        const std::optional<PrinterObject> printer = co_await db->people().getPrinterByType();
        if (!alive) co_return stay();
        if (printer && address.isEmpty()) {
            address = printer->ipAddress;
            port = printer->portNum.value_or(QString());
        }
    }
    PaymentFlowNext next;
    // The address only decides whether the drawer is set up; the print
    // service opens it by its own settings either way.
    if (port.isEmpty() || address.isEmpty()) {
        co_await AlertBox::showAlert(pt::drawerConfig, pt::warningTitle);
        if (!alive) co_return stay();
        next.drawerSettings = true;
    }
    if (auto *print = Get::find<PrintService>()) co_await print->openDrawer(true);
    co_return next;
}

// --- keypad panel ----------------------------------------------------------------------

void PaymentFlowController::incrementPay(const QString &key)
{
    keypadentry::Entry entry{amountText, typed};
    keypadentry::incrementPay(entry, key);
    amountText = entry.text;
    typed = entry.typing;
    notifyChanged();
}

void PaymentFlowController::clear()
{
    keypadentry::Entry entry{amountText, typed};
    keypadentry::clear(entry);
    amountText = entry.text;
    notifyChanged();
}

void PaymentFlowController::clearOneStep()
{
    keypadentry::Entry entry{amountText, typed};
    keypadentry::clearOneStep(entry);
    amountText = entry.text;
    notifyChanged();
}

void PaymentFlowController::quickKey(const QString &amount)
{
    amountText = amount;
    notifyChanged();
}

void PaymentFlowController::closeKeypad()
{
    keypadVisible = false;
    tenderName.clear();
    typed = false;
    notifyChanged();
}

QCoro::Task<PaymentFlowNext> PaymentFlowController::ok()
{
    keypadVisible = false;
    notifyChanged();
    co_return co_await paymentUpdate(tenderName);
}

void PaymentFlowController::back() { EventController::clearCustomerDisplay(); }

// --- taking the payment ----------------------------------------------------------------

PaymentFlowNext PaymentFlowController::closeWith(const QString &tender, double amount, bool status)
{
    PaymentFlowNext next;
    next.result = PaymentResponse{tender, customer ? std::optional<QString>(customer->customerId) : std::nullopt, amount, status};
    if (status) amountText = QStringLiteral("0");
    return next;
}

QCoro::Task<PaymentFlowNext> PaymentFlowController::paymentUpdate(QString tender)
{
    // One payment at a time: a second tap while a provider waits is not charged.
    if (m_paying) {
        qWarning("PaymentFlowScreen: a payment is already running");
        co_return stay();
    }
    m_paying = true;
    const auto alive = this->alive();
    PaymentFlowNext next = co_await take(std::move(tender));
    if (alive) m_paying = false;
    co_return next;
}

QCoro::Task<PaymentFlowNext> PaymentFlowController::take(QString tender)
{
    const auto alive = this->alive();
    // The order or reference of this payment's Razorpay and Windcave calls.
    const QString reference = UiUtil::newTimeUuid();
    const std::optional<double> parsed = keypadentry::number(amountText);
    const bool online = tender == u"CRYPTO" || tender == u"Razorpay";
    if (online && !parsed) {
        co_await errorDialog(pt::cantProcess);
        co_return stay();
    }
    if (tender == u"CRYPTO") {
        auto *pin = Get::find<PinController>();
        if (!pin) {
            qWarning("PaymentFlowScreen: Pay It Now is not on this terminal");
            co_await errorDialog(pt::cantProcess);
            co_return stay();
        }
        const QString keyed = amountText;
        const bool failed = co_await pin->initiatePayment(keyed);
        if (!alive) co_return stay();
        if (failed) co_return closeWith(tender, *parsed, false);
    } else if (tender == u"Razorpay") {
        auto *razorpay = Get::find<RazorpayController>();
        if (!razorpay) {
            qWarning("PaymentFlowScreen: Razorpay is not on this terminal");
            co_await errorDialog(pt::cantProcess);
            co_return stay();
        }
        const bool paid = co_await razorpay->initiatePayment(reference, *parsed);
        if (!alive) co_return stay();
        if (!paid) co_return closeWith(tender, *parsed, false);
    }

    QString integration = tender;
    if (tender == u"EFTPOS") {
        if (!parsed || *parsed == 0) {
            co_await errorDialog(pt::zeroEftpos);
            if (!alive) co_return stay();
            if (!parsed) co_return stay();
            co_return closeWith(tender, 0, false);
        }
        integration = Pref::getPref(QStringLiteral("PAYMENT_TYPE"), QStringLiteral("CASH"));
    }
    if (!parsed) {
        co_await errorDialog(pt::cantProcess);
        co_return stay();
    }
    const double amount = *parsed;
    if (auto *smart = Get::find<SmartConnectController>()) smart->setAmount(amount);

    if (integration == u"smartConnect" || integration == u"WINCAVE" || (integration == u"EFTPOS" && tender == u"EFTPOS"))
        co_return co_await card(integration, tender, amount, reference);
    if (integration == u"Cash") {
        if (auto *print = Get::find<PrintService>()) co_await print->openDrawer(false);
        if (!alive) co_return stay();
    }
    co_return closeWith(tender, amount, true);
}

QCoro::Task<PaymentFlowNext> PaymentFlowController::card(QString integration, QString tender, double amount, QString reference)
{
    const auto alive = this->alive();
    CardTenderRequest request;
    request.processingName = integration;
    request.tenderName = tender;
    request.ticketId = reference;
    request.amount = amount;
    request.recordInFlight = false;
    request.declinedSound = false;
    request.defaultAddress = QStringLiteral("192.168.1.200");
    CardTender cardTender;
    const CardTenderResult result = co_await cardTender.run(std::move(request));
    if (!alive) co_return stay();
    using Outcome = CardTenderResult::Outcome;
    if (result.cancelled) co_return stay();
    if (result.outcome == Outcome::NeedsSettings) {
        PaymentFlowNext next = closeWith(tender, amount, false);
        next.paymentSettings = true;
        co_return next;
    }
    co_return closeWith(tender, amount, result.outcome == Outcome::Approved);
}
