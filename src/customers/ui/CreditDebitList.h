#pragma once
// One titled list of customer balances with its total: a card per customer
// (name from this terminal's store or "--", id, balance as sent), green in
// "Credit", red in any other list; a card's tap hands over the customer id.
// Names: "<prefix>.total", "<prefix>.row.<id>[.name|.id|.amount]".
#include "customers/PaylaterTabController.h"
#include "shell/ui/UiUtil.h"

#include <QWidget>
#include <functional>

class CreditDebitList : public QWidget {
    Q_OBJECT
public:
    CreditDebitList(QString title, double total, const std::vector<BalanceRow> &rows, const UiUtil::ThemeColors &colors,
        std::function<void(const QString &)> onTap, QWidget *parent = nullptr);
};
