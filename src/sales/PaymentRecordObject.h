#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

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
    static const recordfields::RecordTable &fieldTable();

    // The JSON form (cloud, relay "PAYMENT_RECORD", audit rows): 18 keys.
    Json toJson() const;
    // Strict reader. "id" must be an integer but names a row of the sender's
    // store, so the record gets object id 0: stored, it takes the place of the
    // row with the same recordId (or is added).
    static PaymentRecordObject fromJson(const Json &json);

    // A cash-in or cash-out of the drawer: the "3234" key prefix and the
    // "CashInRecord" name together (a terminal id beginning 3234 makes every
    // tender key begin so too).
    bool isCashInOut() const;

    // Keys made on this terminal: terminal id, a millisecond of the id source
    // (never the same one twice) and a random 0..9998, all in plain decimal;
    // a cash in/out key has "3234" in front.
    static QString makeRecordId(qint64 terminalId);
    static QString makeCashInOutRecordId(qint64 terminalId);
};

namespace PaymentRecordKind {
inline const QString cashInOutPrefix = QStringLiteral("3234");
inline const QString cashInOutName = QStringLiteral("CashInRecord");
inline const QString voucherReason = QStringLiteral("Voucher Transaction");
}  // namespace PaymentRecordKind

struct PaymentRecordObject_ {
    static inline const objectstore::StringProperty<PaymentRecordObject> ticketId{5};
    static inline const objectstore::StringProperty<PaymentRecordObject> recordId{2};
    static inline const objectstore::IntegerProperty<PaymentRecordObject> date{8};
    static inline const objectstore::StringProperty<PaymentRecordObject> reason{16};
    static inline const objectstore::StringProperty<PaymentRecordObject> customerId{11};
    static inline const objectstore::IntegerProperty<PaymentRecordObject> isSync{14};
    static inline const objectstore::BoolProperty<PaymentRecordObject> trainingMode{17};
};
