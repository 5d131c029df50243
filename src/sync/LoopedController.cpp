#include "sync/LoopedController.h"

#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shell/RelativeTime.h"

#include "data/DatabaseController.h"
#include "data/DownloadStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "sync/DownSyncCalls.h"
#include "sync/SyncController.h"

#include <QLoggingCategory>
#include <QUrl>
#include <algorithm>
#include <limits>

Q_LOGGING_CATEGORY(lcPagedHistory, "kovra.sync.history")

namespace {
struct StageStep {
    const QString *stage;
    const char *path;  // the first page, after the API base
    const QString *next;
};
const StageStep kChain[] = {
    {&LoopedController::kTicket, "ticket_paginated", &LoopedController::kOrders},
    {&LoopedController::kOrders, "orderPaginated", &LoopedController::kPayment},
    {&LoopedController::kPayment, "PaymentRecordPaginated", &LoopedController::kOrderModifier},
    {&LoopedController::kOrderModifier, "orderModifierPaginated", &LoopedController::kCompleted},
};

const StageStep *stepOf(const QString &stage)
{
    for (const StageStep &step : kChain)
        if (*step.stage == stage) return &step;
    return nullptr;
}

int defaultPort(const QUrl &url) { return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80; }

// Scheme, host and port: where the bearer token may go.
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.isValid() && b.isValid() && !a.host().isEmpty() && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

// For the log: never the path or query, which may carry a secret.
QString originOf(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty()) return QStringLiteral("<no host>");
    return QStringLiteral("%1://%2:%3").arg(url.scheme(), url.host()).arg(url.port(defaultPort(url)));
}

template <class T>
std::vector<T> readRows(const std::vector<Json> &rows)
{
    std::vector<T> records;
    records.reserve(rows.size());
    for (const Json &row : rows) records.push_back(T::fromJson(row));
    return records;
}
}  // namespace

LoopedController::LoopedController(SyncController *sync, DatabaseController *db, QObject *parent)
    : ScreenController(parent), m_sync(sync ? sync : Get::find<SyncController>()), m_db(db ? db : Get::find<DatabaseController>())
{
}

SyncController *LoopedController::syncController()
{
    if (!m_sync) m_sync = Get::find<SyncController>();
    return m_sync;
}

DatabaseController *LoopedController::database()
{
    if (!m_db) m_db = Get::find<DatabaseController>();
    return m_db;
}

QDateTime LoopedController::defaultDate() { return QDateTime(QDate(1990, 1, 1), QTime(0, 0), Qt::LocalTime); }

QString LoopedController::firstAddress(const QString &stage)
{
    const StageStep *step = stepOf(stage);
    const QString base = Config::endPoint();
    return step && !base.isEmpty() ? base + QLatin1String(step->path) : QString();
}

QString LoopedController::remainingText(qint64 remainingMs) { return RelativeTime::clock(remainingMs); }

QCoro::Task<void> LoopedController::start(std::optional<QDateTime> date)
{
    ++m_run;
    m_stage = kTicket;
    m_stagePercent = 0;
    m_stageStart = 0;
    m_estimatedEnd = 0;
    notifyChanged();
    const QDateTime from = date.value_or(defaultDate());
    const QString first = firstAddress(kTicket);
    co_await looperTickets(first, from);
}

