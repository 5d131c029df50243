#pragma once
// The order-type dialog without its widgets: the types offered (settings
// read once, when it opens) and what a tap on one gives. "dining" asks the
// table picker and, with table covers on, the guest keypad.
#include "data/TableDataModel.h"
#include "shell/ScreenController.h"
#include "till/TillSeams.h"

#include <QStringList>
#include <functional>

class OrderTypeChangeState : public ScreenController {
    Q_OBJECT
public:
    using PickTable = std::function<QCoro::Task<std::optional<TableDataModel>>()>;
    using AskGuests = std::function<QCoro::Task<std::optional<qint64>>()>;

    OrderTypeChangeState(PickTable pickTable, AskGuests askGuests, QObject *parent = nullptr);

    const QStringList orderTypes;
    // "Dining", "Delivery", "Bar", "Takeout", "Pickup".
    static QString label(const QString &type);
    // The dialog's answer for a tap on `type`.
    QCoro::Task<OrderTypeChoice> choose(QString type);

private:
    PickTable m_pickTable;
    AskGuests m_askGuests;
};
