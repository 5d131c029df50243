#pragma once
// The kitchen's "food is prepared" card: the title, the table or order id in
// a circle, the order type in a yellow circle, and "Acknowledge". Each
// message opens one over the current screen; they stack. A tap beside it
// closes it too. Names: "ticketCompleted", "ticketCompleted.title",
// "ticketCompleted.label", "ticketCompleted.circle", "ticketCompleted.type",
// "ticketCompleted.acknowledge".
#include "events/OrderReadyAlert.h"
#include "shell/ui/DialogCard.h"
#include "tables/TicketCompleted.h"

class TicketCompletedAlert : public DialogCard {
    Q_OBJECT
public:
    explicit TicketCompletedAlert(TicketCompleted shown, QWidget *parent = nullptr);

    static constexpr int kWidth = 500;
    static constexpr int kHeight = 400;
};

// Opens one alert per order-ready message on the main window's navigator.
class TicketCompletedAlerts : public OrderReadyAlert {
public:
    void orderReady(nlohmann::ordered_json data) override;
};
