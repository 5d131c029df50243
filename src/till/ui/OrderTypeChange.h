#pragma once
// "Select the order type": one button per type offered; "Dining" asks the
// table picker (and the guest keypad with table covers) before it closes.
// Names: "dlg.orderType", "dlg.orderType.<type>" (the type as stored:
// "dining", "delivery", "bar", "takeout", "PICKUP").
#include "shell/ui/DialogCard.h"
#include "till/TillSeams.h"

#include <QCoro/QCoroTask>
#include <optional>

class OrderTypeChangeState;

class OrderTypeChange : public DialogCard {
    Q_OBJECT
public:
    explicit OrderTypeChange(QWidget *parent = nullptr);
    OrderTypeChangeState *state() const { return m_state; }

    // Opens over `context`'s navigator; none when dismissed.
    static QCoro::Task<std::optional<OrderTypeChoice>> open(QWidget *context);

    // The answer of the tap that closed it.
    const std::optional<OrderTypeChoice> &choice() const { return m_choice; }

private:
    QCoro::Task<void> tapped(QString type);

    OrderTypeChangeState *m_state = nullptr;
    std::optional<OrderTypeChoice> m_choice;
    bool m_choosing = false;
};
