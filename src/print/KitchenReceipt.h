#pragma once
// The three kitchen slips, built one printer at a time by the kitchen routing:
// the kitchen ticket (one slip of the printer's lines), the priced kitchen
// ticket (every line priced, the ticket's totals always) and the per-line
// tickets (a whole slip for each line, sent as one job).
//   KitchenReceipt.cpp          the kitchen ticket and its line block
//   KitchenReceipt_priced.cpp   the priced kitchen ticket
//   KitchenReceipt_perLine.cpp  the per-line tickets
//   KitchenBlocks.*             the blocks the three share
#include "shell/PrintService.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <map>
#include <optional>

class DatabaseController;
class SlipBuilder;

class KitchenReceipt {
public:
    // The printer's lines by their product's category id (0 without one).
    using Groups = std::map<qint64, OrderLines>;

    static QCoro::Task<QByteArray> getKitchenReceipt(PrinterObject printer, TicketsObject ticket, OrderLines lines,
        bool reprint, Groups groups);
    static QCoro::Task<QByteArray> getKitchenBillReceipt(PrinterObject printer, TicketsObject ticket,
        OrderLines lines, bool reprint);
    static QCoro::Task<QByteArray> groupedReceipt(PrinterObject printer, TicketsObject ticket, OrderLines lines,
        bool reprint);

    // The ungrouped line block of one line. comboHolder: the batch whose
    // heading was printed last.
    static void _printOrderLine(std::optional<QString> &comboHolder, const OrderModel &line, DatabaseController &db,
        bool gap, SlipBuilder &builder, bool cash, bool printVoid, const PrinterObject &printer, bool shortName);
    // " x 3" for a modifier taken 2 or more times, else "".
    static QString showMod(const ModifierModel &modifier);
};
