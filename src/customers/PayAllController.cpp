#include "customers/PayAllController.h"

#include "customers/AccountCardPayment.h"
#include "customers/AccountSpread.h"
#include "customers/AccountTexts.h"
#include "customers/TicketAvailability.h"
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "data/NewPaymentRecord.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Timing.h"
#include "sales/PaymentRecordObject.h"
#include "sales/Totals.h"
#include "shell/AlertBox.h"
#include "shell/AlertBoxAsks.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"
#include "shell/Toast.h"
#include "shell/ToastAsk.h"
#include "store/ShortestDecimal.h"

#include <QDebug>
#include <QTimer>
#include <cmath>

namespace at = accounttexts;

namespace {
constexpr std::chrono::milliseconds kMessageTime{3000};

PaymentRecordObject accountRecord(const QString &tender, double amount, const std::optional<QString> &customerId)
{
    return buildPaymentRecord({.name = tender,
        .amount = amount,
        .terminalId = utils::getCurrentTerminal(),
        .userId = Pref::getPref(QStringLiteral("USER_ID"), QStringLiteral("1")).toLongLong(),
        .customerId = customerId,
        .credit = 1});
}
}  // namespace

PayAllController::PayAllController(std::vector<TicketsObject> tickets, QString customerId, QObject *parent)
    : ScreenController(parent), m_tickets(std::move(tickets)), m_customerId(std::move(customerId))
{
}

QCoro::Task<void> PayAllController::loadData()
{
    const Alive alive = this->alive();
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    std::vector<PaymentTypeObject> types = co_await db->menu().getAllPaymentType();
    if (!alive) co_return;
    m_paymentTypes = std::move(types);
    // Over-paid tickets lower it: this is what the customer owes in all.
    double total = 0;
    for (const TicketsObject &t : m_tickets) total += accountspread::amountDue(t);
    m_totalPending = total;
    m_customer = db->people().getCustomerByIdSync(m_customerId);
    notifyChanged();
}

QString PayAllController::creditText() const
{
    return QStringLiteral("$") + utils::shortestDecimal(m_customer ? m_customer->credit : 0.0);
}

std::optional<double> PayAllController::amount() const
{
    bool ok = false;
    const double value = amountText.trimmed().toDouble(&ok);
    // The number reader takes "inf" and "nan": neither is an amount.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QCoro::Task<bool> PayAllController::paymentUpdateNew()
{
    if (!Pref::getPrefBool(QStringLiteral("EFTPOSENABLE"), true)) co_return true;
    const std::optional<double> typed = amount();
    if (!typed) co_return false;
    if (Money::isZero(*typed)) {
        co_await AlertBox::showAlert(DisplayText(at::zeroEftpos, 20, QColor(Qt::green)), at::errorTitle);
        co_return false;
    }
    const QString type = Pref::getPref(QStringLiteral("PAYMENT_TYPE"), QStringLiteral("CASH"));
    if (type != u"smartConnect" && type != u"WINCAVE" && type != u"EFTPOS") co_return false;
    auto *terminal = Get::find<AccountCardPayment>();
    if (!terminal) {
        qWarning("account card payment: no card terminal on this terminal");
        co_return false;
    }
    const Alive alive = this->alive();
    const AccountCardPayment::Outcome outcome = co_await terminal->charge(type, *typed);
    if (!alive) co_return false;
    if (outcome == AccountCardPayment::Outcome::NeedsSettings) emit paymentSettingsNeeded();
    co_return outcome == AccountCardPayment::Outcome::Approved;
}

QCoro::Task<void> PayAllController::paymentUpdate(QString tender, bool card)
{
    // A second tap while one payment runs would take the money twice.
    if (m_busy) co_return;
    const std::optional<double> typed = amount();
    // No card terminal or service is ever asked for a negative amount.
    if (!typed || (card && Money::less(*typed, 0))) {
        Toast::show(at::validAmount);
        co_return;
    }
    m_busy = true;
    const Alive alive = this->alive();
    const qint64 cents = Money::toCents(*typed);

    // A ticket only the back-end holds is fetched before any money is taken;
    // one that cannot be is left out and not charged.
    QStringList ticketIds;
    for (const TicketsObject &t : m_tickets) {
        const bool stored = co_await ticketavailability::validateTicketAvailability(t);
        if (!alive) co_return;
        if (stored) ticketIds << t.ticketId;
    }
    if (card) {
        const bool paid = co_await paymentUpdateNew();
        if (!alive) co_return;
        if (!paid) {
            Toast::show(at::paymentFailed);
            m_busy = false;
            co_return;
        }
    }
    auto *db = Get::find<DatabaseController>();
    if (!db) {
        m_busy = false;
        co_return;
    }
    const std::optional<QString> holder = m_customer ? std::optional<QString>(m_customer->customerId) : std::nullopt;
    const PaymentRecordObject record = accountRecord(tender, Money::fromCents(cents), holder);
    const TicketStore::SettlementPlanner planner = [cents](const std::vector<TicketsObject> &stored, std::optional<double>) {
        return accountspread::spreadPayment(stored, cents);
    };
    const TicketStore::SettlementResult result = co_await db->tickets().storeSettlement(record, ticketIds, holder, planner);
    if (!alive) co_return;
    if (!result.stored) {
        AlertBox::errorAlert(at::somethingWrong);
        emit finished(std::nullopt);
        co_return;
    }
    const double added = Money::fromCents(result.plan.creditCents);
    if (m_customer && result.credit) m_customer->credit = *result.credit;
    const double total = m_customer ? m_customer->credit : added;
    notifyChanged();

    if (auto *print = Get::find<PrintService>())
        if (std::optional<PaymentRecordObject> stored = db->tickets().getPaymentRecordByLastId(result.accountRecordId))
            spawn(print->printSingle(std::move(*stored), total), QStringLiteral("printSingle"));
    co_await announce(total);
    if (!alive) co_return;
    emit finished(m_customer ? std::optional<double>(m_customer->credit) : std::nullopt);
}

QCoro::Task<void> PayAllController::announce(double credit)
{
    auto message = std::make_shared<DialogLink>();
    auto alert = std::make_shared<DialogLink>();
    const ToastAsk toast{.message = DisplayText(at::addedCredit), .durationSeconds = 3};
    spawn(DialogHost::current().ask(toast, DialogPlace(nullptr, message)), QStringLiteral("addedCredit"));
    // The alert goes with the message, when the operator has not closed it first.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, alert.get(), [alert] { alert->close(); });
    timer.start(Timing::scaled(kMessageTime));
    const ShowAlertAsk remaining{.message = DisplayText(Money::text(credit), 40, QColor(Qt::darkGreen)),
        .title = DisplayText(at::remainingCredits), .textColor = QColor()};
    co_await DialogHost::current().ask(remaining, DialogPlace(nullptr, alert));
    message->close();
}
