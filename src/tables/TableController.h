#pragma once
// The one table list of the process: the tables of the floor loaded last with
// their open tickets. The table plan and the table picker both load floors
// into it and show it; the store calls reloadTables after every ticket or
// table write.
#include "data/DataSeams.h"
#include "data/TableDataModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DatabaseController;

// One coalesced reload: everybody who asked before it started waits for it.
class TableReloadRun : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void finished();
};

class TableController : public QObject, public TablePlanReload {
    Q_OBJECT
    Q_PROPERTY(QList<TableDataModel> tables READ tables NOTIFY tablesChanged)
public:
    // A floor's tables with their open tickets.
    using FloorQuery = std::function<QCoro::Task<std::vector<TableDataModel>>(qint64 groupId)>;

    // The gateway registered in the locator answers the floor query.
    TableController();
    // Tests: a query of their own (a slow floor, a counted one).
    explicit TableController(FloorQuery query);
    ~TableController() override;

    // Registers the process's one list after the store gateway, and the
    // store's seam, which finds the list at each reload.
    static TableController *registerIn();

    const QList<TableDataModel> &tables() const { return m_tables; }
    // None until the first load.
    std::optional<qint64> groupId() const { return m_groupId; }

    // Shows the floor: completes once its tables replaced the list, or once a
    // later load or reload made this one stale.
    QCoro::Task<void> loadTableData(qint64 groupId);
    // Reads the shown floor again. Requests that come while a reload runs
    // share one more; before the first load only the kitchen board reloads.
    QCoro::Task<void> reloadTables() override;

Q_SIGNALS:
    // Once per replacement of the whole list.
    void tablesChanged();

private:
    void startNext();
    QCoro::Task<void> execute(std::shared_ptr<TableReloadRun> run);
    // The query's rows, or none when it failed (the list stays as it was).
    QCoro::Task<std::optional<std::vector<TableDataModel>>> query(qint64 groupId);
    void replace(std::vector<TableDataModel> rows);

    FloorQuery m_query;
    QList<TableDataModel> m_tables;
    std::optional<qint64> m_groupId;
    // Every load and reload takes the next number when it starts; only the
    // newest may replace the list, whatever order they end in.
    quint64 m_generation = 0;
    std::shared_ptr<TableReloadRun> m_running;
    std::shared_ptr<TableReloadRun> m_next;
};
