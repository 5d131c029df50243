#pragma once
// "Payment Records" (PaymentRecordsAsk): the payments the payment
// screen held when it opened it, each with its tender, its amount as the
// shortest decimal that reads back the same (20.0, 15.5) and its date as
// dd/MM/yyyy in local time, none for a record without one. Read-only; it
// closes with no answer.
#include "payment/PaymentAsks.h"
#include "shell/ui/DialogCard.h"
#include "sales/PaymentRecordObject.h"

#include <QList>

struct RouteOptions;

class PaymentRecordsUI : public DialogCard {
    Q_OBJECT
public:
    explicit PaymentRecordsUI(const QList<PaymentRecordObject> &records, QWidget *parent = nullptr);
    static CardDialog *build(const PaymentRecordsAsk &ask, RouteOptions *options);
};
