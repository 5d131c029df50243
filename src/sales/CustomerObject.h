#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

#include <optional>

// Customer.
struct CustomerObject {
    qint64 id = 0;
    QString customerId;
    std::optional<QString> customerCode;
    qint64 userId = 0;
    qint64 terminalId = 0;
    QString tel;
    std::optional<QString> cussstomerMapp;
    QString name;
    std::optional<QString> addressLine1;
    std::optional<QString> addressLine2;
    std::optional<QString> zipCode;
    QString email;
    qint64 isDelete = 0;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    double credit = 0.0;
    std::optional<double> loyalitys;
    std::optional<qint64> membershipType;
    qint64 isSync = 0;
    bool selected = false;
    std::optional<QString> customerPromotion;
    std::optional<qint64> customerWalletPoints;
    std::optional<qint64> updateAt;

    static const objectstore::EntityBinding<CustomerObject> &binding();
    static const recordfields::RecordTable &fieldTable();

    // The cloud and relay form ("CUSTOMER"); "loyality" may be null, and
    // "customer_wallet_points" is read but never written.
    Json toJson() const;
    // Strict reader. "id" must be an integer but names a row of the sender's
    // store (the cloud's or another terminal's), so the customer gets object
    // id 0: stored, it takes the place of the row with the same customerId (or
    // is added), never an unrelated customer holding that id here.
    static CustomerObject fromJson(const Json &json);

    struct Changes {
        std::optional<qint64> id = {};
        std::optional<QString> customerCode = {};
        std::optional<qint64> userId = {};
        std::optional<QString> tel = {};
        std::optional<QString> name = {};
        std::optional<QString> addressLine1 = {};
        std::optional<QString> addressLine2 = {};
        std::optional<QString> zipCode = {};
        std::optional<QString> email = {};
        std::optional<double> credit = {};
        std::optional<qint64> isSync = {};
        std::optional<qint64> membershipType = {};
    };
    // Unset members keep the source's value; `selected` becomes false.
    CustomerObject copyWith(const Changes &changes) const;
    CustomerObject copyWith() const { return copyWith(Changes{}); }
};

struct CustomerObject_ {
    static inline const objectstore::StringProperty<CustomerObject> customerId{2};
    static inline const objectstore::StringProperty<CustomerObject> customerCode{3};
    static inline const objectstore::StringProperty<CustomerObject> name{8};
    static inline const objectstore::StringProperty<CustomerObject> email{12};
    static inline const objectstore::StringProperty<CustomerObject> tel{6};
    static inline const objectstore::StringProperty<CustomerObject> addressLine1{9};
    static inline const objectstore::IntegerProperty<CustomerObject> isDelete{13};
    static inline const objectstore::IntegerProperty<CustomerObject> isSync{19};
    static inline const objectstore::IntegerProperty<CustomerObject> updateAt{23};
};
