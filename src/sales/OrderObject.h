#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

#include <optional>

// Order line of a ticket.
struct OrderObject {
    qint64 id = 0;
    qint64 isSync = 0;
    QString orderId;
    QString ticketId;
    qint64 userId = 0;
    qint64 productId = 0;
    std::optional<qint64> tagId;
    double productCount = 0.0;
    qint64 terminalId = 0;
    double rateOfDiscount = 0.0;
    double tempRate = 0.0;
    std::optional<QString> modifier;
    qint64 voidItem = 0;
    std::optional<QString> voidReason;
    std::optional<QString> kitchenNote;
    std::optional<double> notePrice;
    qint64 createBy = 0;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    qint64 kotPrint = 0;
    std::optional<qint64> refund;
    std::optional<QString> refundReason;
    std::optional<qint64> sizeId;
    std::optional<QString> size;
    qint64 paidcount = 0;
    std::optional<qint64> stockUpdate;
    std::optional<QString> stockReflection;
    qint64 updateAt = 0;
    std::optional<QString> status;
    std::optional<QString> batchId;
    QString transId;
    qint64 editedTerminal = 0;
    QString batch;
    std::optional<QString> orderPrepared;
    std::optional<QString> promoId;
    std::optional<QString> comboId;
    std::optional<QString> comboBatchId;
    std::optional<bool> marked_as_complete_by_kds;
    bool trainingMode = false;
    std::optional<qint64> customerPromoId;
    std::optional<QString> customerid;
    std::optional<QString> discount_reason;
    std::optional<qint64> walletPointsConsumed;
    std::optional<qint64> typeOfWalletDiscount;

    static const objectstore::EntityBinding<OrderObject> &binding();
    static const recordfields::RecordTable &fieldTable();

    // The one JSON form (cloud, relay "ORDER", audit rows): 44 keys, nulls written.
    Json toJson() const;
    // Strict reader. Object id 0 whatever "id" holds: a line is matched to the
    // stored one by orderId. Missing "edited_terminal" is this terminal, missing
    // "batch" the local date-time text, missing "is_sync" 1.
    static OrderObject fromJson(const Json &json);

    // What copyWith may change; unset members keep the current value.
    struct Changes {
        std::optional<QString> comboBatchId = {};
        std::optional<QString> comboId = {};
        std::optional<qint64> createBy = {};
        std::optional<QString> discount_reason = {};
        std::optional<qint64> editedTerminal = {};
        std::optional<QString> kitchenNote = {};
        std::optional<qint64> kotPrint = {};
        std::optional<double> notePrice = {};
        std::optional<qint64> paidcount = {};
        std::optional<double> productCount = {};
        std::optional<qint64> productId = {};
        std::optional<QString> promoId = {};
        std::optional<double> rateOfDiscount = {};
        std::optional<qint64> refund = {};
        std::optional<QString> size = {};
        std::optional<qint64> sizeId = {};
        std::optional<qint64> tagId = {};
        std::optional<double> tempRate = {};
        std::optional<QString> ticketId = {};
        std::optional<QString> transId = {};
        std::optional<qint64> updateAt = {};
        std::optional<qint64> voidItem = {};
        std::optional<QString> voidReason = {};
    };
    // Keeps id and orderId, so putting the copy overwrites the same row.
    OrderObject copyWith(std::optional<qint64> newIsSync, const Changes &changes) const;
    OrderObject copyWith(std::optional<qint64> newIsSync) const { return copyWith(newIsSync, Changes{}); }
};

// "type_of_wallet_discount": an integer, or decimal text (text that is no
// integer gives none); any other kind fails the line.
std::optional<qint64> getWalletTypeDisocunt(const JsonReader &r, std::string_view key);

struct OrderObject_ {
    static inline const objectstore::StringProperty<OrderObject> ticketId{4};
    static inline const objectstore::StringProperty<OrderObject> orderId{3};
    static inline const objectstore::StringProperty<OrderObject> transId{31};
    static inline const objectstore::IntegerProperty<OrderObject> isSync{2};
    static inline const objectstore::DoubleProperty<OrderObject> rateOfDiscount{10};
    static inline const objectstore::IntegerProperty<OrderObject> voidItem{13};
    static inline const objectstore::IntegerProperty<OrderObject> updateAt{28};
    static inline const objectstore::IntegerProperty<OrderObject> customerPromoId{40};
    static inline const objectstore::StringProperty<OrderObject> customerid{41};
    static inline const objectstore::BoolProperty<OrderObject> trainingMode{39};
    static inline const objectstore::IntegerProperty<OrderObject> kotPrint{20};
};
