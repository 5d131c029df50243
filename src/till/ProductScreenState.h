#pragma once
// The till ("/ProductScreen") without its widgets: the catalogue lists the
// grid shows, the selection, the cached settings and the ticket actions. The
// cart itself (lines, ticket, customer, price tag, line editor) is the
// CartController it owns; the page renders both and forwards every tap.
//
//  - changed() is the one redraw signal, for the state and the cart alike,
//    once per turn of the event loop.
//  - Every ticket action (Send, Pay, fast cash, void, table move, type
//    change) runs under beginTicketAction(): a tap while one runs is ignored,
//    so no double tap stores or prints a cart twice.
//  - loadData runs may overlap (Send, a void, a type change each reload); a
//    run writes its results only when no later run has started.
//  - Leaving or replacing the till is asked of the page through navigate();
//    work that outlives the screen takes what it needs by value first.
#include "cart/CartController.h"
#include "cart/OrderEntryDialogs.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/SubCategoryObject.h"
#include "data/StoreCatalogPort.h"
#include "payment/PaymentScreenState.h"
#include "shell/ScreenController.h"

#include <QJsonObject>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DatabaseController;
class LineEditorController;
class QDate;
class TillScreens;

class ProductScreenState : public ScreenController {
    Q_OBJECT
public:
    // The screen's arguments, fixed for its life. Route keys: "table",
    // "ticketId", "guest", "orderType" and "fromDeliveryOrTakeout" (the
    // price-tag question after the first frame).
    struct Arguments {
        std::optional<qint64> table;
        std::optional<QString> ticketId;
        std::optional<qint64> guest;
        QString type = QStringLiteral("retail");
        bool priceTagPopup = false;

        static Arguments fromRoute(const QJsonObject &arguments);
        QJsonObject toRoute() const;
    };

    // Where the till goes; the page carries it out on its navigator.
    struct Navigation {
        enum class Kind {
            Close,
            Replace
        };
        Kind kind = Kind::Close;
        QString route;          // Replace
        QJsonObject arguments;  // Replace
    };

    // The online flavours' hand-over to the payment screen, the move to the
    // "Submitted" tab after a stored ticket loads, and the hand-held lock
    // after Send.
    static constexpr std::chrono::milliseconds kOnlineHandOver{100};
    static constexpr std::chrono::milliseconds kSubmittedTabDelay{500};
    static constexpr std::chrono::milliseconds kHandHeldLock{1000};
    // Letters and digits typed or scanned since the last Return; more are dropped.
    static constexpr int kKeyBufferLimit = 64;

    // `port` reads the store for the cart and the ticket; none: one over the
    // registered gateway.
    explicit ProductScreenState(Arguments arguments, std::unique_ptr<StoreCatalogPort> port = nullptr,
        QObject *parent = nullptr);
    ~ProductScreenState() override;

    // Fixed but for the order-type change, which rewrites type, table and guest.
    Arguments arguments;
    CartController &cart() const { return *m_cart; }
    // The line editor's controller over this cart (its "Confirm" is Send's first step).
    LineEditorController &lineEditor() const { return *m_lineEditor; }

    // --- catalogue -----------------------------------------------------------------
    std::vector<ProductObject> productList;
    std::vector<CategoryObject> categoryList;  // after the order type's filter
    std::vector<SubCategoryObject> subCategoryList;
    std::vector<qint64> categoryFilter;  // empty: every category
    qint64 selectedCategoryId = 0;
    qint64 selectedSubCategoryId = 0;  // 0: all
    int productColumns = 5;            // at least 4
    bool gridStyleCategory = false;    // two-line category buttons

    // --- settings read once, when the till opens -------------------------------------
    const bool showImages;
    const bool fastCash;

    // --- ticket ----------------------------------------------------------------------
    std::optional<qint64> tableId;
    double paidAmount = 0.0;  // settled by a card payment at the till

    // --- key input -------------------------------------------------------------------
    QString keyBuffer;
    // "a".."z", "A".."Z", "0".."9", in that order.
    static const QStringList &allowedKeys();

    // --- lifecycle -------------------------------------------------------------------
    // Starts the first load (not waited for) and, in the online flavours, the
    // hand-over to the payment screen.
    void initState();
    // After the first frame: the cart-wide price-tag question for delivery
    // and takeout when "AUTO_PRICE_TAG_POPUP" is on.
    QCoro::Task<void> afterFirstLayout();
    QCoro::Task<void> didChangeDependencies();
    // The catalogue, the ticket and its lines; clearData empties the unsent lines.
    QCoro::Task<void> loadData(bool clearData = true);

