#include "tables/TableState.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Spawn.h"
#include "print/TimeSheetPrint.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "shell/TerminalHelpers.h"

#include <QDateTime>
#include <QStringList>
#include <cmath>

QString TableState::ageText() const { return TimeSheetPrint::printDuration(ageMs); }

QString TableState::amountText() const { return u'$' + Money::text(amount); }

bool TableStates::checkIsLocked(const TableDataModel &table, qint64 currentTerminal)
{
    if (table.tickets.isEmpty()) return false;
    const auto &lockedBy = table.tickets.first().locked_by;
    return lockedBy && *lockedBy != currentTerminal;
}

TableState TableStates::derive(const TableDataModel &table, const FloorFacts &facts)
{
    TableState s;
    s.inactive = !table.table.isActive();
    s.booked = facts.bookedTables.contains(table.table.id);
    if (table.tickets.isEmpty()) return s;

    const TicketsObject &first = table.tickets.first();
    s.busy = true;
    s.unsent = facts.unsentAlert && facts.unprintedTickets.contains(first.ticketId);
    for (const TicketsObject &t : table.tickets) {
        s.guests += t.guest.value_or(0);
        s.amount += t.subtotal;
    }
    // A ticket from a terminal whose clock runs ahead is as young as can be.
    s.ageMs = qMax<qint64>(0, facts.nowMs - first.createAt);
    s.overdue = s.ageMs / 60'000 > table.table.alerttime.value_or(0);
    s.locked = checkIsLocked(table, facts.currentTerminal);
    if (s.locked) s.lockedBy = first.locked_by;
    if (first.customerId) s.customerId = first.customerId;
    else s.staffId = first.createBy;
    return s;
}

namespace {
// What comes from this terminal rather than from the store.
FloorFacts terminalFacts(qint64 nowMs)
{
    FloorFacts facts;
    facts.nowMs = nowMs;
    facts.currentTerminal = utils::getCurrentTerminal();
    facts.unsentAlert = Pref::getPrefBool(QStringLiteral("ColorAletForUnprintedOrderInTableButton"), true);
    return facts;
}
}  // namespace

FloorFacts TableStates::readFloorFacts(DatabaseController &db, const QList<TableDataModel> &tables, qint64 nowMs)
{
    FloorFacts facts = terminalFacts(nowMs);

    QStringList oldEnough;
    QList<qint64> tableIds;
    for (const TableDataModel &t : tables) {
        tableIds.append(t.table.id);
        if (t.tickets.isEmpty()) continue;
        if (nowMs > t.tickets.first().createAt + kUnsentGraceMs) oldEnough.append(t.tickets.first().ticketId);
    }
    if (facts.unsentAlert && !oldEnough.isEmpty()) facts.unprintedTickets = db.tickets().ticketsWithUnsentLines(oldEnough);
    const QString today = QDateTime::fromMSecsSinceEpoch(nowMs).toString(QStringLiteral("yyyy-MM-dd"));
    if (!tableIds.isEmpty())
        facts.bookedTables = db.tickets().getBookedTableIds(today, nowMs - kBookingWindowMs, nowMs + kBookingWindowMs);
    return facts;
}

FloorFacts TableStates::currentFloorFacts(const QList<TableDataModel> &tables)
{
    auto *db = Get::find<DatabaseController>();
    if (db && db->isDbReady()) {
        try {
            return readFloorFacts(*db, tables, Clock::nowMs());
        } catch (const std::exception &e) {
            qWarning("the floor's bookings and unsent lines were not read: %s", e.what());
        }
    }
    return terminalFacts(Clock::nowMs());
}

int TableStates::columnCount(const QString &columnSetting, double width, double height)
{
    if (width < height) return 2;
    bool ok = false;
    const int fixed = columnSetting.toInt(&ok);
    if (ok && fixed >= 1 && fixed <= 10) return fixed;
    if (width < 600) return 2;
    if (width < 800) return 4;
    if (width < 1000) return 5;
    if (width < 1200) return 4;
    return 8;
}

namespace {
const char *const kEdges[] = {"LEFT", "TOP", "RIGHT", "BOTTOM"};
constexpr double kDefaults[] = {5, 5, 250, 200};

double edge(qint64 tableId, int i)
{
    bool ok = false;
    const double v = Pref::getPref(QString::number(tableId) + QLatin1String(kEdges[i])).toDouble(&ok);
    return ok && std::isfinite(v) ? v : kDefaults[i];
}
}  // namespace

QRectF TableStates::tablePosition(qint64 tableId)
{
    return QRectF(QPointF(edge(tableId, 0), edge(tableId, 1)), QPointF(edge(tableId, 2), edge(tableId, 3)));
}

void TableStates::setTablePosition(qint64 tableId, double left, double top, double right, double bottom)
{
    const double values[] = {left, top, right, bottom};
    for (int i = 0; i < 4; ++i)
        spawn(Pref::setPref(QString::number(tableId) + QLatin1String(kEdges[i]), QString::number(values[i], 'g', 17)),
            QStringLiteral("TableGrid.setTablePosition"));
}

TableStates::FaceColours TableStates::faceColours(const TableState &state, bool dark)
{
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor halfWhite = QColor::fromRgba(0x80FFFFFF);
    const QColor black(0, 0, 0);
    FaceColours c;
    c.base = dark ? QColor::fromRgba(0xFF424242) : QColor::fromRgba(0xFFEEEEEE);
    c.border = QColor::fromRgba(0xFF9E9E9E);
    if (state.unsent) {
        c.fill = QColor::fromRgba(0xFF2196F3);
    } else if (state.busy) {
        c.fill = Config::primaryColor();
        c.fillEnd = Config::primaryColorDark();
    }
    if (state.busy) {
        c.detail = white;
        c.tableIcon = halfWhite;
        c.name = white;
        c.amount = white;
    } else if (dark) {
        c.detail = white;
        c.tableIcon = halfWhite;
        c.name = halfWhite;
        c.amount = white;
    } else {
        c.detail = QColor::fromRgba(0x42000000);
        c.tableIcon = QColor::fromRgba(0x61000000);
        c.name = black;
        c.amount = black;
    }
    return c;
}
