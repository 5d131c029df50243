#pragma once
// What the ticket-completed alert shows for one order-ready message of the
// kitchen. A key that is missing, or holds neither a text nor a number,
// shows as an empty text.
#include <QString>
#include <nlohmann/json.hpp>

struct TicketCompleted {
    QString title;   // "Food is prepared for Order " + the short id
    QString label;   // "Table" with a table name, else "Order Id"
    QString circle;  // the table name, else the short id
    QString type;    // the order type in capitals

    static TicketCompleted fromMessage(const nlohmann::ordered_json &message);
};
