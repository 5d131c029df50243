#pragma once
// The kiosk's typed dialog requests (widgets in kiosk/ui).
#include "catalogue/ProductsComboObject.h"
#include "kiosk/KioskCombo.h"
#include "kiosk/ProductDiscountGrouping.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModel.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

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
    // Receives the suggestion lines the customer kept, before the page answers;
    // none (a product chosen for a combo's group): nothing is suggested, since
    // nothing kept would reach the cart.
    std::function<void(QList<OrderModel>)> onSuggestionsChosen{};
    // The products of the meal this product is being upgraded to: not suggested.
    QList<qint64> mealProducts{};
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

// The combo upgrade offered before a product's page (kiosk/ui/ComboDialog),
// not closed by a tap beside it: "Would you like to upgrade to combo?" over
// the product's links whose combo exists. Answers "No Thanks" (no bundle),
// or the combo chosen together with the lines the combo builder returned.
// Leaving the builder without a result counts as "No Thanks": the product
// then becomes a single line, not a combo of one.
struct ComboUpgradeAnswer {
    std::optional<ComboBundleResult> bundle;  // none: "No Thanks"
};
struct ComboUpgradeAsk {
    static constexpr const char *name = "ComboDialog";
    std::vector<ProductsComboObject> combos;
    QString orderType;
    std::optional<CustomerObject> customer;
    using Answer = ComboUpgradeAnswer;
};

// The combo builder (kiosk/ui/KioskComboDetail), a page: the combo (a copy),
// `update` when the cart reopens one of its combos, the order's type and
// customer. Answers every group of the combo with its chosen entries once
// the choice is complete; none when the customer cancels or the kiosk
// returns to its landing.
struct ComboBuilderAsk {
    static constexpr const char *name = "KioskComboDetail";
    ComboObject combo;
    bool update = false;
    QString orderType;
    std::optional<CustomerObject> customer;
    using Answer = QList<ComboGroupCart>;
};

// The product page in combo-slot mode, for a product with modifier groups
// chosen in a combo's group: its quantity keeps the group's units within the
// group's maximum. Answers the configured product (working quantity, chosen
// modifiers and size); none when the customer leaves it.
struct ComboSlotProductAsk {
    static constexpr const char *name = "KioskProductDetail.comboSlot";
    ProductObject product;
    ComboGroupCart group;
    QString orderType;
    std::optional<CustomerObject> customer;
    using Answer = ProductObject;
};

// The combo builder's questions (kiosk/ui/ComboQuestionDialog): the title,
// the text, "Yes" and "No", in the kiosk's configured colours (white when
// none are set); a tap beside it does not close it. True: "Yes".
struct ComboQuestionAsk {
    static constexpr const char *name = "ComboQuestion";
    QString title;
    QString message;
    using Answer = bool;
};

// "Great..! \n You have saved $ " + the saving + " on this order." over its
// animation (kiosk/ui/KioskSavingDialog); no way out: its opener closes it
// through the place's link after 2 s.
struct KioskSavingAsk {
    static constexpr const char *name = "KioskSaving";
    QString saving;
    using Answer = void;
};

// The cart screen (kiosk/ui/KioskCart), a page over the menu: the menu's own
// lines, which it edits in place (the list must outlive the page), and the
// order's type, pager, table and customer. Completes when it closes.
struct KioskCartAsk {
    static constexpr const char *name = "KioskCart";
    QList<OrderModel> *cart = nullptr;
    QString orderType;
    std::optional<QString> pager;
    std::optional<qint64> tableId;
    std::optional<CustomerObject> customer;
    using Answer = void;
};

// A part of a kiosk question's text, set in bold or not.
struct KioskTextRun {
    QString text;
    bool bold = false;
};

// A yes-or-no question to the kiosk customer at checkout (membership, wallet
// points; kiosk/ui/KioskQuestionDialog): the text in its runs over "Cancel"
// (0) and "Proceed" (1); a tap beside it does not close it.
struct KioskQuestionAsk {
    static constexpr const char *name = "KioskQuestion";
    QList<KioskTextRun> runs{};
    // The whole text, runs joined.
    QString text() const
    {
        QString all;
        for (const KioskTextRun &run : runs) all += run.text;
        return all;
    }
    using Answer = int;
};
