#pragma once

#include "platform/objectstore/Query.h"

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
