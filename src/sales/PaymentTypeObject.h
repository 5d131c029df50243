#pragma once

#include "platform/objectstore/Query.h"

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
};

struct PaymentTypeObject_ {
    static inline const objectstore::IntegerProperty<PaymentTypeObject> isDelete{5};
    static inline const objectstore::IntegerProperty<PaymentTypeObject> isPos{6};
};
