#include "kiosk/KioskCheckout.h"

#include "cart/TicketGate.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/NewTicket.h"
#include "data/TicketRefusal.h"
#include "events/EventController.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/PaymentController.h"
#include "payment/PaymentProviders.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/IdSource.h"
#include "platform/Money.h"
#include "platform/PaymentIds.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "shell/AlertBox.h"
#include "shell/Constants.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/SnackBarAsk.h"
#include "shell/TerminalHelpers.h"
#include "shell/dialogs.h"
#include "store/RecordJson.h"
#include "sync/BackendUrls.h"
#include "sync/DownSyncCalls.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QCoro/QCoroTimer>
#include <QLocale>
#include <QLoggingCategory>
#include <memory>

Q_LOGGING_CATEGORY(lcKioskCheckout, "kovra.kiosk.checkout")

namespace {
using Outcome = KioskCheckout::Outcome;

int g_paymentsRunning = 0;
bool g_cardPending = false;

// Counts a running payment for as long as it lives.
struct PaymentRun {
    PaymentRun() { ++g_paymentsRunning; }
    ~PaymentRun() { --g_paymentsRunning; }
    PaymentRun(const PaymentRun &) = delete;
    PaymentRun &operator=(const PaymentRun &) = delete;
};

qint64 settingNumber(const char *key)
{
    bool ok = false;
    const qint64 v = Pref::getPref(QString::fromLatin1(key), QStringLiteral("0")).toLongLong(&ok);
    return ok ? v : 0;
}

// Stored, and so uploaded, in whole cents as the till's subtotals are: a sum
// of prices in binary may fall a hair beside them.
double storedSubtotal(const KioskCheckoutOrder &order) { return Money::round2(order.subtotal); }

NewTicket ticketOf(const KioskCheckoutOrder &order, const QString &number, const QString &paymentType,
    std::optional<qint64> readyTime)
{
    return NewTicket{.agreedDeliveryTime = Clock::nowMs(),
        .note = QString(),
        .createBy = settingNumber("STAFF_ID"),
        .customerId = order.customer ? std::optional<QString>(order.customer->customerId) : std::nullopt,
        .guest = 1,
        .surcharge = order.surcharge,
        .lines = std::vector<OrderModel>(order.lines.begin(), order.lines.end()),
        .tableId = order.tableId,
        .terminalId = settingNumber("TERMINAL_ID"),
        .status = QStringLiteral("UNPAID"),
        .orderType = order.orderType,
        .total = storedSubtotal(order),
        .uberOrder = false,
        .userId = settingNumber("USER_ID"),
        .options = CreateTicketOptions{.discount = order.discount,
            .kioskBufferTime = readyTime,
            .pagerNo = order.pager,
            .paymentType = paymentType,
            .prefix = QStringLiteral("kiosk"),
            .ticketId = number}};
}

void snack(const QString &title, const QString &message)
{
    const SnackBarAsk ask{.title = DisplayText(title), .message = DisplayText(message), .textColor = {},
        .durationSeconds = 1};
    spawn(DialogHost::current().ask(ask), QStringLiteral("kioskCheckout.snack"));
}

// The shortest decimal that reads back as the amount, with at least one decimal.
QString decimalText(double amount)
{
    QString text = QString::number(amount, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e')) text += QStringLiteral(".0");
    return text;
}

void alertNewOrderNotification()
{
    if (!Pref::getPrefBool(QStringLiteral("NEW_ORDER_ON_KIOSK_NOTIFICATION"), false)) return;
    if (auto *events = Get::find<EventController>()) events->newKioskOrderNotificationPush();
}

QCoro::Task<void> kioskanimation(DialogPlace place)
{
    auto link = std::make_shared<DialogLink>();
    const KioskOrderAnimationAsk ask;
    spawn(DialogHost::current().ask(ask, DialogPlace(place.context, link)), QStringLiteral("kioskCheckout.animation"));
    co_await Timing::sleep(KioskCheckout::kAnimationTime);
    link->close();
}

// Stores the ticket and announces it; the stored ticket, none when refused.
QCoro::Task<std::optional<TicketsObject>> storeTicket(const KioskCheckoutOrder &order, const QString &number,
    const QString &paymentType, std::optional<qint64> readyTime)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return std::nullopt;
    TicketStore::CreatedTicket created;
    try {
        created = co_await TicketGate::createTicket(*db, ticketOf(order, number, paymentType, readyTime),
            TicketGate::Asking::Nobody);
    } catch (const std::exception &e) {
        qCWarning(lcKioskCheckout) << "the kiosk ticket was not stored:" << e.what();
        co_return std::nullopt;
    }
    if (!created.created() || !created.ticketId) co_return std::nullopt;
    alertNewOrderNotification();
    const std::optional<TicketsObject> ticket = co_await db->tickets().getTicketById(*created.ticketId);
    co_return ticket;
}

// Books money already taken; when the store had refused the ticket the record
// stays alone under the intended id, and staff are asked for.
QCoro::Task<std::optional<TicketsObject>> book(const KioskCheckoutOrder &order, const QString &number,
    std::optional<TicketsObject> ticket, const QString &tender, double amount)
{
    auto *db = Get::find<DatabaseController>();
    const QString ticketId = ticket ? ticket->ticketId : QStringLiteral("kiosk") + number;
    int written = 0;
    if (db) {
        const TicketStore::TicketPayment payment{.cashOut = std::nullopt,
            .tenderName = tender,
            .ticketId = ticketId,
            .status = QStringLiteral("PAID"),
            .discount = ticket ? ticket->discount : order.discount,
            .gratuity = ticket ? ticket->gratuity : 0,
            .amount = Money::round2(amount),
            .subtotal = storedSubtotal(order),
            .surcharge = ticket ? ticket->surcharge : order.surcharge};
        try {
            written = co_await db->tickets().updateTicketPayment(payment);
        } catch (const std::exception &e) {
            qCWarning(lcKioskCheckout) << "the kiosk payment was not booked:" << e.what();
        }
    }
    if (ticket && written == 1) {
        const std::optional<TicketsObject> paid = co_await db->tickets().getTicketById(ticketId);
        co_return paid;
    }
    const QString text = KioskTexts::contactStaff + QStringLiteral("\n") + ticketId + QStringLiteral("  ") +
                         QString::number(Money::round2(amount), 'f', 2);
    qCWarning(lcKioskCheckout).noquote() << "paid kiosk order not stored:" << ticketId << tender
                                         << QString::number(Money::round2(amount), 'f', 2);
    co_await utils::alertAlert(text);
    co_return std::nullopt;
}

QCoro::Task<void> finish(TicketsObject ticket, DialogPlace place, int receiptsBefore, int receiptsAfter)
{
    auto *print = Get::find<PrintService>();
    for (int i = 0; i < receiptsBefore; ++i)
        if (print) co_await print->printToPrinter(ticket, std::nullopt);
    co_await kioskanimation(place);
    for (int i = 0; i < receiptsAfter; ++i)
        if (print) co_await print->printToPrinter(ticket, std::nullopt);
    const KitchenPrintOptions kitchen;
    if (print) co_await print->printToKitchen(ticket.ticketId, kitchen);
    const OrderPlacedAsk placed{.orderNumber = ticket.shortId.value_or(QString()), .ticket = ticket};
    spawn(DialogHost::current().ask(placed, place), QStringLiteral("kioskCheckout.orderPlaced"));
}

QCoro::Task<Outcome> paymentSucessfull(KioskCheckoutOrder order, QString number, std::optional<qint64> readyTime,
    double approved, DialogPlace place)
{
    std::optional<TicketsObject> ticket = co_await storeTicket(order, number, QStringLiteral("EFTPOS"), readyTime);
    ticket = co_await book(order, number, ticket, QStringLiteral("EFTPOS"), approved);
    if (!ticket) co_return Outcome::Unstored;
    co_await finish(*ticket, place, 0, 1);
    co_return Outcome::Placed;
}

QCoro::Task<Outcome> card(KioskCheckoutOrder order, QString number, std::optional<qint64> readyTime, DialogPlace place)
{
    snack(KioskTexts::continuePaymentTitle, KioskTexts::continuePaymentMessage);
    co_await Timing::sleep(KioskCheckout::kCardNotice);
    if (g_cardPending) {
        snack(KioskTexts::pleaseTryTitle, KioskTexts::pleaseTryMessage);
        co_return Outcome::Busy;
    }
    auto *payment = Get::find<PaymentController>();
    if (!payment) co_return Outcome::Failed;
    g_cardPending = true;
    const qint64 started = Clock::nowMs();
    struct Heard {
        bool called = false;
        bool paid = false;
        double amount = 0;
    };
    auto heard = std::make_shared<Heard>();
    const double due = Money::round2(order.amountDue);
    // Built before the await: this compiler destroys such temporaries twice.
    const QString reference = UiUtil::newTimeUuid();
    PaymentController::Callback heardBack = [heard](bool paid, double amount) {
        heard->called = true;
        heard->paid = paid;
        heard->amount = amount;
    };
    try {
        QCoro::Task<void> running = payment->triggerPayment(place.context, reference, std::move(heardBack), number, due);
        co_await std::move(running);
    } catch (const std::exception &e) {
        qCWarning(lcKioskCheckout) << "the card payment ended with an error:" << e.what();
    }
    // A second tap must not charge again while this one runs, nor within 5 s of its start.
    const qint64 left = Timing::scaled(KioskCheckout::kCardGuard) - (Clock::nowMs() - started);
    if (left > 0)
        spawn([](qint64 ms) -> QCoro::Task<void> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(ms));
            g_cardPending = false;
        }(left), QStringLiteral("kioskCheckout.cardGuard"));
    else
        g_cardPending = false;
    utils::closeGetDialog();
    if (!heard->called || !heard->paid) {
        co_await utils::alertAlert(KioskTexts::paymentFailed);
        co_return Outcome::Failed;
    }
    const Outcome outcome = co_await paymentSucessfull(order, number, readyTime, heard->amount, place);
    co_return outcome;
}

