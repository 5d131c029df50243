#pragma once
// "Accept/Reject Reservation" (TableBookingEditAsk): the customer, the date,
// the e-mail and the guests, the start and end buttons, the notes, the table
// box of an accepted reservation, then "Accept", "Reject" (pending ones only)
// and "Cancel". Names: "bookingEdit.accept", ".reject", ".cancel", ".start",
// ".end", ".table", ".notes", ".name", ".date".
#include "reservations/ReservationsAsks.h"
#include "shell/ui/DialogCard.h"

#include <QCoro/QCoroTask>

class Navigator;
class TableBookingEditController;
struct DialogPlace;

class TableBookingEditDialog : public DialogCard {
    Q_OBJECT
public:
    explicit TableBookingEditDialog(TableBookingObject booking, QWidget *parent = nullptr);
    TableBookingEditController *controller() const { return m_controller; }

    static QCoro::Task<QVariant> open(const TableBookingEditAsk &ask, Navigator &nav, const DialogPlace &place);

private:
    QCoro::Task<void> answerWith(bool accept);
    QCoro::Task<void> pickTimes();
    QCoro::Task<void> pickTable();
    void closeWith(bool changed);

    TableBookingEditController *m_controller = nullptr;
    bool m_picking = false;
};
