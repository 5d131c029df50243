#pragma once
// The Verifone-type terminal's maintenance exchanges, started by hand from
// the payment settings: the log-on, the switch of the terminal's own receipt
// printing, and the settlement, which goes through the local driver service.
// The link is plain TCP without a login, as the terminal speaks it; only the
// address and port given are contacted.
#include "payment/PaymentProviders.h"
#include "terminals/VerifoneExchange.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>

class VerifoneAdmin {
public:
    // The log-on's connection closes by then whatever the terminal does.
    static constexpr std::chrono::milliseconds kLogonLimit = VerifoneTimings::kGuard;
    // The switch's connection closes on the first reply or by then.
    static constexpr std::chrono::milliseconds kSwitchLimit{15'000};
    // The settlement waits this long for the driver's answer.
    static constexpr std::chrono::milliseconds kDriverWait{60'000};

    // Logs the terminal on: "Logon Success" only for a result code "00";
    // a failed connection or another code is logged, nothing is shown.
    static QCoro::Task<void> verifoneLogon(QString address, QString port, QString reference);
    // Tells the terminal to print its own receipts ("ON") or not ("OFF").
    static QCoro::Task<void> printStatusChange(QString address, QString port, QString on, QString reference);
    // Hands the settlement request for the terminal of "IP" and "PORT" to the
    // driver service: PAYMENT_SUCCESS on a 2xx answer, else PAYMENT_FAILED.
    static QCoro::Task<PaymentStatus> printSettlement();
};