QCoro::Task<Outcome> counter(KioskCheckoutOrder order, QString number, std::optional<qint64> readyTime, DialogPlace place)
{
    const std::optional<TicketsObject> ticket = co_await storeTicket(order, number, QStringLiteral("CASH"), readyTime);
    if (!ticket) co_return Outcome::Failed;
    co_await finish(*ticket, place, 0, 1);
    co_return Outcome::Placed;
}

QCoro::Task<Outcome> qr(KioskCheckoutOrder order, QString number, std::optional<qint64> readyTime, DialogPlace place)
{
    auto *pin = Get::find<PinController>();
    bool failed = true;
    const double due = Money::round2(order.amountDue);
    if (pin) failed = co_await pin->initiatePayment(decimalText(due));
    if (failed) {
        snack(KioskTexts::alertSpaced, KioskTexts::qrPaymentFailed);
        co_return Outcome::Failed;
    }
    std::optional<TicketsObject> ticket = co_await storeTicket(order, number, QStringLiteral("CRYPTO"), readyTime);
    ticket = co_await book(order, number, ticket, QStringLiteral("CRYPTO"), due);
    if (!ticket) co_return Outcome::Unstored;
    co_await finish(*ticket, place, 1, 1);
    co_return Outcome::Placed;
}
}  // namespace

