#pragma once
// What the table plan needs of work built beside it, each behind a small
// interface found in the locator. With none registered the plan logs it and
// goes on as if the answer were "nothing".
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

// The shift check the plan starts when it opens.
class ShiftStatusCheck {
public:
    virtual ~ShiftStatusCheck() = default;
    // With "SHIFT_OPTION" on and no open shift, the shift panel opens.
    virtual QCoro::Task<void> checkShiftStatus() = 0;
};

// The ticket choice of a table with several open tickets.
struct TicketPick {
    std::optional<TicketsObject> ticket;        // a row was tapped
    std::optional<QList<TicketsObject>> merge;  // the merge button: the ticked ones, in ticking order
};
class TicketChooser {
public:
    virtual ~TicketChooser() = default;
    // `offerMerge` false hides the merge question's button (the second choice).
    virtual QCoro::Task<TicketPick> selectTicket(QList<TicketsObject> tickets, bool offerMerge) = 0;
};
// The choice asked through the DialogHost: what the terminal uses while no
// other chooser is registered.
class DialogTicketChooser : public TicketChooser {
public:
    QCoro::Task<TicketPick> selectTicket(QList<TicketsObject> tickets, bool offerMerge) override;
};

// The alert sound of the online orders.
class AlertNotificationStop {
public:
    virtual ~AlertNotificationStop() = default;
    // Stops the alert sound that is playing.
    virtual void stopNotification() = 0;
};
namespace TablePlanSeams {
// Stops it on the registered player; while none is, says so once in the log.
void stopNotification();
}  // namespace TablePlanSeams
