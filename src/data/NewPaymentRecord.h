#pragma once
// A payment record made on this terminal. Its writers (tenders, refunds,
// account credits, vouchers, online orders, drawer cash-outs) name what the
// record is; the rest comes alike: a fresh key, the time, unsent, the
// terminal's training flag.
#include "platform/Clock.h"
#include "sales/PaymentRecordObject.h"
#include "shell/TerminalFlags.h"

#include <optional>

struct NewPaymentRecord {
    QString name{};
    double amount = 0;
    qint64 terminalId = 0;
    qint64 userId = 0;
    std::optional<QString> ticketId = std::nullopt;
    std::optional<QString> customerId = std::nullopt;
    qint64 credit = 0;
    qint64 refund = 0;
    std::optional<qint64> staffId = std::nullopt;
    QString reason{};
    std::optional<double> cashOut = std::nullopt;
    // A key of the writer's own kind; a tender key of the terminal without one.
    std::optional<QString> recordId = std::nullopt;
    // When the payment was taken; now without it.
    std::optional<qint64> date = std::nullopt;
};

inline PaymentRecordObject buildPaymentRecord(const NewPaymentRecord &in)
{
    PaymentRecordObject r;
    r.recordId = in.recordId ? *in.recordId : PaymentRecordObject::makeRecordId(in.terminalId);
    r.name = in.name;
    r.amount = in.amount;
    r.ticketId = in.ticketId;
    r.terminalId = in.terminalId;
    r.userId = in.userId;
    r.date = in.date ? *in.date : Clock::nowMs();
    r.customerId = in.customerId;
    r.credit = in.credit;
    r.refund = in.refund;
    r.isSync = 0;
    r.staffId = in.staffId;
    r.reason = in.reason;
    r.trainingMode = UiUtil::trainingMode();
    r.cashOut = in.cashOut;
    return r;
}
