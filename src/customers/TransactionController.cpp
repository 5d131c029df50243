#include "customers/TransactionController.h"

#include "customers/AccountSpread.h"
#include "customers/AccountTexts.h"
#include "customers/CustomersAsks.h"
#include "customers/JournalMigration.h"
#include "customers/MigrationTexts.h"
#include "customers/TicketAvailability.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "data/DownloadStore.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "sales/PaymentRecordObject.h"
#include "shell/AlertBox.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/dialogs.h"
#include "state/KovraController.h"
#include "sync/CustomerCalls.h"
#include "sync/DownSyncCalls.h"
#include "sync/SyncController.h"
#include "sync/UpSyncCalls.h"

#include <QDebug>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <algorithm>

namespace at = accounttexts;

namespace {
// Entries of the same key after the first are dropped: the back-end's copy comes first.
template <class T, class Key>
void keepFirst(std::vector<T> &rows, Key key)
{
    QSet<QString> seen;
    std::erase_if(rows, [&](const T &row) {
        const QString k = key(row);
        if (seen.contains(k)) return true;
        seen.insert(k);
        return false;
    });
}
}  // namespace

TransactionController::TransactionController(QString customerId, QObject *parent)
    : ScreenController(parent), m_customerId(std::move(customerId))
{
}

QCoro::Task<void> TransactionController::start()
{
    const Alive alive = this->alive();
    if (!Pref::getPrefBool(QStringLiteral("laterSynced"), false)) {
        const std::optional<bool> fetch = co_await AlertBox::confirmAlert(nullptr, DisplayText(at::unsyncedQuestion));
        if (!alive) co_return;
        if (fetch == true)
            if (auto *sync = Get::find<SyncController>()) {
                co_await sync->downSyncs().ticketDownSyncLater();
                if (!alive) co_return;
            }
    }
    co_await loadDataFromApi();
}

QCoro::Task<void> TransactionController::loadDataFromApi()
{
    const Alive alive = this->alive();
    const quint64 load = ++m_loads;
    auto *sync = Get::find<SyncController>();
    QPointer<DatabaseController> db = Get::find<DatabaseController>();
    if (!sync || !db) co_return;
    const std::shared_ptr<DialogLink> waiting = utils::showLoadingDialog(DisplayText(at::cooking));
    const ApiResult<Json> answer = co_await sync->customers().getCustomerData(m_customerId);
    if (!alive || !db) {
        waiting->close();
        co_return;
    }
    std::optional<CustomerAggragationRoot> read;
    if (answer.ok()) {
        try {
            read = CustomerAggragationRoot::fromJson(answer.value());
        } catch (const std::exception &e) {
            qWarning().noquote() << "the customer's account summary is unreadable:" << e.what();
        }
    }
    if (!read) {
        waiting->close();
        if (load == m_loads) spawn(utils::alertAlert(at::tryLater), QStringLiteral("tryLater"));
        co_return;
    }
    std::optional<CustomerObject> local = db->people().getCustomerByIdSync(m_customerId);
    // Known to the back-end, not yet here: fetched once.
    if (!local && !m_customerFetched) {
        m_customerFetched = true;
        co_await sync->downSyncs().customerDownSyncOne(m_customerId);
        if (!alive || !db) {
            waiting->close();
            co_return;
        }
        local = db->people().getCustomerByIdSync(m_customerId);
    }
    waiting->close();
    if (load != m_loads) co_return;

    CustomerAggragationRoot aggregate = std::move(*read);
    std::vector<PaymentRecordObject> records = db->tickets().getPaymentRecordsByCustomer(m_customerId);
    aggregate.allTransaction.insert(aggregate.allTransaction.end(), records.begin(), records.end());
    keepFirst(aggregate.allTransaction, [](const PaymentRecordObject &r) { return r.recordId; });
    std::vector<TicketsObject> later = co_await db->tickets().getPayLaterTickets();
    if (!alive || load != m_loads) co_return;
    for (TicketsObject &t : later)
        if (t.customerId == m_customerId) aggregate.alltickets.push_back(std::move(t));
    keepFirst(aggregate.alltickets, [](const TicketsObject &t) { return t.ticketId; });

    std::vector<TicketsObject> open;
    for (const TicketsObject &t : aggregate.alltickets)
        if (t.ticketStatus != u"REFUND" && t.ticketStatus != u"VOID" && t.ticketStatus != u"PAID") open.push_back(t);
    std::stable_sort(open.begin(), open.end(), [](const TicketsObject &a, const TicketsObject &b) { return a.createAt > b.createAt; });
    // Unrounded, as shown; over-paid tickets do not lower it.
    double owed = 0;
    for (const TicketsObject &t : open) {
        const double due = accountspread::amountDue(t);
        if (!Money::less(due, 0)) owed += due;
    }
    m_amountToPay = owed;
    m_aggregate = std::move(aggregate);
    m_customer = std::move(local);
    m_tickets = std::move(open);
    m_selected = m_tickets.empty() ? std::nullopt : std::optional<TicketsObject>(m_tickets.front());
    notifyChanged();
}

