#pragma once
// PaymentStatus as text and the terminal's result codes.
#include "payment/PaymentProviders.h"

#include <QString>
#include <optional>

// The member's name ("PAYMENT_SUCCESS").
QString paymentStatusName(PaymentStatus status);
// "PaymentStatus." followed by the member's name.
QString paymentStatusText(PaymentStatus status);
// The member whose text form is `text` (also the bare name); none otherwise.
std::optional<PaymentStatus> paymentStatusFromText(const QString &text);
// A result code (field 4 of a reply): "00", "09", "BB", "CC", "55", "91",
// "99", "90"; any other is PAYMENT_FAILED.
PaymentStatus paymentStatusForCode(const QString &code);
