#pragma once

#include "platform/objectstore/Query.h"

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
};

struct PaymentSplitModel_ {
    static inline const objectstore::StringProperty<PaymentSplitModel> ticket_id{6};
};
