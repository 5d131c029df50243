#pragma once
// The "Get Cash" screen without its widgets: the cash put into and taken out
// of the drawers between two bounds, storing a new cash record from the cash
// in/out dialog, and opening the drawer.
#include "sales/PaymentRecordObject.h"
#include "shell/ScreenController.h"
#include "shifts/CashFlowState.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

class DatabaseController;

class GetCashListingController : public ScreenController {
    Q_OBJECT
public:
    struct Row {
        QString recordId;
        QString date;    // "hh:mm aa dd-MM-yyyy"
        QString amount;  // without its sign, two decimals
        QString reason;
        QString type;  // "Cash In", or "Cash Out " for a negative amount (negative zero too)
    };

    // A null argument is looked up in the locator. The bounds start at today
    // 00:00 and tomorrow 00:00, local time.
    explicit GetCashListingController(DatabaseController *db = nullptr, QObject *parent = nullptr);

    QDateTime lowerBound() const { return m_lower; }
    QDateTime upperBound() const { return m_upper; }
    // Each reads the list again.
    void setLowerBound(const QDateTime &bound);
    void setUpperBound(const QDateTime &bound);
    // A bound after its pickers: the day at the time picked, 00:00 without one.
    static QDateTime boundAt(QDate day, std::optional<QTime> time);

    // The cash records of every terminal between the bounds, both included,
    // in the order stored.
    void loadData();
    const std::vector<PaymentRecordObject> &records() const { return m_records; }
    static Row rowOf(const PaymentRecordObject &record);

    // Stores the dialog's result, signed by the dialog's type at "Save", and
    // once stored shows "Cash Added" or "Cash withdrawn" and reads the list
    // again. A store that fails shows why instead and leaves the list as it
    // was. True when stored.
    QCoro::Task<bool> addCash(CashFlowResult result);

    // "Open Drawer": asks for the "Open Drawer" permission first, like every
    // other place that opens the drawer.
    QCoro::Task<void> openDrawer();

private:
    DatabaseController *database();

    QPointer<DatabaseController> m_db;
    QDateTime m_lower;
    QDateTime m_upper;
    std::vector<PaymentRecordObject> m_records;
};
