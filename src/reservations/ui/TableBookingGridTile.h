#pragma once
// The reservation tile of the day list: a status dot, the name, the times,
// the date, the guests and the table box on the first row; the notes on one
// line and the slip's print button on the second. A tap beside its buttons
// opens the edit dialog; the table box moves the reservation to a picked
// table and stores it, without closing or reloading anything.
// Names: "bookingTile.<reservation id>", its ".table", ".print", ".dot",
// ".date", ".notes".
#include "sales/TableBookingObject.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>

class FutureTableName;
class QLabel;

class TableBookingGridTile : public QWidget {
    Q_OBJECT
public:
    TableBookingGridTile(QString status, QString name, QString start, QString end, QString notes, TableBookingObject booking,
        std::function<void()> onChange, QWidget *parent = nullptr);

    const TableBookingObject &booking() const { return m_booking; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<void> edit();
    QCoro::Task<void> pickTable();
    void showTable();

    TableBookingObject m_booking;
    std::function<void()> m_onChange;
    QString m_prefix;
    QWidget *m_tableBox = nullptr;
    FutureTableName *m_tableName = nullptr;
    QColor m_fill;
    bool m_busy = false;
};
