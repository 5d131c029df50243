#include "tables/TableDialogs.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "platform/Get.h"
#include "shell/Pref.h"
#include "tables/TableController.h"

std::optional<TableGroupObject> TableFloors::lastSelectedFloor(const std::vector<TableGroupObject> &floors)
{
    if (floors.empty()) return std::nullopt;
    bool ok = false;
    const qint64 id = Pref::getPref(QStringLiteral("LAST_SELECTED_TABLE")).toLongLong(&ok);
    if (ok)
        for (const TableGroupObject &f : floors)
            if (f.id == id) return f;
    return floors.front();
}

void TableFloors::rememberFloor(qint64 floorId)
{
    ::spawn(Pref::setPref(QStringLiteral("LAST_SELECTED_TABLE"), QString::number(floorId)),
        QStringLiteral("LAST_SELECTED_TABLE"));
}

// --- the picker ------------------------------------------------------------------------------

TableSelectorController::TableSelectorController(QObject *parent) : ScreenController(parent) {}

QCoro::Task<std::optional<TableDataModel>> TableSelectorController::open()
{
    auto *db = Get::find<DatabaseController>();
    auto *plan = Get::find<TableController>();
    if (!db || !plan) co_return std::nullopt;
    m_floors = db->people().getAllTableGroups();
    notifyChanged();
    if (m_floors.empty()) co_return std::nullopt;
    const auto alive = this->alive();
    m_shown = m_floors.front().id;
    co_await plan->loadTableData(*m_shown);
    if (!alive) co_return std::nullopt;
    notifyChanged();
    if (Pref::getPrefBool(QStringLiteral("DONT_SHOW_TABLES"), false) && !plan->tables().isEmpty())
        co_return plan->tables().first();
    co_return std::nullopt;
}

QString TableSelectorController::floorLabel() const
{
    for (const TableGroupObject &f : m_floors)
        if (m_shown && f.id == *m_shown) return f.floorname;
    return QStringLiteral("floor");
}

bool TableSelectorController::showsFloorChips() const { return Pref::getPrefBool(QStringLiteral("ShowFloorButtons"), false); }
bool TableSelectorController::freeLayout() const { return Pref::getPrefBool(QStringLiteral("DynamicTableView"), false); }
QString TableSelectorController::columns() const { return Pref::getPref(QStringLiteral("TABLE_COLUMNS"), QStringLiteral("auto")); }

void TableSelectorController::show(qint64 floorId)
{
    m_shown = floorId;
    if (auto *plan = Get::find<TableController>()) spawn(plan->loadTableData(floorId), QStringLiteral("loadTableData"));
    notifyChanged();
}

void TableSelectorController::chooseChip(qint64 floorId) { show(floorId); }

void TableSelectorController::selectGroup(const TableGroupObject &floor)
{
    show(floor.id);
    TableFloors::rememberFloor(floor.id);
}

// --- move and merge --------------------------------------------------------------------------

TableDialogController::TableDialogController(std::optional<qint64> tableId, std::optional<qint64> guest,
    bool mergeOffered, QObject *parent)
    : ScreenController(parent), m_tableId(tableId), m_guest(guest), m_mergeOffered(mergeOffered)
{
}

QCoro::Task<void> TableDialogController::load()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const auto alive = this->alive();
    std::vector<TableModelObject> tables = co_await db->people().getAllTables();
    if (!alive) co_return;
    m_tables = std::move(tables);
    m_loaded = true;
    notifyChanged();
}

qint64 TableDialogController::getGuestCount() const
{
    for (const TableModelObject &t : m_tables)
        if (m_tableId && t.id == *m_tableId) return t.totalSeatCount;
    return 1;
}

QString TableDialogController::tableBoxText() const { return m_picked ? m_picked->table.name : QStringLiteral("Select Table"); }

void TableDialogController::pick(const TableDataModel &table)
{
    m_picked = table;
    m_tableId = table.table.id;
    notifyChanged();
}

void TableDialogController::chooseGuest(qint64 guests)
{
    m_guest = guests;
    notifyChanged();
}

bool TableDialogController::showsMove() const { return m_picked && m_picked->tickets.isEmpty(); }

bool TableDialogController::showsMerge() const { return m_picked && !m_picked->tickets.isEmpty() && m_mergeOffered; }

nlohmann::ordered_json TableDialogController::result(const QString &action) const
{
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["tableId"] = m_tableId ? nlohmann::ordered_json(*m_tableId) : nlohmann::ordered_json(nullptr);
    out["guest"] = m_guest ? nlohmann::ordered_json(*m_guest) : nlohmann::ordered_json(nullptr);
    out["action"] = action.toStdString();
    return out;
}

// --- guests ----------------------------------------------------------------------------------

void SeatCountController::setTextFieldValue(const QString &digit)
{
    m_text += digit;
    notifyChanged();
}

void SeatCountController::clear()
{
    m_text.clear();
    notifyChanged();
}

qint64 SeatCountController::count() const
{
    bool ok = false;
    const qint64 n = m_text.toLongLong(&ok);
    return ok ? n : 1;
}
