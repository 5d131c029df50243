#pragma once
// The live reservation alert (TableBookingAlertAsk): over the dimmed current
// screen, a card "Table Booking" with the reservation's seven rows, then
// "Accept" and "Decline" side by side. A tap anywhere but the buttons closes
// it unanswered, unless it lies over "/Home".
#include "reservations/ReservationsAsks.h"
#include "shell/ui/DialogCard.h"

#include <QCoro/QCoroTask>
#include <memory>

class Navigator;
struct DialogPlace;

class TableBookingAlert : public DialogCard {
    Q_OBJECT
public:
    TableBookingAlert(std::shared_ptr<TableBookingAlertController> alert, bool tapCloses, QWidget *parent = nullptr);
    static QCoro::Task<QVariant> open(const TableBookingAlertAsk &ask, Navigator &nav, const DialogPlace &place);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::shared_ptr<TableBookingAlertController> m_alert;
    bool m_tapCloses;
};
