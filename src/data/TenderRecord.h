#pragma once
// The payment record a tender (or its reversal) leaves: one shape for the
// payment, the failed-card record and the refund.
#include "data/NewPaymentRecord.h"

inline PaymentRecordObject tenderRecord(const QString &tenderName, double amount, std::optional<QString> ticketId,
    qint64 terminal, qint64 userId, qint64 credit, qint64 refund)
{
    return buildPaymentRecord({.name = tenderName,
        .amount = amount,
        .terminalId = terminal,
        .userId = userId,
        .ticketId = std::move(ticketId),
        .credit = credit,
        .refund = refund});
}