namespace KioskCheckout {

bool paymentRunning() { return g_paymentsRunning > 0; }

bool cardGuarded() { return g_cardPending; }

QString ticketNumber() { return QString::number(utils::getCurrentTerminal()) + QString::number(IdSource::nextMs()); }

QCoro::Task<void> disclaimer(DialogPlace place)
{
    const QString body = Pref::getPref(QStringLiteral("DISCAILMER_BODY"), QString());
    if (body.isEmpty()) co_return;
    const DisclaimerAsk ask{.heading = Pref::getPref(QStringLiteral("DISCAILMER_HEADING"), QString()), .body = body};
    co_await DialogHost::current().ask(ask, place);
}

QCoro::Task<Outcome> pay(KioskCheckoutOrder order, QString number, DialogPlace place)
{
    // Money must not be taken for a cart the store would then refuse.
    if (const auto refusal = ticketRefusal(ticketOf(order, number, QString(), std::nullopt))) {
        co_await TicketGate::show(*refusal);
        co_return Outcome::Refused;
    }
    const PaymentSelectionAsk choice;
    const std::optional<int> code = co_await DialogHost::current().ask(choice, place);
    if (!code || *code < 1 || *code > 3) co_return Outcome::Cancelled;
    // From the choice on (the choice page itself may still be left idle).
    const PaymentRun run;

    std::optional<qint64> readyTime;
    if (order.bufferMinutes && *order.bufferMinutes != 0 &&
        Pref::getPrefBool(QStringLiteral("KIOSK_BUFFER_TIME_USAGE"), false))
        readyTime = Clock::nowMs() + *order.bufferMinutes * 60'000;

    const std::optional<KioskWalletClaim> wallet = order.walletClaim;
    Outcome outcome = Outcome::Cancelled;
    if (*code == 1) outcome = co_await card(std::move(order), number, readyTime, place);
    else if (*code == 2) outcome = co_await counter(std::move(order), number, readyTime, place);
    else outcome = co_await qr(std::move(order), number, readyTime, place);
    // The lines were priced with the points off: the claim follows the order.
    if (wallet && (outcome == Outcome::Placed || outcome == Outcome::Unstored))
        spawn(claimWallet(*wallet, number), QStringLiteral("kiosk wallet claim"));
    co_return outcome;
}

QCoro::Task<bool> claimWallet(KioskWalletClaim claim, QString number)
{
    Json body = Json::object();
    if (claim.customerKey.isEmpty()) body["customer_id"] = 0;
    else body["customer_id"] = claim.customerKey.toStdString();
    body["wallet_points"] = claim.points;
    body["wallet_amount"] = claim.amount;
    body["wallet_order_type"] = claim.orderType.toStdString();
    body["order_id"] = number.toStdString();
    // Sent again after a dropped connection, the points would be spent twice.
    const ApiResult<Json> reply = co_await NetworkUtil::post(
        BackendUrls::api(QLatin1String(EndpointPath::WALLET_POINT_CLAIM)), std::move(body), NetworkUtil::Sending::Once);
    if (!reply.ok() || !reply.value().is_object() || reply.value().value("status", Json()) != true) {
        qCWarning(lcKioskCheckout).noquote() << "the wallet claim of order" << number
                                             << "was not approved; the order keeps its discount";
        co_return false;
    }
    if (auto *sync = Get::find<SyncController>())
        spawn(sync->downSyncs().customerDownSyncOne(claim.customerKey), QStringLiteral("wallet customer refresh"));
    co_return true;
}
}  // namespace KioskCheckout