double TransactionController::backendCredit() const { return m_aggregate ? m_aggregate->data.credit : 0.0; }

bool TransactionController::settleShown() const
{
    return accountActionsShown() && !Money::isZero(backendCredit()) && !Money::isZero(m_amountToPay);
}

void TransactionController::ticketClicked(const TicketsObject &ticket)
{
    m_selected = ticket;
    m_ticketShown = true;
    m_listShown = false;
    notifyChanged();
}

bool TransactionController::back()
{
    if (!m_ticketShown) return false;
    m_ticketShown = false;
    m_listShown = true;
    notifyChanged();
    return true;
}

QCoro::Task<bool> TransactionController::validateTicketAvailability(TicketsObject ticket)
{
    return ticketavailability::validateTicketAvailability(std::move(ticket));
}

QCoro::Task<void> TransactionController::open()
{
    if (!m_selected) co_return;
    const Alive alive = this->alive();
    const TicketsObject ticket = *m_selected;
    const bool stored = co_await validateTicketAvailability(ticket);
    if (!alive || !stored) co_return;
    if (ticket.ticketStatus == u"PAID") {
        emit paidTicketOpened(ticket);
        co_return;
    }
    auto *nav = Get::find<RootNavigation>();
    if (!nav) co_return;
    QJsonObject arguments;
    arguments.insert(QStringLiteral("table"), ticket.tableId ? QJsonValue(*ticket.tableId) : QJsonValue(QString()));
    arguments.insert(QStringLiteral("ticketId"), ticket.ticketId);
    arguments.insert(QStringLiteral("guest"), QString());
    arguments.insert(QStringLiteral("type"), ticket.ticketType);
    arguments.insert(QStringLiteral("flag"), false);
    const QString route = accountroutes::till;
    (void)co_await nav->push(route, arguments);
}

QCoro::Task<void> TransactionController::pay()
{
    if (!m_selected) co_return;
    const Alive alive = this->alive();
    const TicketsObject ticket = *m_selected;
    const bool stored = co_await validateTicketAvailability(ticket);
    if (!alive || !stored) co_return;
    auto *nav = Get::find<RootNavigation>();
    if (!nav) co_return;
    QJsonObject arguments;
    arguments.insert(QStringLiteral("ticketId"), ticket.ticketId);
    arguments.insert(QStringLiteral("nested"), false);
    const QString route = accountroutes::payment;
    (void)co_await nav->push(route, arguments);
}

QCoro::Task<void> TransactionController::printBill()
{
    if (!m_selected) co_return;
    auto *print = Get::find<PrintService>();
    if (!print) co_return;
    TicketsObject ticket = *m_selected;
    co_await print->printToPrinter(std::move(ticket), std::nullopt);
}

namespace {
// What was used on how many tickets, and, when less than the back-end's
// credit could pay, that this terminal held less.
QString settleReport(double offered, double heldBefore, double owed,
    const TicketStore::SettlementPlan &plan)
{
    namespace at = accounttexts;
    const qint64 used = -plan.creditCents;
    QString text;
    if (used > 0) {
        const auto tickets = plan.steps.size();
        text = at::settledPrefix + Money::text(Money::fromCents(used)) + at::settledOn + QString::number(tickets)
            + (tickets == 1 ? at::settledTicket : at::settledTickets) + QLatin1Char('.');
    } else {
        text = at::settledNothing;
    }
    if (!Money::greater(offered, 0)) return text + QLatin1Char('\n') + at::settledNoCredit;
    // The back-end's credit would have paid more than was used.
    const qint64 couldUse = std::min(Money::toCents(offered), Money::toCents(owed));
    if (used < couldUse && Money::toCents(heldBefore) < Money::toCents(offered))
        text += QLatin1Char('\n') + at::settledHeldPrefix + Money::text(std::max(heldBefore, 0.0)) + at::settledHeldMiddle
            + Money::text(offered) + at::settledHeldEnd;
    return text;
}

}  // namespace

