#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

#include <optional>

// Wallet-point rule for one order type.
struct WalletPoint {
    qint64 id = 0;
    std::optional<qint64> restaurantId;
    std::optional<qint64> ratioPoints;
    std::optional<QString> orderType;
    std::optional<qint64> maximumConsumablePoints;
    std::optional<qint64> minConsumablePoints;
    std::optional<qint64> isDelete;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static const objectstore::EntityBinding<WalletPoint> &binding();
    static const recordfields::RecordTable &fieldTable();

    // Object id = the back office's id, required; no number is converted.
    static WalletPoint fromJson(const Json &json);
    // All nine keys, nulls written.
    Json toJson() const;
};

struct WalletPoint_ {
    static inline const objectstore::StringProperty<WalletPoint> orderType{4};
};
