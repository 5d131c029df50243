#include "kds/KdsController.h"

#include "cart/CartRows.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "platform/objectstore/Store.h"
#include "events/EventController.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"
#include "shell/UiSeams.h"
#include "state/GlobalStateController.h"

#include "platform/socketio/Client.h"

#include <QCoro/QCoroSignal>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <algorithm>

Q_LOGGING_CATEGORY(lcKds, "kovra.kds")

namespace {
const QString kPending = QStringLiteral("PENDING");
const QString kPrepared = QStringLiteral("PREPARED");
const QString kCompleted = QStringLiteral("COMPLETED");
constexpr qint64 kHourMs = 3'600'000;

QString relayScreen() { return Pref::getPref(QStringLiteral("ORDER_RELAY"), QString()); }

// What the gateway and the table plan call: they start a reload and go on.
class KdsReloadForward : public KitchenDisplayReload {
public:
    void loadData() override
    {
        if (auto *kds = Get::find<KdsController>()) spawn(kds->loadData(), QStringLiteral("KdsController.loadData"));
    }
};

class KdsAnnounceForward : public KitchenOrderAnnouncer {
public:
    QCoro::Task<void> emitOrderRelay(TicketsObject ticket) override
    {
        if (auto *kds = Get::find<KdsController>()) co_await kds->emitOrderRelay(std::move(ticket));
    }
};

void sortByCreateAt(KdsTickets &list, bool newestFirst)
{
    std::stable_sort(list.begin(), list.end(), [newestFirst](const KdsTicket &a, const KdsTicket &b) {
        return newestFirst ? a->createAt > b->createAt : a->createAt < b->createAt;
    });
}
}  // namespace

KdsController::KdsController(QObject *parent) : QObject(parent), m_db(Get::find<DatabaseController>()) {}

KdsController::~KdsController()
{
    // Nobody stays suspended on a controller that is gone.
    if (m_running) emit m_running->finished();
    if (m_next) emit m_next->finished();
}

KdsController *KdsController::registerIn()
{
    auto *kds = Get::put(new KdsController());
    Get::putReplaceable<KitchenDisplayReload>(new KdsReloadForward());
    Get::putReplaceable<KitchenOrderAnnouncer>(new KdsAnnounceForward());
    return kds;
}

QString KdsController::thisTerminal() { return QString::number(utils::getCurrentTerminal()); }

QList<qint64> KdsController::categoryFilter(const QString &setting)
{
    QList<qint64> ids;
    if (setting.isEmpty()) return ids;
    for (const QString &piece : setting.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        ids << (ok ? id : 0);
    }
    ids.removeOne(0);
    return ids;
}

qint64 KdsController::holdHours(const QString &setting)
{
    bool ok = false;
    const qint64 hours = setting.trimmed().toLongLong(&ok);
    return ok ? hours : 24;
}

// --- the reload -------------------------------------------------------------------

QCoro::Task<void> KdsController::loadData()
{
    if (!m_next) {
        m_next = std::make_shared<KdsReloadRun>();
        // On the next turn, so that a burst of callers shares one reload.
        if (!m_running) QTimer::singleShot(0, this, [this] { startNext(); });
    }
    const std::shared_ptr<KdsReloadRun> run = m_next;
    co_await qCoro(run.get(), &KdsReloadRun::finished);
}

void KdsController::startNext()
{
    if (m_running || !m_next) return;
    m_running = std::move(m_next);
    execute(m_running);
}

void KdsController::execute(std::shared_ptr<KdsReloadRun> run)
{
    Lists lists;
    try {
        lists = build();
    } catch (const std::exception &e) {
        // The lists stay as the last reload left them.
        qCWarning(lcKds, "the kitchen display's lists were not read: %s", e.what());
        m_running.reset();
        emit run->finished();
        if (m_next) QTimer::singleShot(0, this, [this] { startNext(); });
        return;
    }
    m_pending = std::move(lists.pending);
    m_prepared = std::move(lists.prepared);
    m_completed = std::move(lists.completed);
    if (m_pending.size() != m_lastPendingCount) {
        if (Config::isKDS()) AlertSounds::platKds();
        m_lastPendingCount = int(m_pending.size());
    }
    emit listsChanged();
    m_running.reset();
    emit run->finished();
    if (m_next) QTimer::singleShot(0, this, [this] { startNext(); });
}

