#pragma once
// One gift voucher as the back office sends it. Vouchers live on the back
// office only: the terminal reads them from its answers and prints them.
#include "store/RecordJson.h"

#include <QString>

struct Voucher {
    QString voucher_code;  // 11 digits when made on a terminal
    double value = 0.0;
    qint64 claimed = 0;  // 1: used; anything else: not yet
    QString cus_id;      // the owner's customerId
    QString updated_at;
    QString created_at;  // ISO-8601 date-time
    qint64 id = 0;

    bool isClaimed() const { return claimed == 1; }

    // Strict: every key is required; a missing key or a value of another kind
    // (a real "claimed", a null code) fails with JsonConversionError.
    static Voucher fromJson(const Json &json);
    // The seven keys in the back office's order.
    Json toJson() const;
};

// The back office's record of a voucher sale. Kept as received; nothing on
// the terminal acts on its fields.
struct TransactionId {
    qint64 voucher_id = 0;
    QString payment_id;
    QString cus_id;
    QString type;
    QString flow;
    QString updated_at;
    QString created_at;
    qint64 id = 0;

    // Strict, every key required.
    static TransactionId fromJson(const Json &json);
    Json toJson() const;
};

// The answer to a voucher creation: the voucher made and its transaction.
struct CreateVouchers {
    bool status = false;
    Voucher voucherId;
    TransactionId transactionId;

    // Strict, every key required.
    static CreateVouchers fromJson(const Json &json);
    Json toJson() const;
};