QCoro::Task<void> LoopedController::looperTickets(QString address, QDateTime date)
{
    const Alive alive = this->alive();
    const quint64 run = m_run;
    const auto superseded = [&] { return !alive || m_run != run; };

    while (const StageStep *step = stepOf(m_stage)) {
        const QString stage = m_stage;
        if (m_stageStart == 0) {
            m_stageStart = Clock::nowMs();
            notifyChanged();
        }
        SyncController *sync = syncController();
        if (!sync) {
            qCWarning(lcPagedHistory).noquote() << "paged history: no sync controller; run stopped at" << stage;
            co_return;
        }
        const ApiResult<PaginatedClass> page = co_await sync->downSyncs().paginatedCall(address, date);
        if (superseded()) co_return;
        if (!page.ok()) {
            qCWarning(lcPagedHistory).noquote() << "paged history: a page of" << stage << "failed:" << page.error().message << "- run stopped";
            co_return;
        }
        if (!page->data) {
            qCWarning(lcPagedHistory).noquote() << "paged history: a page of" << stage << "has no data - run stopped";
            co_return;
        }
        // The page is stored before the next one is asked for, and a refused
        // write ends the run: going on would leave a hole in the history.
        const bool stored = co_await storePage(stage, *page->data);
        if (superseded() || !stored) co_return;
        takeProgress(page.value());
        notifyChanged();

        if (!page->next_page_url) {
            m_stage = *step->next;
            m_stageStart = 0;
            m_estimatedEnd = 0;
            if (m_stage == kCompleted) {
                m_stagePercent = 0;
                notifyChanged();
                co_await Pref::setPrefBool(kCompleteKey, true);
                co_return;
            }
            notifyChanged();
            address = firstAddress(m_stage);
            continue;
        }
        // The next page gets the bearer token: only on the API's own origin.
        const QUrl next(*page->next_page_url, QUrl::StrictMode);
        if (!sameOrigin(next, QUrl(Config::endPoint()))) {
            qCWarning(lcPagedHistory).noquote() << "paged history: the next page of" << stage << "lies on" << originOf(next)
                                                << "and not on the back-end's host; run stopped";
            co_return;
        }
        address = *page->next_page_url;
    }
}

QCoro::Task<bool> LoopedController::storePage(QString stage, std::vector<Json> rows)
{
    QPointer<DatabaseController> db = database();
    if (!db) {
        qCWarning(lcPagedHistory).noquote() << "paged history: no store; run stopped at" << stage;
        co_return false;
    }
    try {
        // (Each list is named before its co_await: g++ 12 mishandles temporaries inside one.)
        if (stage == kTicket) {
            std::vector<TicketsObject> records = readRows<TicketsObject>(rows);
            co_await db->downloads().insetAllTickets(std::move(records));
        } else if (stage == kOrders) {
            std::vector<OrderObject> records = readRows<OrderObject>(rows);
            co_await db->downloads().insetAllOrders(std::move(records));
        } else if (stage == kPayment) {
            std::vector<PaymentRecordObject> records = readRows<PaymentRecordObject>(rows);
            co_await db->downloads().insertOrUpdatePaymentRecord(std::move(records));
        } else {
            std::vector<OrderModifierObject> records = readRows<OrderModifierObject>(rows);
            co_await db->downloads().insetAllOrderModifiers(std::move(records));
        }
    } catch (const JsonConversionError &e) {
        qCWarning(lcPagedHistory).noquote() << "paged history: a record of" << stage << "is unreadable:" << e.what() << "- run stopped";
        co_return false;
    } catch (const std::exception &e) {
        qCWarning(lcPagedHistory).noquote() << "paged history: the store refused a page of" << stage << ":" << e.what() << "- run stopped";
        co_return false;
    }
    co_return true;
}

void LoopedController::takeProgress(const PaginatedClass &page)
{
    // Without a positive total there is nothing to measure against.
    if (page.total && *page.total > 0 && page.per_page && page.current_page) {
        const double percent = double(*page.per_page) * double(*page.current_page) / double(*page.total) * 100.0;
        m_stagePercent = static_cast<int>(std::clamp(percent, 0.0, double(std::numeric_limits<int>::max())));  // cut toward zero
    }
    // Estimated once per stage, from how long its first page took.
    if (m_estimatedEnd == 0 && page.last_page) {
        const qint64 now = Clock::nowMs();
        m_estimatedEnd = now + (now - m_stageStart) * *page.last_page;
    }
    if (page.current_page) m_currentPage = *page.current_page;
    if (page.total) m_pageCount = *page.total / 100;
}