    // --- catalogue (ProductScreenState_catalogue.cpp) ---------------------------------
    QCoro::Task<std::vector<ProductObject>> loadFoodItem(qint64 categoryId, std::optional<qint64> subCategoryId);
    std::vector<SubCategoryObject> loadSubCategory(qint64 categoryId);
    QCoro::Task<void> categoryClicked(CategoryObject category);
    QCoro::Task<void> subcategoryClicked(SubCategoryObject subCategory);
    QCoro::Task<void> allSubcategoryClicked();

    // --- key input (ProductScreenState_keys.cpp) --------------------------------------
    // A key press's text (auto-repeats never reach here): one of the 62
    // joins keyBuffer while it has room; anything else is dropped.
    void keyTyped(const QString &text);
    // Return: a scale label to weightScale, anything else to the product
    // search, whose product joins the cart. keyBuffer empties either way.
    QCoro::Task<void> keyReturn();

    // --- send and hold (ProductScreenState_send.cpp) ----------------------------------
    // Holds the till's one ticket action while the result lives; none while
    // another runs.
    std::shared_ptr<void> beginTicketAction();
    bool ticketActionRunning() const { return !m_ticketAction.expired(); }
    // The line total: unsent lines, then submitted ones (voided ones left out), 2 decimals.
    double total() const;
    // "Send".
    QCoro::Task<void> sendTo();
    QCoro::Task<void> sendToWithPop();
    // True when the till may close.
    QCoro::Task<bool> goBack();
    QCoro::Task<bool> checkKotPrint();
    QCoro::Task<void> printToKitchenPrinter();
    // The new ticket's id; none when nothing was stored.
    QCoro::Task<std::optional<QString>> createTick(double total);
    QCoro::Task<void> updateTick(double total);
    QCoro::Task<bool> zeroOrderValidation(double total);
    // The back action: portrait closes the line editor first; otherwise
    // goBack decides. True when the till may close (the customer display
    // was cleared).
    QCoro::Task<bool> backAction(bool portrait);

    // --- catalogue grid, quick buttons and cart panel --------------------------------

    // --- app bar, menus, customer, tables, order type and note ---------------------
    // (ProductScreenState_appbar.cpp, _customer.cpp, _tables.cpp, _ordertype.cpp)
    // A control of the app bar or a menu entry: its key (the object name's
    // end, TillBarKeys) and its label.
    struct BarControl {
        QString key;
        QString label;
        bool operator==(const BarControl &) const = default;
    };
    // What the page opens for the till; none: nothing opens, no route counts as there.
    std::shared_ptr<TillScreens> screens;
    bool sideMenuOpen = false;  // the retail side menu
    // The controls as the settings and the till stand now, left to right.
    std::vector<BarControl> appBarControls() const;
    std::vector<BarControl> portraitMenuEntries() const;
    std::vector<BarControl> sideMenuEntries() const;
    bool showsFloatingSwitch() const;
    QString comboSwitchLabel() const;  // "Product" in the combo view, else "Combo"
    // A tap and a long press on a control or an entry, by key.
    QCoro::Task<void> barTapped(QString key);
    QCoro::Task<void> barLongPressed(QString key);
    QCoro::Task<void> sideMenuTapped(QString key);
    QCoro::Task<void> menuSelect(QString key);
    QCoro::Task<void> clearCart();
    QCoro::Task<void> searchProd();
    QCoro::Task<void> reprintKOT();
    // The latest date of birth of a guest who is 18 today, "yyyy-MMM-dd".
    QString get18yearDate() const;
    static QString dateOfBirthLabel(const QDate &today);
    static QString scaleWeightText(double kilograms);  // 3 decimals and " Kg"
    QCoro::Task<void> tareScale();
    QCoro::Task<void> logOut();
    QCoro::Task<void> promoCheck();
    QCoro::Task<void> openReceipts();
    QCoro::Task<void> newOrder();
    void toggleComboView();  // the floating switch

    QCoro::Task<void> openCustomer();
    // False once a submitted line carries a wallet-point discount.
    bool checkWalletUsage() const;
    QCoro::Task<void> resetWalletUsage();
    // The customer bar's delete icon.
    QCoro::Task<void> removeCustomer();

    QCoro::Task<void> selectTable();
    QCoro::Task<void> mergeTable(qint64 targetTableId);
    QCoro::Task<void> moveOrders();
    QCoro::Task<void> reorder();

    QCoro::Task<void> changeOrderType();
    QCoro::Task<void> onSelectTicketNote();

