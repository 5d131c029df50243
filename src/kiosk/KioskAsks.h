#pragma once
// The kiosk's typed dialog requests (widgets in kiosk/ui).
#include "kiosk/ProductDiscountGrouping.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModel.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// A till's notice that a kiosk placed an order (kiosk/ui/KioskAlert):
// "You have a new Kiosk Order" with "Acknowledge". Gives no answer; each
// message opens one more, so unacknowledged orders stack up.
struct KioskAlertAsk {
    static constexpr const char *name = "KioskAlert";
    using Answer = void;
};

// The idle customer's question (kiosk/ui/CartWaitDialog): "Are you still
// there ?" counting down from 10. True: "I am Here"; false: the countdown
// ran out; none: closed by a tap beside it.
struct CartWaitAsk {
    static constexpr const char *name = "CartWaitDialog";
    using Answer = bool;
};

// The kiosk customer's code prompt (kiosk/ui/CustomerScanningDialogKiosk), a
// full-screen page: the text from "Continue" or the field's Enter (possibly
// empty); none from "Skip".
struct CustomerCodeAsk {
    static constexpr const char *name = "CustomerScanningDialogKiosk";
    using Answer = QString;
};

// "Welcome " and the customer's name in large changing colours; a tap beside
// it does not close it: its opener closes it through the place's link.
struct KioskWelcomeAsk {
    static constexpr const char *name = "KioskWelcome";
    QString customerName;
    using Answer = void;
};

// --- the product page and what it asks ------------------------------------

// The combo slot a product page fills: the group's `max` and the units
// already chosen in it.
struct KioskComboSlot {
    qint64 max = 0;
    qint64 chosenUnits = 0;
};

// The product page (kiosk/ui/KioskProductDetail), pushed as a page over its
// opener. Answers the configured product from its add flow; none from
// "Cancel" (or when the kiosk went back to its landing).
struct KioskProductDetailAsk {
    static constexpr const char *name = "KioskProductDetail";
    ProductObject product{};  // a private copy: the page edits it
    bool isEdit = false;
    std::optional<KioskComboSlot> comboSlot{};
    QString orderType{};
    std::optional<CustomerObject> customer{};
    // Receives the suggestion lines the customer kept, before the page answers.
    std::function<void(QList<OrderModel>)> onSuggestionsChosen{};
    using Answer = ProductDiscountGrouping;
};

// The suggested items (kiosk/ui/SuggesionDialog): the lines ticked, in the
// order ticked, from "Add"; an empty list from "Skip"; none from a tap beside it.
struct SuggestionAsk {
    static constexpr const char *name = "SuggesionDialog";
    QList<OrderModel> lines{};
    using Answer = QList<OrderModel>;
};

// The product for wallet points: true from "Proceed", false from "Cancel".
struct PointsOfferAsk {
    static constexpr const char *name = "PointsOffer";
    qint64 usablePoints = 0;
    qint64 pointsNeeded = 0;
    using Answer = bool;
};

// "Added to Order" over its animation; no way out: its opener closes it
// through the place's link.
struct AddedToOrderAsk {
    static constexpr const char *name = "AddedToOrder";
    using Answer = void;
};
