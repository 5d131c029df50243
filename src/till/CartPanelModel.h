#pragma once
// What the till's cart panel shows, without widgets: the note row, the
// count row with its table or order-type box, which ticket actions stand in
// the panel, and the amount due that the Pay button and the default payment
// amount use.
#include <QString>
#include <optional>

class CartController;

namespace CartPanelModel {
struct NoteRow {
    QString text;
    bool editIcon = true;
};
// The ticket note, or "Add Note", with the edit icon; a loaded ticket whose
// stored note is absent: "Add order note" without it.
NoteRow noteRow(const CartController &cart);

// "Qty: " and the counts of all lines.
QString countText(const CartController &cart);

// The box shows the table label for "dining", else this text.
bool showsTable(const QString &orderType);
QString orderTypeText(const QString &orderType);
// The guest count the table label shows: the till's, else the ticket's, else 0.
qint64 tableGuests(const CartController &cart);

// "Send" stands in the landscape panel, and under the grid in portrait,
// except in the retail flavours.
bool showsSend();

// The unsent lines and the submitted ones that are not void, plus the stored
// ticket's gratuity and surcharge less its discount (percentages of its
// subtotal), less what is paid on it.
double amountDue(const CartController &cart);
}  // namespace CartPanelModel
