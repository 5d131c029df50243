#pragma once
// Registered at start-up beside the kiosk's card payment for the cash
// machine that a kiosk may have; it holds nothing and does nothing yet.
#include <QObject>

class CashMachineIntegationController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};
