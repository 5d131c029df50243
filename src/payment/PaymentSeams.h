#pragma once
// What the payment screen's logic needs of subsystems built elsewhere.
#include <QCoro/QCoroTask>
#include <QString>

// The PIN gate for protected actions (pay later asks it for "Discount").
// Without one registered, the gate refuses: a protected action never runs
// unchecked.
class LockScreenPin {
public:
    virtual ~LockScreenPin() = default;
    virtual QCoro::Task<bool> validateLockScreenPin(QString permission) = 0;
};
