#pragma once
// What one tile of the online-order grid says, worked out from its ticket and
// the clock (the minutes left change only when the grid is drawn again), and
// how many tiles a row of the grid holds.
#include "sales/TicketsObject.h"

#include <QString>
#include <optional>

struct OrderGridTileTexts {
    enum class Tone { Good, Bad };  // green, red

    QString name;       // the customer's, or "Tablside"
    bool uber = false;  // the delivery platform's badge follows the name
    QString type;       // the ticket type less every "ONLINE_", capitalised
    std::optional<qint64> tableId;
    QString deliveryType;              // or "-"
    std::optional<QString> dueRow;     // "dd-MM @ hh:mm aa" or "Invalid Time", when shown
    std::optional<QString> agreedRow;  // getType + the agreed time, when shown
    QString total;                     // the currency sign and the total
    QString status;
    Tone statusTone = Tone::Good;
    QString minutesLeft;
    Tone minutesTone = Tone::Good;

    static OrderGridTileTexts of(const TicketsObject &ticket, qint64 nowMs);
    // The agreed-time row's label: "Table Side @", "Delivery @" or "Takeout @".
    static QString getType(const TicketsObject &ticket);
    // The type label: "ONLINE_DELIVERY" reads "Delivery", "ONLINE_ORDER_NEW" "Order_new".
    static QString typeLabel(const QString &ticketType);

    // Tiles at least 300 wide, 10 apart, in a margin of 20: 1 to 5 a row.
    static constexpr int kMinTileWidth = 300;
    static constexpr int kTileHeight = 150;
    static constexpr int kGap = 10;
    static constexpr int kMargin = 20;
    static int tilesPerRow(int gridWidth);
};
