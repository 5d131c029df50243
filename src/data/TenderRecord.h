#pragma once
// The payment record a tender (or its reversal) leaves: one shape for the
// payment, the failed-card record and the refund.
#include "platform/Clock.h"
#include "sales/PaymentRecordObject.h"
#include "shell/TerminalFlags.h"

inline PaymentRecordObject tenderRecord(const QString &tenderName, double amount, std::optional<QString> ticketId,
    qint64 terminal, qint64 userId, qint64 credit, qint64 refund)
{
    PaymentRecordObject r;
    r.recordId = PaymentRecordObject::makeRecordId(terminal);
    r.name = tenderName;
    r.amount = amount;
    r.ticketId = std::move(ticketId);
    r.terminalId = terminal;
    r.userId = userId;
    r.date = Clock::nowMs();
    r.credit = credit;
    r.refund = refund;
    r.isSync = 0;
    r.reason = QString();
    r.trainingMode = UiUtil::trainingMode();
    return r;
}
