#pragma once
// The order-move dialog without its widgets: the lines chosen on the till,
// the open tickets offered as targets (never the current one), the chosen
// target and the move itself. The dialog closes itself and the till when
// move() answers true.
#include "sales/OrderModel.h"
#include "sales/TicketsObject.h"
#include "shell/ScreenController.h"

#include <QList>
#include <chrono>
#include <optional>

class OrderMoveController : public ScreenController {
    Q_OBJECT
public:
    // From the till's close to the success message.
    static constexpr std::chrono::milliseconds kMessageDelay{500};

    OrderMoveController(QList<OrderModel> lines, TicketsObject current, QObject *parent = nullptr);

    const QList<OrderModel> &lines() const { return m_lines; }
    const TicketsObject &current() const { return m_current; }
    // Empty until load() has read them.
    const QList<TicketsObject> &targets() const { return m_targets; }
    const std::optional<QString> &chosen() const { return m_chosen; }

    // After the first frame: the open tickets (at most 100, newest first) but the current one.
    void load();
    // One target at a time; an id that is not offered changes nothing.
    void choose(const QString &ticketId);
    // "Move to selected ticket": without a target nothing happens (false).
    // True once the lines are stored on the target; the success message
    // follows kMessageDelay later, whatever became of the dialog.
    QCoro::Task<bool> move();

private:
    QList<OrderModel> m_lines;
    TicketsObject m_current;
    QList<TicketsObject> m_targets;
    std::optional<QString> m_chosen;
    bool m_moving = false;
};
