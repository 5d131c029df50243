#pragma once
// The customer balances of the back-end's journal: customers in credit (0 or
// more) and in debit (below 0), each list with its total, summed in cents.
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <nlohmann/json.hpp>
#include <vector>

struct BalanceRow {
    QString customerId;
    double amount = 0;  // "BalanceAmount" as sent
};

class PaylaterTabController : public ScreenController {
    Q_OBJECT
public:
    explicit PaylaterTabController(QObject *parent = nullptr);

    // The balances under the loading indicator; an answer that cannot be
    // read leaves the lists empty.
    QCoro::Task<void> load();
    // The rows of a "get_customer_balance" answer; rows without a customer
    // id or a numeric balance are dropped. False when the answer is no list.
    static bool readRows(const nlohmann::ordered_json &answer, std::vector<BalanceRow> &rows);
    void setRows(std::vector<BalanceRow> rows);

    const std::vector<BalanceRow> &creditRows() const { return m_credit; }
    const std::vector<BalanceRow> &debitRows() const { return m_debit; }
    double creditTotal() const { return m_creditTotal; }
    double debitTotal() const { return m_debitTotal; }

private:
    std::vector<BalanceRow> m_credit;
    std::vector<BalanceRow> m_debit;
    double m_creditTotal = 0;
    double m_debitTotal = 0;
};

// An amount as the back-end sent it: a whole number without decimals, any
// other in its shortest decimal form, never rounded.
QString amountAsSent(double amount);