    // --- payments (ProductScreenState_pay.cpp, _card.cpp) ------------------------------
    // Amounts in whole cents: the line total plus the stored ticket's
    // gratuity and surcharge less its discount (percentages of its subtotal),
    // less what is paid on it.
    double amountDue() const;
    // "Pay": stores the cart and opens the payment screen over the till.
    QCoro::Task<void> clickToPay();
    QCoro::Task<void> goToPayment(std::optional<QString> ticketId);
    // The fast-cash buttons: stores the cart and takes `value` (none: the
    // amount due) at once.
    QCoro::Task<void> makePayment(QString tender, std::optional<double> value = std::nullopt);
    // "Other": the cash pad from the line total; the amount typed pays.
    QCoro::Task<void> otherCash();
    // The till's own tender: cash, or the card terminal "PAYMENT_TYPE" names.
    QCoro::Task<void> paymentUpdate(QString tender, std::optional<double> amount = std::nullopt, bool recheck = false,
        std::optional<QString> ref = std::nullopt);
    // Rechecks the last card payment whose outcome never arrived.
    QCoro::Task<void> oldPaymentStatus(std::optional<QString> payingValue = std::nullopt,
        std::optional<QString> ref = std::nullopt);
    QCoro::Task<void> errorAlert();
    // Opens the payment screen for the ticket and completes when it has
    // closed; the page sets it.
    std::function<QCoro::Task<void>(QString ticketId)> openPaymentScreen;

    // --- voids and the submitted lines' actions (ProductScreenState_void.cpp, _submitted.cpp)
    using Line = CartController::Line;
    // The whole ticket, or the submitted lines selected; false: the PIN was refused.
    QCoro::Task<std::optional<bool>> voidCart();
    // A tap on a submitted line: one more of its units selected, or none past its count.
    void moreOptions(Line line);
    // A long press: the options for a live or a voided line, and the one chosen.
    QCoro::Task<void> moreOptionsLong(Line line);
    // 1 "Discount" or "Undo Void", 2 "Void Item", 3 "Change Price"; none: dismissed.
    QCoro::Task<std::optional<int>> selectMoreOptions(bool voided);
    QCoro::Task<bool> voidOrdered(Line line);
    QCoro::Task<void> voidOrder(Line line, QString reason);
    // The submitted lines not voided.
    int getVoidOrders() const;
    QCoro::Task<void> discountOrdered(Line line);
    // The discount dialog's answer; none for no line or no answer.
    QCoro::Task<std::optional<DiscountAnswer>> selectDiscount(Line line);
    QCoro::Task<void> discountOrder(Line line, std::optional<QString> reason, double percent);
    QCoro::Task<void> changePrice(Line line);

Q_SIGNALS:
    void navigate(Navigation where);
    // After a payment taken at the till (or its terminal's missing settings).
    void leave(PaymentNavigation where);

private:
    void redraw() { notifyChanged(); }
    void clearCustomerDisplay() const;
    QCoro::Task<void> showSubmittedTab();
    // What an action that leaves the till ("Sync", "Log Out") does once
    // "Confirm" of the unsent-lines question has stored them: it closes or
    // replaces the till its own way, in place of Send's close or fresh till.
    using LeaveStored = std::function<QCoro::Task<void>()>;
    // goBack for such an action.
    QCoro::Task<bool> goBackThen(LeaveStored leave);
    // The ticket actions' bodies, run while the caller holds the ticket action.
    QCoro::Task<void> sendHeld(LeaveStored leave = {});
    QCoro::Task<void> popHeld(LeaveStored leave = {});
    QCoro::Task<bool> goBackHeld(LeaveStored leave = {});
    // The asking action's leaving, else Send's own `where`.
    QCoro::Task<void> leaveAfterSend(const LeaveStored &leave, const Navigation &where);
    // createTick without a ticket, else updateTick; false when nothing was stored.
    QCoro::Task<bool> store(double total);
    // The payment, void and submitted-line bodies, run while the caller holds the ticket action.
    QCoro::Task<void> makePaymentHeld(QString tender, std::optional<double> value);
    QCoro::Task<void> tender(QString tender, std::optional<double> amount, bool recheck, std::optional<QString> ref);
    QCoro::Task<void> completePayment(QString tender, QString kind, double charge, qint64 balanceCents, bool card);
    QCoro::Task<std::optional<bool>> voidCartHeld();
    QCoro::Task<bool> voidSelected();
    PaymentNavigation afterFullPayment(const std::optional<TicketsObject> &now) const;
    void wireSubmittedLines();

    // App bar and ticket changes.
    bool routeShown(const QString &route) const;
    // "Sync": the sync dialog, then a fresh retail till.
    QCoro::Task<void> syncThenFreshTill();
    // "Log Out": the till closes and the sign-out lock screen opens.
    QCoro::Task<void> closeForSignOut();
    QCoro::Task<void> openRoute(QString route, QJsonObject arguments = {});
    QCoro::Task<void> mergeHeld(qint64 targetTableId);
    QCoro::Task<bool> storeUnsentLines();

    DatabaseController *m_db = nullptr;
    std::unique_ptr<StoreCatalogPort> m_port;
    std::unique_ptr<CartController> m_cart;
    std::unique_ptr<LineEditorController> m_lineEditor;
    quint64 m_loadGeneration = 0;
    std::weak_ptr<void> m_ticketAction;
};