namespace utils {

qint64 lastFetchedKioskBufferTime()
{
    bool ok = false;
    const qint64 v = Pref::getPref(QStringLiteral("KIOSK_BUFFER_TIM"), QStringLiteral("0")).toLongLong(&ok);
    return ok ? v : 0;
}

QCoro::Task<std::optional<qint64>> kioskBufferTime()
{
    bool ok = false;
    const qint64 fetched =
        Pref::getPref(QStringLiteral("KIOSK_LAST_BUFFER_TIME_FETCHED_TIMESTAMP"), QStringLiteral("0")).toLongLong(&ok);
    const qint64 elapsed = Clock::nowMs() - fetched;
    // A time in the future (the clock was set back) is stale.
    if (ok && fetched != 0 && elapsed >= 0 && elapsed / 60'000 < 11) co_return lastFetchedKioskBufferTime();
    const qint64 minutes = co_await getBufferTimeFromApi();
    co_return minutes;
}

QCoro::Task<qint64> getBufferTimeFromApi()
{
    constexpr qint64 kFallback = 30;
    const ApiResult<QString> answer = co_await NetworkUtil::getString(Constants::KIOSK_BUFFER_TIME());
    if (!answer) co_return kFallback;
    Json body;
    try {
        body = Json::parse(answer.value().toStdString());
    } catch (const std::exception &) {
        co_return kFallback;
    }
    if (!body.is_object() || !body.contains("data") || body["data"].is_null()) co_return 0;
    const Json &data = body["data"];
    if (!data.is_object() || !data.contains("kiosk_buffer_time")) co_return kFallback;
    const Json &value = data["kiosk_buffer_time"];
    qint64 minutes = 0;
    if (value.is_number_integer()) {
        minutes = value.get<qint64>();
    } else if (value.is_string()) {
        bool ok = false;
        minutes = QString::fromStdString(value.get<std::string>()).trimmed().toLongLong(&ok);
        if (!ok) co_return kFallback;
    } else {
        co_return kFallback;
    }
    co_await Pref::setPref(QStringLiteral("KIOSK_BUFFER_TIM"), QString::number(minutes));
    co_await Pref::setPref(QStringLiteral("KIOSK_LAST_BUFFER_TIME_FETCHED_TIMESTAMP"), QString::number(Clock::nowMs()));
    co_return minutes;
}
}  // namespace utils
