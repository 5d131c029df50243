#pragma once
// Online orders as the event server pushes them and the back end lists them.
// Readers are strict (a missing or mistyped required key fails the whole
// record with JsonConversionError); writers keep the back end's key orders.
// The venue's online-ordering settings (online::Data) live with the answer
// that carries them, in sync/BackendAnswers.h.
#include "platform/DateValue.h"
#include "store/RecordJson.h"

#include <QString>
#include <optional>
#include <vector>

namespace online {

// A size chosen on an item.
struct Size {
    qint64 id = 0;
    QString size_name;
    double size_amount = 0.0;
    qint64 user_id = 0;

    static Size fromJson(const Json &json);
    Json toJson() const;
};

// An add-on chosen on an item.
struct Modifier {
    qint64 count = 0;
    double price = 0.0;
    qint64 addOnId = 0;
    qint64 groupId = 0;
    QString addOnName;

    static Modifier fromJson(const Json &json);
    Json toJson() const;
};

// One item of an order.
struct OrderDataDatum {
    double count = 0.0;
    double discount = 0.0;  // percent of the line; older orders spell the key "dicount"
    double price = 0.0;     // unit price; a text that is no number reads as 0
    std::vector<Modifier> modifiers;
    qint64 product_id = 0;
    QString kitchen_note;
    std::optional<bool> sizeenabled;
    std::optional<qint64> coupon_id;
    std::optional<bool> is_coupon_applied;
    std::optional<QString> orderId;
    QString combo_id = QStringLiteral("null");
    QString comboBatch = QStringLiteral("null");
    double extra_price = 0.0;
    std::vector<Size> size;  // read, never written

    static OrderDataDatum fromJson(const Json &json);
    Json toJson() const;
};

// One online order.
struct OrderData {
    std::vector<OrderDataDatum> data;
    QString notes;
    double discount = 0.0;  // percent of the order's total
    QString subtotal = QStringLiteral("null");
    QString browserId;
    QString order_type = QStringLiteral("dinein");
    std::optional<qint64> terminal_id;
    std::optional<qint64> table_id;
    qint64 guest_count = 1;     // read, never written
    bool is_tableside = false;  // read, never written
    DateValue deliver_time;     // the moment of reading when the order has none
    QString payment_type;
    std::optional<QString> delivery_driving_time;
    std::optional<QString> customer_name;
    QString server_secret;  // never logged
    std::optional<QString> customer_email;
    std::optional<QString> customer_phone;
    std::optional<QString> restaurant_key;
    QString online_order_id;
    std::optional<QString> customer_address;
    std::optional<QString> customer_zipcode;
    QString payment_status;
    QString delivery_type = QStringLiteral("ASAP");
    QString total = QStringLiteral("null");
    QString surcharge;  // an amount, as decimal text
    bool uber_order = false;
    bool wallet_point_used = false;
    std::optional<QString> wallet_order_type;
    std::optional<double> wallet_amount;
    std::optional<Json> wallet_points;

    static OrderData fromJson(const Json &json);
    Json toJson() const;
};

// One row of the back end's online-order list.
struct OnlineOrderObject {
    qint64 id = 0;
    QString order_id;
    qint64 res_id = 0;
    OrderData orderData;
    QString payment_status;
    DateValue created_at;
    DateValue updated_at;
    QString order_status;  // "PENDING", "ACCEPTED", "PROCESSING", "REJECTED"
    QString payment_type;
    bool uber_order = false;  // read, never written

    static OnlineOrderObject fromJson(const Json &json);
    Json toJson() const;
};

}  // namespace online
