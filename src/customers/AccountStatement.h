#pragma once
// The account statement of one customer (local account model): every payment
// record classified as a credit or a debit, the total paid on tickets, and
// the printout for the receipt printer.
#include "customers/CustomerAggragationRoot.h"
#include "sales/CustomerObject.h"
#include "sales/PaymentRecordObject.h"
#include "shell/ScreenController.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>
#include <vector>

struct PrinterObject;

namespace accountstatement {
struct Row {
    QString type;    // "Consumed from account credit", ...
    QString credit;  // "$ 50.00" or "0"
    QString debit;
    bool onAccount = false;  // "Payment Received on Account": drawn green
};
// Below zero, minus zero included.
bool negative(double amount);
Row classify(const PaymentRecordObject &record);
// Over the rows with a ticket, whatever their type or sign.
double totalPaid(const std::vector<PaymentRecordObject> &rows);
// Newest first; a record without a date counts as 0.
void sortRows(std::vector<PaymentRecordObject> &rows);
// The printout's bytes; `start` and `end` are the statement's period.
QByteArray build(const PrinterObject &printer, const CustomerObject &customer, const std::vector<PaymentRecordObject> &rows,
    double amountToPay, const QDateTime &start, const QDateTime &end);
}  // namespace accountstatement

class CusTerminalController : public ScreenController {
    Q_OBJECT
public:
    CusTerminalController(CustomerObject customer, const CustomerAggragationRoot &aggregate, double amountToPay,
        QObject *parent = nullptr);

    const CustomerObject &customer() const { return m_customer; }
    const std::vector<PaymentRecordObject> &rows() const { return m_rows; }
    double amountToPay() const { return m_amountToPay; }
    // Today from 00:00 to 23:00: the period filters nothing, it is printed.
    const QDateTime &start() const { return m_start; }
    const QDateTime &end() const { return m_end; }

    // The statement on the first receipt printer; "No printer available." without one.
    QCoro::Task<void> printTo();
    // One row's customer-payment receipt.
    QCoro::Task<void> printRow(int row);

private:
    CustomerObject m_customer;
    std::vector<PaymentRecordObject> m_rows;
    double m_amountToPay = 0;
    QDateTime m_start;
    QDateTime m_end;
};
