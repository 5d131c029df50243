#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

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
    static const recordfields::RecordTable &fieldTable();

    // The JSON form (cloud, relay "ORDER_MODIFIER", audit rows): 14 keys.
    Json toJson() const;
    // Strict reader. "id" must be an integer but names a row of the sender's
    // store, so the record gets object id 0: stored, it takes the place of the
    // row with the same ordermodifierId (or is added), never an unrelated row
    // that happens to hold the sender's id here.
    static OrderModifierObject fromJson(const Json &json);

    struct Changes {
        std::optional<QString> ordermodifierId = {};
        std::optional<qint64> modifierId = {};
        std::optional<qint64> modifierCount = {};
        std::optional<double> price = {};
        std::optional<QString> modifier = {};
        std::optional<qint64> isSync = {};
    };
    OrderModifierObject copyWith(const Changes &changes) const;
    OrderModifierObject copyWith() const { return copyWith(Changes{}); }
};

struct OrderModifierObject_ {
    static inline const objectstore::StringProperty<OrderModifierObject> orderId{3};
    static inline const objectstore::StringProperty<OrderModifierObject> ordermodifierId{2};
    static inline const objectstore::IntegerProperty<OrderModifierObject> isSync{10};
    static inline const objectstore::IntegerProperty<OrderModifierObject> createAt{8};
    static inline const objectstore::BoolProperty<OrderModifierObject> trainingMode{14};
};
