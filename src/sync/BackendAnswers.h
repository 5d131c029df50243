#pragma once
// The classes that read the one-off back-end answers. Each reads strictly:
// a missing or mistyped key fails with JsonConversionError and nothing is
// made. Rows whose records belong to screens not built yet (online orders,
// opening hours) are kept as their JSON objects.
#include "sales/CouponData.h"
#include "sales/Voucher.h"
#include "store/RecordJson.h"

#include <optional>
#include <vector>

// The kiosk's coupons: one coupon that cannot be read fails them all.
struct CouponRoot {
    std::vector<CouponData> data;
    bool status = false;
    static CouponRoot fromJson(const Json &json);
    // {"data", "status"}.
    Json toJson() const;
};

// A landing picture of the kiosk; every key may be missing or null, a
// value of another kind fails the conversion.
struct KioskImage {
    std::optional<qint64> id;
    std::optional<qint64> user_id;
    std::optional<QString> path;
    std::optional<QString> type;
    std::optional<QString> metadata;  // a JSON object as text; "text" is the headline
    std::optional<qint64> is_delete;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;
    static KioskImage fromJson(const Json &json);
    Json toJson() const;
};

// The landing pictures in the order they turn; no list when "data" is
// missing. One entry that is not a picture fails them all.
struct KioskImages {
    std::optional<std::vector<KioskImage>> data;
    static KioskImages fromJson(const Json &json);
    // {"data": [...]}, or {} without a list.
    Json toJson() const;
};

struct ListVouchers {
    bool status = false;
    // An empty object stands as none; any other row that is not a voucher
    // fails the whole answer.
    std::vector<std::optional<Voucher>> data;
    static ListVouchers fromJson(const Json &json);
};

namespace online {
// The venue's online-ordering settings; each value an integer or none.
struct Data {
    std::optional<qint64> pickup;                // pickup orders on: non-zero
    std::optional<qint64> delivery;              // delivery orders on: non-zero
    std::optional<qint64> pickup_buffer_time;    // minutes until a pickup order is ready
    std::optional<qint64> delivery_buffer_time;  // minutes until a delivery order is ready
    std::optional<qint64> online_order_active;   // online ordering on: non-zero
    std::optional<qint64> kiosk_buffer_time;     // minutes, kiosk orders
    static Data fromJson(const Json &json);
    Json toJson() const;
};
}  // namespace online

struct OnlineOrderMeta {
    bool status = false;
    online::Data data;
    static OnlineOrderMeta fromJson(const Json &json);
    Json toJson() const;
};

// The online-order list. Its rows stay JSON here: each is read as an
// online::OnlineOrderObject where it is used, so that one bad row is skipped
// there rather than failing the whole list.
struct OnlineOrderNew {
    std::vector<Json> data;
    bool status = false;
    static OnlineOrderNew fromJson(const Json &json);
    Json toJson() const;
};

// One row of the venue's service hours. Every field may be absent; "order"
// is carried as whatever JSON the cloud sent.
struct Opening {
    std::optional<qint64> id;            // "Id"
    std::optional<qint64> userId;        // "user Id", spelled so by the cloud
    std::optional<qint64> day;           // 1 = Monday .. 7 = Sunday
    std::optional<QString> type;
    std::optional<QString> openTime;     // "HH:mm:ss"
    std::optional<QString> closingTime;  // "HH:mm:ss"
    std::optional<qint64> isClosed;
    Json order;                          // null when absent
    std::optional<qint64> groupId;
    static Opening fromJson(const Json &json);
    // The nine keys in the cloud's order, absent values as null.
    Json toJson() const;
};

struct OpeningHours {
    std::optional<std::vector<Opening>> opening;  // "Opening", when present
    std::optional<bool> status;                   // boolean or null
    static OpeningHours fromJson(const Json &json);
    // "Opening" (only when present), then "status".
    Json toJson() const;
};

// One page of a paged listing; other answers share the envelope.
struct PaginatedClass {
    std::optional<qint64> current_page;
    std::optional<std::vector<Json>> data;
    std::optional<QString> first_page_url;
    std::optional<qint64> from;
    std::optional<qint64> last_page;
    std::optional<QString> last_page_url;
    std::optional<QString> next_page_url;
    std::optional<QString> path;
    std::optional<qint64> per_page;
    std::optional<QString> prev_page_url;
    std::optional<qint64> to;
    std::optional<qint64> total;

    static PaginatedClass fromJson(const Json &json);
    Json toJson() const;
};
