#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

// One part of a split payment of a ticket.
struct PaymentSplitModel {
    qint64 id = 0;
    double total_value = 0.0;
    double splitted_value = 0.0;
    qint64 split_count = 0;
    bool paid = false;
    QString ticket_id;
    // Not stored: the part chosen on the payment screen for the tender in progress.
    bool selected = false;

    static const objectstore::EntityBinding<PaymentSplitModel> &binding();
    static const recordfields::RecordTable &fieldTable();

    // The item of the relay event "PAYMENT_SPLIT": 7 keys, "selected" included.
    Json toJson() const;
    // Strict reader; keeps the paid and selected marks. "id" must be an integer
    // but names a row of the sender's store: the part gets object id 0, since a
    // ticket's received parts replace its stored parts as a set (remove the
    // ticket's parts, then add these).
    static PaymentSplitModel fromJson(const Json &json);
};

struct PaymentSplitModel_ {
    static inline const objectstore::StringProperty<PaymentSplitModel> ticket_id{6};
};
