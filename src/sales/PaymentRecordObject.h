#pragma once

#include "platform/objectstore/Query.h"

#include <optional>

// One payment (tender) of a ticket.
struct PaymentRecordObject {
    qint64 id = 0;
    QString recordId;
    QString name;
    double amount = 0.0;
    std::optional<QString> ticketId;
    qint64 terminalId = 0;
    qint64 userId = 0;
    std::optional<qint64> date;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> customerId;
    qint64 credit = 0;
    qint64 refund = 0;
    qint64 isSync = 0;
    std::optional<qint64> staffId;
    QString reason;
    bool trainingMode = false;
    std::optional<double> cashOut;

    static const objectstore::EntityBinding<PaymentRecordObject> &binding();
};

struct PaymentRecordObject_ {
    static inline const objectstore::StringProperty<PaymentRecordObject> ticketId{5};
    static inline const objectstore::StringProperty<PaymentRecordObject> recordId{2};
    static inline const objectstore::IntegerProperty<PaymentRecordObject> date{8};
    static inline const objectstore::StringProperty<PaymentRecordObject> reason{16};
    static inline const objectstore::StringProperty<PaymentRecordObject> customerId{11};
    static inline const objectstore::IntegerProperty<PaymentRecordObject> isSync{14};
    static inline const objectstore::BoolProperty<PaymentRecordObject> trainingMode{17};
};
