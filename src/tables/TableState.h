#pragma once
// What a table button shows, derived from one table and the facts of its
// floor read once per rebuild: free or busy, unsent lines, guests, amount,
// age and overdue, who it is served for, locked, booked and inactive. No
// widget here: the face only paints these values.
#include "data/TableDataModel.h"

#include <QColor>
#include <QRectF>
#include <QSet>
#include <QString>
#include <optional>

class DatabaseController;

// The facts of the whole floor that the per-table rules need.
struct FloorFacts {
    qint64 nowMs = 0;
    qint64 currentTerminal = 0;
    // "ColorAletForUnprintedOrderInTableButton".
    bool unsentAlert = true;
    // Tickets older than the print grace that still have a line not sent to the kitchen.
    QSet<QString> unprintedTickets;
    // Tables with an accepted booking starting within a quarter hour either way.
    QSet<qint64> bookedTables;
};

struct TableState {
    bool busy = false;
    bool unsent = false;
    qint64 guests = 0;
    double amount = 0;
    qint64 ageMs = 0;
    bool overdue = false;
    bool locked = false;
    bool booked = false;
    bool inactive = false;
    // The first ticket's customer, else the staff who made it; neither when free.
    std::optional<QString> customerId;
    std::optional<qint64> staffId;
    // The terminal that has the first ticket open, when it is another one.
    std::optional<qint64> lockedBy;

    QString ageText() const;     // "mm:ss", "hh:mm:ss"
    QString amountText() const;  // "$15.50"
};

namespace TableStates {
// How long a ticket may wait for its kitchen send before the table turns blue.
constexpr qint64 kUnsentGraceMs = 120'000;
// A booking colours its table this long before and after its start.
constexpr qint64 kBookingWindowMs = 15 * 60'000;

TableState derive(const TableDataModel &table, const FloorFacts &facts);

// One query for the unsent lines and one for the bookings, for the whole floor.
FloorFacts readFloorFacts(DatabaseController &db, const QList<TableDataModel> &tables, qint64 nowMs);
// The settings and clock of this terminal; the store's facts when it is open.
FloorFacts currentFloorFacts(const QList<TableDataModel> &tables);

// True when the first ticket is open on a terminal other than this one.
bool checkIsLocked(const TableDataModel &table, qint64 currentTerminal);

// The grid's column count: "auto" follows the width; a narrow, tall area always has 2.
int columnCount(const QString &columnSetting, double width, double height);

// The free-layout box of a table: four decimal settings "<id>LEFT" ...; a
// missing, unreadable or non-finite edge reads as its default (5, 5, 250, 200).
QRectF tablePosition(qint64 tableId);
// TableGrid.setTablePosition: writes the four edges (in memory at once, to the
// file in the background).
void setTablePosition(qint64 tableId, double left, double top, double right, double bottom);

// The face's colours, from the table's state and the theme.
struct FaceColours {
    QColor base;
    QColor border;
    std::optional<QColor> fill;     // none shows the base
    std::optional<QColor> fillEnd;  // a gradient's end, left to right
    QColor detail;                  // person icon, guest count, clock icon, age
    QColor tableIcon;
    QColor name;
    QColor amount;
};
FaceColours faceColours(const TableState &state, bool dark);
}  // namespace TableStates
