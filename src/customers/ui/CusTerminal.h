#pragma once
// The account statement ("/CusTerminal", arguments "customer", "aggregate"
// and "amountToPay" in their cloud forms): every payment record as a credit
// or a debit, with the statement's printout and each row's receipt.
// Names: "cusTerminal.<element>".
#include "shell/ui/Page.h"

#include <QJsonObject>

class CusTerminalController;

class CusTerminal : public Page {
    Q_OBJECT
public:
    explicit CusTerminal(CusTerminalController *controller, QWidget *parent = nullptr);
    static QWidget *fromArguments(const QJsonObject &arguments);

    CusTerminalController *controller() const { return m_controller; }

private:
    CusTerminalController *m_controller = nullptr;
};
