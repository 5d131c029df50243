#pragma once
// The kiosk's coupons as the back office sends them ("get_coupons_kiosk").
// Read strictly: a missing key or a value of another kind fails the whole
// download with JsonConversionError, so the kiosk offers no coupon at all.
#include "store/RecordJson.h"

#include <QString>
#include <optional>

namespace coupon {
// When a coupon may be used. Order values are money; 0 is no bound.
struct Rules {
    QString type;
    QString APPLICABLEFOR;
    qint64 MAXORDERVALUE = 0;
    qint64 MINORDERVALUE = 0;

    static Rules fromJson(const Json &json);
    Json toJson() const;
};

// What a coupon gives: "ITEM_DISCOUNT" a percent per line, anything else a
// percent off the whole cart.
struct Result {
    QString type;
    double DISCOUNT = 0.0;
    double MAXDISCOUNTVALUE = 0.0;

    static Result fromJson(const Json &json);
    Json toJson() const;
};
}  // namespace coupon

struct CouponData {
    qint64 id = 0;
    QString name;
    QString description;
    QString code;  // what a customer may type
    coupon::Rules rules;
    coupon::Result result;
    qint64 isExposed = 0;  // 1: listed openly
    qint64 isDelete = 0;
    qint64 userId = 0;
    QString createdAt;
    QString updatedAt;
    std::optional<QString> items;  // never read; written as null
    qint64 isKiosk = 0;  // 1: offered on kiosks

    static CouponData fromJson(const Json &json);
    // The back office's thirteen keys in its order, "items" null.
    Json toJson() const;
};
