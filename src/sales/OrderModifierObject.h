#pragma once

#include "platform/objectstore/Query.h"

#include <optional>

// Modifier chosen on an order line.
struct OrderModifierObject {
    qint64 id = 0;
    QString ordermodifierId;
    QString orderId;
    qint64 productId = 0;
    qint64 modifierId = 0;
    qint64 modifierCount = 0;
    qint64 userId = 0;
    qint64 createAt = 0;
    double price = 0.0;
    qint64 isSync = 0;
    QString modifier;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    bool trainingMode = false;

    static const objectstore::EntityBinding<OrderModifierObject> &binding();
};

struct OrderModifierObject_ {
    static inline const objectstore::StringProperty<OrderModifierObject> orderId{3};
    static inline const objectstore::StringProperty<OrderModifierObject> ordermodifierId{2};
    static inline const objectstore::IntegerProperty<OrderModifierObject> isSync{10};
    static inline const objectstore::IntegerProperty<OrderModifierObject> createAt{8};
    static inline const objectstore::BoolProperty<OrderModifierObject> trainingMode{14};
};
