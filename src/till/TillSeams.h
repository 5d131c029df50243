#pragma once
// What the till opens beside itself: the screens of other subsystems by
// route name, and the table, move, order-type and sync dialogs. The page
// gives the real one (the dialogs need it as their context: the move
// dialog closes the till under it); tests give one that records and answers.
#include "sales/OrderModel.h"
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// "Table Move/Merge"'s answer.
struct TableMoveChoice {
    std::optional<qint64> tableId;
    std::optional<qint64> guest;
    QString action;  // "update" (a free table) or "merge"
};

// The order-type dialog's answer: the four keys of its map.
struct OrderTypeChoice {
    std::optional<QString> type;
    std::optional<qint64> table;  // "dining" with a table chosen only
    std::optional<qint64> guest;
    std::optional<QString> ticketId;  // the chosen table's first open ticket
};

// "Recheck Payment"'s long-press dialog: its two fields as they stood when it closed.
struct RecheckEntry {
    QString ref;
    QString payingValue;
};

class TillScreens {
public:
    virtual ~TillScreens() = default;
    // An entry whose screen this terminal does not have stays hidden.
    virtual bool hasRoute(const QString &route) const = 0;
    // Opens the screen over the till; its result when it closes (none when
    // it gave none or is not registered).
    virtual QCoro::Task<QVariant> push(QString route, QJsonObject arguments = {}) = 0;
    virtual QCoro::Task<std::optional<TableMoveChoice>> tableDialog(std::optional<qint64> tableId,
        std::optional<qint64> guest, bool mergeAllowed) = 0;
    // Completes when the dialog has closed (a move closes the till as well).
    virtual QCoro::Task<void> orderMove(QList<OrderModel> lines, TicketsObject ticket) = 0;
    virtual QCoro::Task<std::optional<OrderTypeChoice>> orderTypeChange() = 0;
    // The full sync's progress dialog (no force, no table drop), until it closes.
    virtual QCoro::Task<void> syncDialog() = 0;
    // "Alert" with a reference and an amount field, no buttons; a tap beside it closes it.
    virtual QCoro::Task<RecheckEntry> recheckEntry() = 0;
};

