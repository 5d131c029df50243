#pragma once
// The classes that read the one-off back-end answers. Each reads strictly:
// a missing or mistyped key fails with JsonConversionError and nothing is
// made. Rows whose records belong to screens not built yet (online orders,
// coupons, opening hours) are kept as their JSON objects.
#include "sales/Voucher.h"
#include "store/RecordJson.h"

#include <optional>
#include <vector>

struct CouponRoot {
    std::vector<Json> data;
    bool status = false;
    static CouponRoot fromJson(const Json &json);
};

struct ListVouchers {
    bool status = false;
    // An empty object stands as none; any other row that is not a voucher
    // fails the whole answer.
    std::vector<std::optional<Voucher>> data;
    static ListVouchers fromJson(const Json &json);
};

struct OnlineOrderMeta {
    bool status = false;
    Json data;  // the online-ordering settings object
    static OnlineOrderMeta fromJson(const Json &json);
};

struct OnlineOrderNew {
    std::vector<Json> data;  // online orders
    bool status = false;
    static OnlineOrderNew fromJson(const Json &json);
};

struct OpeningHours {
    std::optional<std::vector<Json>> Opening;  // opening-hour entries, when present
    std::optional<bool> status;                // boolean or null
    static OpeningHours fromJson(const Json &json);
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
