#include "tables/UnpaidTabController.h"

#include "data/DatabaseController.h"
#include "data/UpkeepStore.h"
#include "data/TicketStore.h"
#include "data/DatabaseHelper.h"
#include "platform/Get.h"
#include "shell/TerminalHelpers.h"
#include "state/KovraController.h"
#include "tables/TicketListTexts.h"
#include "tables/TicketPrints.h"

#include <QJsonObject>
#include <QPointer>
#include <QtDebug>

namespace {
DatabaseController &gateway()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) throw std::runtime_error("no store gateway");
    return *db;
}

QCoro::Task<std::vector<TicketsObject>> allOpen() { co_return gateway().tickets().getAllUnpaidTickets(); }
QCoro::Task<std::vector<TicketsObject>> openOnline() { co_return co_await gateway().tickets().getAllUnpaidOnlineTickets(); }
QCoro::Task<std::vector<TicketsObject>> openOfType(QString type) { co_return gateway().tickets().getAllUnpaidTicketsType(type); }
}  // namespace

UnpaidTabController::UnpaidTabController(OrdersScreenKind screen, QString type, QObject *parent)
    : UnpaidTabController(screen, type, gatewayQuery(screen, type), parent)
{
}

UnpaidTabController::UnpaidTabController(OrdersScreenKind screen, QString type, Query query, QObject *parent)
    : ScreenController(parent), m_screen(screen), m_type(std::move(type)), m_query(std::move(query))
{
}

UnpaidTabController::Query UnpaidTabController::gatewayQuery(OrdersScreenKind screen, const QString &type)
{
    if (type == u"ALL") return allOpen;
    // The settings hub's online tab lists that one type only.
    if (type == u"ONLINE_ORDER" && screen == OrdersScreenKind::Unpaid) return openOnline;
    return [type] { return openOfType(type); };
}

void UnpaidTabController::start()
{
    if (m_started) return;
    m_started = true;
    if (m_screen == OrdersScreenKind::Unpaid) {
        spawn(initialize(), QStringLiteral("initialize"));
        // Every kind of event on the bus: relayed records, table and ticket downloads, kitchen states.
        DatabaseHelper::databaseEvents().on<TableChangedEvent>(this, [this](const TableChangedEvent &) { reloadSoon(); });
        DatabaseHelper::databaseEvents().on<UIUPDATEEVENT>(this, [this](const UIUPDATEEVENT &) { reloadSoon(); });
    } else {
        spawn(watchStore(), QStringLiteral("watchStore"));
    }
}

void UnpaidTabController::reloadSoon() { spawn(initialize(), QStringLiteral("initialize")); }

QCoro::Task<void> UnpaidTabController::watchStore()
{
    const Alive alive = this->alive();
    co_await initialize();
    if (!alive) co_return;
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    QCoro::AsyncGenerator<TicketsObject> items = db->upkeep().getunpaidTicketWatchQuery();
    auto it = co_await items.begin();
    if (!alive) co_return;
    while (it != items.end()) {
        reloadSoon();
        co_await ++it;
        if (!alive) co_return;
    }
}

QCoro::Task<void> UnpaidTabController::initialize()
{
    const quint64 generation = ++m_generation;
    const Alive alive = this->alive();
    std::optional<std::vector<TicketsObject>> rows;
    try {
        rows = co_await m_query();
    } catch (const std::exception &e) {
        qWarning().noquote() << "orders tab" << m_type << "query failed:" << e.what();
    }
    // A query that fails leaves the list; an older one ending late is dropped,
    // or it would put back a ticket paid meanwhile.
    if (!alive || !rows || generation != m_generation) co_return;
    m_tickets = std::move(*rows);
    if (m_screen == OrdersScreenKind::Order) {
        if (m_tickets.empty())
            m_selected.reset();
        else
            m_selected = m_tickets.front();
    } else if (!m_selected && !m_tickets.empty()) {
        m_selected = m_tickets.front();
    }
    notifyChanged();
}

void UnpaidTabController::ticketClicked(const TicketsObject &ticket)
{
    m_selected = ticket;
    m_listShown = false;
    m_detailShown = true;
    notifyChanged();
}

bool UnpaidTabController::back()
{
    // The everyday screen always leaves, even from a ticket's detail.
    if (m_screen == OrdersScreenKind::Unpaid) return false;
    if (m_listShown || !m_detailShown) return false;
    m_listShown = true;
    m_detailShown = false;
    notifyChanged();
    return true;
}

QCoro::Task<void> UnpaidTabController::openTicket(TicketsObject ticket)
{
    auto *nav = Get::find<RootNavigation>();
    if (!nav) co_return;
    const Alive alive = this->alive();
    QJsonObject arguments;
    arguments.insert(QStringLiteral("table"), ticket.tableId ? QJsonValue(*ticket.tableId) : QJsonValue(QString()));
    arguments.insert(QStringLiteral("ticketId"), ticket.ticketId);
    arguments.insert(QStringLiteral("guest"), QString());
    arguments.insert(QStringLiteral("type"), ticket.ticketType);
    arguments.insert(QStringLiteral("flag"), false);
    const QString route = TicketListRoutes::till;
    co_await nav->push(route, arguments);
    if (!alive) co_return;
    if (m_screen == OrdersScreenKind::Unpaid) m_selected.reset();
    co_await initialize();
}

QCoro::Task<void> UnpaidTabController::payTicket(TicketsObject ticket)
{
    auto *nav = Get::find<RootNavigation>();
    if (!nav) co_return;
    const Alive alive = this->alive();
    QJsonObject arguments;
    arguments.insert(QStringLiteral("ticketId"), ticket.ticketId);
    arguments.insert(QStringLiteral("nested"), false);
    const QString route = TicketListRoutes::payment;
    co_await nav->push(route, arguments);
    if (!alive) co_return;
    co_await initialize();
}

QCoro::Task<void> UnpaidTabController::printBill(TicketsObject)
{
    if (!m_selected) co_return;
    TicketsObject ticket = *m_selected;
    co_await TicketPrints::bill(std::move(ticket));
}

QCoro::Task<void> UnpaidTabController::reprint(std::vector<OrderModel>)
{
    if (!m_selected) co_return;
    QString ticketId = m_selected->ticketId;
    co_await TicketPrints::kitchenAgain(std::move(ticketId));
}
