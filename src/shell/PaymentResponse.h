#pragma once
// What the payment flow screen hands back to its opener: the tender the
// payment was taken with, the screen's customer when it closed, the amount
// keyed, and whether the payment was taken.
#include <QMetaType>
#include <QString>
#include <optional>

struct PaymentResponse {
    QString paymentType;
    std::optional<QString> customerId;
    double amount = 0;
    bool status = false;
};

Q_DECLARE_METATYPE(PaymentResponse)
