#include "tables/TableController.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "shell/Config.h"

#include <QCoro/QCoroSignal>
#include <QTimer>
#include <QtDebug>

TableController::TableController()
    // No captures: the query's frame may outlive a closure, never the locator.
    : TableController([](qint64 groupId) -> QCoro::Task<std::vector<TableDataModel>> {
          auto *db = Get::find<DatabaseController>();
          if (!db) co_return std::vector<TableDataModel>{};
          co_return co_await db->menu().getTableDataModelByGroup(groupId);
      })
{
}

namespace {
class TablePlanForward : public TablePlanReload {
public:
    QCoro::Task<void> reloadTables() override
    {
        if (auto *plan = Get::find<TableController>()) co_await plan->reloadTables();
    }
};
}  // namespace

TableController *TableController::registerIn()
{
    auto *plan = Get::put(new TableController());
    Get::putReplaceable<TablePlanReload>(new TablePlanForward());
    return plan;
}

TableController::TableController(FloorQuery query) : m_query(std::move(query)) {}

TableController::~TableController()
{
    // Nobody stays suspended on a controller that is gone.
    if (m_running) emit m_running->finished();
    if (m_next) emit m_next->finished();
}

QCoro::Task<void> TableController::loadTableData(qint64 groupId)
{
    m_groupId = groupId;
    const quint64 generation = ++m_generation;
    QPointer<TableController> self(this);
    auto rows = co_await query(groupId);
    if (!self || !rows || generation != m_generation) co_return;
    replace(std::move(*rows));
}

QCoro::Task<void> TableController::reloadTables()
{
    if (Config::isKDS())
        if (auto *kds = Get::find<KitchenDisplayReload>()) kds->loadData();
    if (!m_groupId) co_return;
    if (!m_next) {
        m_next = std::make_shared<TableReloadRun>();
        // On the next turn, so that a burst of writes shares one query.
        if (!m_running) QTimer::singleShot(0, this, [this] { startNext(); });
    }
    const std::shared_ptr<TableReloadRun> run = m_next;
    co_await qCoro(run.get(), &TableReloadRun::finished);
}

void TableController::startNext()
{
    if (m_running || !m_next) return;
    m_running = std::move(m_next);
    spawn(execute(m_running), QStringLiteral("TableController.reloadTables"));
}

QCoro::Task<void> TableController::execute(std::shared_ptr<TableReloadRun> run)
{
    const quint64 generation = ++m_generation;
    const qint64 groupId = *m_groupId;
    QPointer<TableController> self(this);
    auto rows = co_await query(groupId);
    if (!self) co_return;
    if (rows && generation == m_generation) replace(std::move(*rows));
    m_running.reset();
    emit run->finished();
    if (m_next) startNext();
}

QCoro::Task<std::optional<std::vector<TableDataModel>>> TableController::query(qint64 groupId)
{
    try {
        co_return co_await m_query(groupId);
    } catch (const std::exception &e) {
        qWarning("the tables of floor %lld were not read: %s", static_cast<long long>(groupId), e.what());
    }
    co_return std::nullopt;
}

void TableController::replace(std::vector<TableDataModel> rows)
{
    m_tables = QList<TableDataModel>(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    emit tablesChanged();
}
