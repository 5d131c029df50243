#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

// Tender type.
struct PaymentTypeObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString name;
    QString color;
    qint64 isDelete = 0;
    qint64 isPos = 0;
    QString createdAt;
    QString updatedAt;

    static const objectstore::EntityBinding<PaymentTypeObject> &binding();
    static const recordfields::RecordTable &fieldTable();

    // Object id = the back office's id. "is_pos" missing or null is 1 (offered).
    static PaymentTypeObject fromJson(const Json &json);
    // "is_pos" comes last, after "updated_at".
    Json toJson() const;
};

struct PaymentTypeObject_ {
    static inline const objectstore::IntegerProperty<PaymentTypeObject> isDelete{5};
    static inline const objectstore::IntegerProperty<PaymentTypeObject> isPos{6};
};
