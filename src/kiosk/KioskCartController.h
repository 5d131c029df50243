#pragma once
// The kiosk cart's state and actions (the page is kiosk/ui/KioskCart): the
// menu's own lines, edited in place; the rows they form (a product line
// alone, a combo's lines by their comboBatch); the totals with the day's
// surcharge and an order coupon; quantity changes; the coupons; and the
// membership discount and wallet points of the checkout.
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskCheckout.h"
#include "sales/CouponData.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModel.h"
#include "sales/WalletPoint.h"
#include "shell/ScreenController.h"

#include <QList>
#include <QTimer>
#include <chrono>
#include <optional>
#include <vector>

class DatabaseController;
class SelfkioskController;

class KioskCartController : public ScreenController {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kCouponRecheck{1'000};
    static constexpr std::chrono::milliseconds kSavingShown{2'000};
    static constexpr std::chrono::milliseconds kGuardPoll{100};

    // One row: a product line, or the lines of one combo in cart order.
    struct Row {
        QString key;  // the line's id (a fresh UUID when it has none), or the comboBatch
        bool combo = false;
        std::vector<int> lines;  // indexes into the cart
    };

    // `cart` is the menu's list and must outlive this controller.
    KioskCartController(QList<OrderModel> &cart, QString orderType, std::optional<CustomerObject> customer,
        QObject *parent = nullptr);
    ~KioskCartController() override;

    QList<OrderModel> &cart() { return m_cart; }
    const QString &orderType() const { return m_orderType; }

    // The opening's loads that need no dialog: the surcharge (when still 0),
    // the wallet rule of the order type, then the customer.
    void loadRules();
    // Once the page is first drawn: the cart suggestions offered and
    // awaited, then the coupon download started and the rules loaded. A
    // suggestion step that fails counts as no suggestions.
    QCoro::Task<void> opening();
    const std::optional<CustomerObject> &customer() const { return m_customer; }
    const std::optional<WalletPoint> &walletRule() const { return m_walletRule; }
    double surchargePercent() const { return m_surcharge; }
    void setSurchargePercent(double percent);

    // Unit price x count, less its discount percent, plus note and modifier prices.
    static double lineValue(const OrderModel &line);
    // The sum of the line values; with the discount, plus the surcharge
    // percent and less the order coupon's percent, both of that sum.
    double getCartTotal(const QList<OrderModel> &lines, bool withDisount = true) const;
    double subtotal() const { return getCartTotal(m_cart, false); }
    double total() const { return getCartTotal(m_cart, true); }
    // The subtotal is shown struck through while an order coupon takes off.
    bool subtotalStruck() const;

    // Sets the combos' combined prices, rebuilds the rows, tells the page.
    void rebuild();
    const std::vector<Row> &rows() const { return m_rows; }
    const Row *row(const QString &key) const;

    // The row controls. Minus removes the line at 0; both rescale the
    // modifiers, drop the order coupon and re-check the coupons.
    void plus(const QString &key);
    void minus(const QString &key);
    void deleteCombo(const QString &key);
    // "Change" on a product row: the product page in edit mode on the line's
    // product; its answer rewrites the line (a working quantity of 0 removes it).
    QCoro::Task<void> changeProduct(QString key);
    // "Change" on a combo row: the combo builder in update mode; its answer
    // replaces the combo's lines with new ones priced from the combo.
    QCoro::Task<void> changeCombo(QString key);
    // A combo row's title: the combo's name, "" when it is no longer stored.
    QString comboName(const QString &key) const;
    // "Reset Applied Offers".
    void resetOffersAndLoyalty();

    // Coupons.
    QCoro::Task<void> getCoupons();
    void setDownloadedCoupons(std::vector<CouponData> coupons);
    void filterCoupons();
    const std::vector<CouponData> &offeredCoupons() const { return m_offered; }
    const std::optional<CouponData> &selectedCoupon() const { return m_selected; }
    bool couponApplied() const { return m_couponApplied; }
    // The coupon dialog unless `applied` or nothing is offered; the chosen
    // coupon's effect and its saving shown.
    QCoro::Task<void> selectCoupon(bool applied);
    // "Coupon Code ? ".
    QCoro::Task<void> couponCodeTapped();
    // An item coupon's percent on every line without discount (combo parts
    // left out); an order coupon becomes the selected one. Gives the saving.
    double applyCoupon(const CouponData &coupon);
    QCoro::Task<void> couponAnimation(QString saving);
    void couponBounce();
    bool recheckRunning() const { return m_recheck.isActive(); }

    // Suggestions. The cart suggestions are built once per cart and offered
    // at the opening and again at every checkout; taken lines are appended.
    QCoro::Task<void> loadSuggestedProducts();
    QCoro::Task<void> suggestedProducts();
    const QList<OrderModel> &cartSuggestions() const { return m_cartSuggestions; }
    // The checkout's product suggestions, offered once per cart. False ends
    // the checkout: the dialog was closed, or lines were added for the
    // customer to see before paying.
    QCoro::Task<bool> productSuggestions();
    bool suggestionsOffered() const { return m_suggestionsOffered; }

    // The order's pager text and table, which its ticket carries.
    void setPagerAndTable(std::optional<QString> pager, std::optional<qint64> tableId);
    // The preparation buffer, cached or fetched; the ticket's ready time follows it.
    QCoro::Task<void> loadBufferTime();
    const std::optional<qint64> &bufferMinutes() const { return m_bufferMinutes; }

    // "Proceed to Pay" is offered only where the checkout's screens are.
    static bool checkoutShown();
    bool paying() const { return m_paying; }
    // "Proceed to Pay": the last coupon offer, the disclaimer, the membership
    // discount and wallet points, then the payment on what the cart holds at
    // that moment. An order paid for leaves the cart empty; any other outcome
    // leaves it as it was. A second tap while one runs does nothing.
    QCoro::Task<KioskCheckout::Outcome> pay();
    // What the checkout takes of the cart.
    KioskCheckoutOrder checkoutOrder() const;

    // The checkout's loyalty steps.
    QCoro::Task<void> membershipDiscounts();
    // The customer's yes prices the eligible lines with the points off; the
    // claim waits for the order to be paid for (checkoutOrder().walletClaim).
    QCoro::Task<void> redeemWalletPoints(QString ticketNumber);
    // The points agreed and not yet claimed, none when there are none.
    const std::optional<KioskWalletClaim> &walletClaim() const { return m_walletClaim; }
    // The base of the lines wallet points may pay.
    static double getCartTotalWithoutDiscounted(const QList<OrderModel> &lines);

private:
    QCoro::Task<bool> proceed(QList<KioskTextRun> runs);
    void rescale(OrderModel &line, double newCount);
    // A checkout that took no money: the wallet discount off again, unclaimed.
    void dropWalletRedemption();

    QList<OrderModel> &m_cart;
    QString m_orderType;
    std::optional<QString> m_pager;
    std::optional<qint64> m_tableId;
    std::optional<qint64> m_bufferMinutes;
    bool m_paying = false;
    std::optional<CustomerObject> m_customerArgument;
    std::optional<CustomerObject> m_customer;
    DatabaseController *m_db;
    std::vector<Row> m_rows;
    SelfkioskController *m_kiosk;
    QList<OrderModel> m_cartSuggestions;
    bool m_suggestionsOffered = false;
    double m_surcharge = 0;
    std::optional<WalletPoint> m_walletRule;
    std::optional<KioskWalletClaim> m_walletClaim;
    std::vector<CouponData> m_downloaded;
    std::vector<CouponData> m_offered;
    std::optional<CouponData> m_selected;
    bool m_couponApplied = false;
    QTimer m_recheck;
};