KdsController::Lists KdsController::build()
{
    Lists out;
    if (!m_db) m_db = Get::find<DatabaseController>();
    if (!m_db) return out;
    const QList<qint64> categories = categoryFilter(Pref::getPref(QStringLiteral("exclusion_categories"), QString()));
    const qint64 now = Clock::nowMs();
    const qint64 from = now - holdHours(Pref::getPref(QStringLiteral("ORDER_HOLD_STATUS"), QStringLiteral("24"))) * kHourMs;
    const qint64 to = now + 24 * kHourMs;
    const bool control = Pref::getPrefBool(QStringLiteral("ORDER_STATUS_CONTROL"), false);
    const QString me = thisTerminal();

    // Lines, customer and the category filter; false when the ticket did not read.
    auto attach = [&](TicketsObject &t) {
        try {
            QList<OrderModel> lines;
            for (OrderModel &line : m_db->tickets().getTickets(t.ticketId)) {
                if (!categories.isEmpty() && !categories.contains(line.menu.categoryId.value_or(0))) continue;
                lines << std::move(line);
            }
            t.orders = std::move(lines);
            t.customer = m_db->people().getCustomerByIdSync(t.customerId);
            t.customerName = t.customer ? std::optional<QString>(t.customer->name) : std::nullopt;
            return true;
        } catch (const std::exception &e) {
            qCWarning(lcKds).noquote() << "kitchen display: ticket" << t.ticketId << "skipped, it did not read:" << e.what();
            return false;
        }
    };

    for (TicketsObject &stored : m_db->tickets().getKdsWindow(from, to)) {
        auto ticket = std::make_shared<TicketsObject>(std::move(stored));
        if (!attach(*ticket)) continue;
        if (ticket->writeKds.contains(me)) {
            out.completed << ticket;
            continue;
        }
        const bool marked = ticket->markOrder.contains(me);
        if (!control || marked) out.prepared << ticket;
        // A ticket with no line to show stays off Running (and on Ready).
        if ((!control || !marked) && !ticket->orders.isEmpty()) out.pending << ticket;
    }
    sortByCreateAt(out.pending, false);
    sortByCreateAt(out.completed, false);
    return out;
}

const KdsTickets &KdsController::getTickets(const QString &status)
{
    if (status == kPending) return m_pending;
    if (status == kPrepared) return m_prepared;
    sortByCreateAt(m_completed, true);
    return m_completed;
}

// --- status changes ------------------------------------------------------------------

std::optional<OrderRelayObject> KdsController::applyStatus(const QString &status, TicketsObject &ticket)
{
    using Mark = TicketStore::KdsMark;
    const Mark mark = status == kCompleted ? Mark::Complete : status == kPrepared ? Mark::Prepare : Mark::Pending;
    const QString me = thisTerminal();
    std::optional<TicketsObject> stored;
    if (!m_db) m_db = Get::find<DatabaseController>();
    if (m_db) stored = m_db->tickets().updateKdsMark(ticket.ticketId, mark, me);
    if (stored) {
        ticket.writeKds = stored->writeKds;
        ticket.markOrder = stored->markOrder;
    } else {
        // Not stored here: only the object in memory changes.
        QStringList &list = mark == Mark::Prepare ? ticket.markOrder : ticket.writeKds;
        if (mark == Mark::Pending) list.removeAll(me);
        else if (!list.contains(me)) list << me;
    }
    if (mark == Mark::Pending) return std::nullopt;
    return OrderRelayObject::of(ticket, mark == Mark::Complete ? QStringLiteral("REMOVED") : kPrepared, ticket.createAt,
        relayScreen());
}

QCoro::Task<void> KdsController::changeTicketStatus(QString status, KdsTicket ticket, bool donotreload)
{
    if (!ticket) co_return;
    const std::optional<OrderRelayObject> record = applyStatus(status, *ticket);
    if (record) send(*record);
    if (!donotreload) spawn(loadData(), QStringLiteral("KdsController.loadData"));
}

QCoro::Task<void> KdsController::emitOrderRelay(TicketsObject ticket)
{
    const QString screen = relayScreen();
    if (screen.isEmpty()) co_return;
    send(OrderRelayObject::of(ticket, QStringLiteral("PREPARING"), Clock::nowMs(), screen));
}

QCoro::Task<void> KdsController::clearAll()
{
    if (!m_db) m_db = Get::find<DatabaseController>();
    const KdsTickets ready = m_prepared;
    std::vector<OrderRelayObject> records;
    try {
        if (m_db) {
            m_db->store().write([&] {
                for (const KdsTicket &t : ready)
                    if (auto r = applyStatus(kCompleted, *t)) records.push_back(std::move(*r));
            });
        }
    } catch (const std::exception &e) {
        qCWarning(lcKds, "Clear All was not stored: %s", e.what());
        co_return;
    }
    // The records leave once the marks are committed.
    for (const OrderRelayObject &r : records) send(r);
    QPointer<KdsController> self(this);
    co_await Timing::sleep(std::chrono::milliseconds(0), this);
    if (!self) co_return;
    spawn(loadData(), QStringLiteral("KdsController.loadData"));
}

void KdsController::toggleLineDone(const OrderModel &line)
{
    auto *db = Get::find<DatabaseController>();
    if (db && line.id) db->tickets().markOrderAsCompleted(!CartRows::isCompleted(line), *line.id);
}

void KdsController::send(const OrderRelayObject &record)
{
    const nlohmann::ordered_json data = record.toJson();
    if (UiUtil::isLocalSyncEnabled()) {
        // Straight on the relay socket; without one the record is dropped.
        if (auto *state = Get::find<GlobalStateController>()) state->emitOrderStatus(data);
        return;
    }
    if (auto *events = Get::find<EventController>()) {
        events->socket().send(record.statusScreenId, data);
        return;
    }
    qCInfo(lcKds, "no event-server client on this terminal: the order-relay record is dropped");
}
