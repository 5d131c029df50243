#pragma once
// What the customers' screens ask of the person at the terminal.
#include <QString>

// The voucher code (customers/ui/VoucherDialog): not closed by a tap beside
// it. Answers the field's whole text (maybe empty) from "Use", its first 11
// characters from the keyboard's go (a shorter text is not taken that way),
// none from the close mark.
struct VoucherAsk {
    static constexpr const char *name = "VoucherDialog";
    using Answer = QString;
};

#include "sales/CustomerObject.h"

// The customer picker (customers/ui/CustomerSelect) over the live customers:
// the one chosen, or one added through the form; none from the close mark.
struct CustomerSelectAsk {
    static constexpr const char *name = "CustomerSelect";
    using Answer = CustomerObject;
};

// The address search over the form (customers/ui/PlacesSearch): a field with
// the hint "Search" and the places service's suggestions; answers the place
// id of the one tapped, none when closed.
struct PlaceSearchAsk {
    static constexpr const char *name = "PlacesSearch";
    using Answer = QString;
};

#include "sales/CouponData.h"
#include "sales/TicketsObject.h"

#include <memory>
#include <vector>

// The pay-all dialog (customers/ui/PayAll) over the customer's pay-later
// tickets: the customer's credit after the payment, none when it was closed
// without paying or the customer is not stored here.
struct PayAllAsk {
    static constexpr const char *name = "PayAll";
    std::vector<TicketsObject> tickets;
    QString customerId;
    using Answer = double;
};

// The customers a voucher search found (customers/ui/VoucherCustomerGrid):
// "Select the customer", four columns of cards (name, phone beneath) and a
// red "Close". Answers the customerId of the card tapped; none from "Close".
struct VoucherCustomerAsk {
    static constexpr const char *name = "VoucherCustomerGrid";
    std::vector<CustomerObject> customers;
    using Answer = QString;
};

// The kiosk's coupon choice (customers/ui/CouponDialog) over the coupons the
// cart offers: not closed by a tap beside it. Answers the coupon chosen
// ("Apply" with one chosen, or a tap on a line); none from "Skip" or
// "Apply" without a choice.
struct CouponAsk {
    static constexpr const char *name = "CouponDialog";
    std::vector<CouponData> coupons;
    using Answer = CouponData;
};

class CustomerAlertController;

// A guest's service request (customers/ui/CustomerAlert), not closed by a
// tap beside it; it closes when its acknowledgement arrives (through the
// asking place's link). Gives no answer.
struct CustomerAlertAsk {
    static constexpr const char *name = "CustomerAlert";
    std::shared_ptr<CustomerAlertController> alert;
    using Answer = void;
};