QCoro::Task<void> TransactionController::settle()
{
    const Alive alive = this->alive();
    const std::shared_ptr<DialogLink> waiting = utils::showLoadingDialog();
    const QString report = co_await _settleTickets(backendCredit());
    waiting->close();
    if (!alive) co_return;
    co_await loadDataFromApi();
    if (!report.isEmpty()) co_await utils::alertAlert(report);
}

QCoro::Task<QString> TransactionController::_settleTickets(double credit)
{
    const Alive alive = this->alive();
    QPointer<DatabaseController> db = Get::find<DatabaseController>();
    if (!db || !m_customer) co_return QString();
    const std::vector<TicketsObject> listed = m_tickets;
    const double owed = m_amountToPay;
    QStringList ticketIds;
    for (const TicketsObject &t : listed) {
        const bool stored = co_await validateTicketAvailability(t);
        if (!alive || !db) co_return QString();
        if (stored) ticketIds << t.ticketId;
    }
    const qint64 offered = Money::toCents(credit);
    const TicketStore::SettlementPlanner planner = [offered](const std::vector<TicketsObject> &stored, std::optional<double> storedCredit) {
        return accountspread::spreadCredit(stored, offered, storedCredit);
    };
    const std::optional<QString> customerId = m_customerId;
    const TicketStore::SettlementResult result = co_await db->tickets().storeSettlement(std::nullopt, ticketIds, customerId, planner);
    if (!alive || !db) co_return QString();
    QString report;
    if (!result.stored) AlertBox::errorAlert(at::somethingWrong);
    else report = settleReport(credit, result.credit.value_or(0) + Money::fromCents(-result.plan.creditCents), owed, result.plan);
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return report;
    std::vector<CustomerObject> customers = co_await db->downloads().getUnSyncCustomers();
    co_await sync->upSyncs().customerUpSync(std::move(customers));
    if (!alive || !db) co_return report;
    std::vector<TicketsObject> tickets = co_await db->downloads().getUnSyncTickets();
    co_await sync->upSyncs().ticketUpSync(std::move(tickets));
    co_return report;
}

QCoro::Task<void> TransactionController::addCredit()
{
    const Alive alive = this->alive();
    PayAllAsk ask;
    for (const TicketsObject &t : m_tickets)
        if (t.ticketStatus == u"LATER") ask.tickets.push_back(t);
    ask.customerId = m_customerId;
    const std::optional<double> credit = co_await DialogHost::current().ask(std::move(ask));
    if (!alive) co_return;
    if (auto *sync = Get::find<SyncController>()) {
        (void)co_await sync->upSyncs().allUpsync();
        if (!alive) co_return;
    }
    spawn(loadDataFromApi(), QStringLiteral("reload"));
    if (credit && m_customer) {
        m_customer->credit = *credit;
        notifyChanged();
    }
}

QCoro::Task<void> TransactionController::migrate()
{
    if (m_migrating || !accountActionsShown()) co_return;
    const Alive alive = this->alive();
    m_migrating = true;
    notifyChanged();
    const double net = netFigure();
    const std::optional<bool> confirmed = co_await AlertBox::confirmAlert(nullptr, DisplayText(journalmigration::confirmationText(net)));
    if (!alive) co_return;
    if (confirmed != true) {
        m_migrating = false;
        notifyChanged();
        co_return;
    }
    co_await confirmMigration(net);
}

QCoro::Task<void> TransactionController::confirmMigration(double net)
{
    const Alive alive = this->alive();
    m_migrating = m_customer.has_value();
    notifyChanged();
    if (!m_customer) co_return;
    const bool done = co_await journalmigration::migrateAccount(m_customerId, net, m_tickets, *m_customer);
    if (!done) ::spawn(AlertBox::showAlert(DisplayText(migrationtexts::failed), DisplayText(migrationtexts::alert)), QStringLiteral("migration failed"));
    if (!alive) co_return;
    m_migrating = false;
    notifyChanged();
    co_await loadDataFromApi();
}
