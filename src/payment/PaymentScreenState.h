#pragma once
// The payment screen without its widgets: the ticket being paid, its amount
// due, and every money-taking operation (tender, last-payment check, pay
// later). Where the screen would navigate, an operation answers the decision
// as data and the screen carries it out.
//
// One money-taking operation runs at a time: a second tap while the first
// waits for a provider or a dialog is refused (and logged), never charged.
#include "sales/CustomerObject.h"
#include "sales/OrderModel.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentSplitModel.h"
#include "sales/PaymentTypeObject.h"
#include "sales/TicketsObject.h"
#include "sales/Voucher.h"
#include "sales/WalletPoint.h"
#include "shell/ScreenController.h"

#include <nlohmann/json.hpp>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class DatabaseController;

// Where the screen goes next.
struct PaymentNavigation {
    enum class Kind {
        Stay,
        Close,            // back to the screen beneath (a nested screen, or no ticket)
        RetailTill,       // every screen replaced by the till for order type "retail"
        Table,            // every screen replaced by route "/table"
        TableThenTill,    // "/table", then the till for a new order of `orderType`
        PaymentSettings,  // the payment terminal settings page
    } kind = Kind::Stay;
    QString orderType;
    bool deliveryOrTakeout = false;

    PaymentNavigation() = default;
    explicit PaymentNavigation(Kind k, QString type = {}, bool flag = false)
        : kind(k), orderType(std::move(type)), deliveryOrTakeout(flag)
    {
    }
};

// One control of the app bar (or of the portrait menu), as getActions lists it.
struct AppBarAction {
    enum class Op {
        CheckLastPayment,  // oldPaymentStatus
        Customer,          // selectCustomer
        Surcharge,
        Gratuity,
        Discount,
        PayLater,  // "Account", "Pay later"
        SplitBill,
        Cart,  // portrait: the ticket pane replaces the tender pane
        Menu,  // portrait: the overflow menu, its entries in `menu`
    };
    Op op = Op::CheckLastPayment;
    QString label;
    bool enabled = true;  // a greyed menu entry when false
    int badge = 0;        // "Cart": the ticket's line count
    std::vector<AppBarAction> menu;

    AppBarAction() = default;
    AppBarAction(Op o, QString text, bool on = true) : op(o), label(std::move(text)), enabled(on) {}
};

// One button of the tender pane's action row, in row order.
struct TenderAction {
    enum class Op {
        SplitTender,
        SplitBill,
        SplitItem,
        Drawer,
        Voucher,
        PrintBill,
        CashOut,
        WalletPoints,
        MembershipDiscounts,
    };
    Op op = Op::Drawer;
    QString label;
};

class PaymentScreenState : public ScreenController {
    Q_OBJECT
public:
    // How the ticket pane orders the lines.
    enum class sort {
        ASCEDING,  // sorted before every drawing
        NORMAL,    // left in their last order
    };

    PaymentScreenState(std::optional<QString> ticketId, bool nested, QObject *parent = nullptr);

    // --- state ---
    std::optional<QString> ticketId;
    bool nested = false;
    std::optional<TicketsObject> ticket;
    std::vector<OrderModel> lines;
    std::vector<OrderModel> linesToMove;
    std::vector<PaymentTypeObject> paymentTypes;
    std::optional<CustomerObject> customer;
    QString tenderName;
    double subtotal = 0;
    QString amountEntry = QStringLiteral("0");
    QString selectedAmount = QStringLiteral("0");
    double paid = 0;
    std::optional<double> cashOut;
    std::optional<double> lastCashOut;
    QString rememberedSplitAmount = QStringLiteral("0");
    double surcharge = 0;
    double discount = 0;
    double gratuity = 0;
    QString discountReason;
    bool busy = true;
    qint64 terminalId = 0;
    // Each picked line with the quantity picked.
    std::vector<std::pair<OrderModel, double>> selection;
    std::vector<PaymentSplitModel> paymentSplits;
    std::vector<PaymentRecordObject> paymentRecords;
    std::optional<WalletPoint> walletPointRule;

    // --- keypad, selection and panes ---
    bool typing = false;      // off: the next key replaces the amount entry
    bool keypadOpen = false;  // the keypad card stands in for the tender pane
    bool selectionPanelExpanded = true;
    sort lineOrder = sort::ASCEDING;
    bool ticketPaneShown = false;  // portrait
    bool tenderPaneShown = true;   // portrait

    // --- figures ---
    double getTotal() const;
    double getVoidTotal() const;
    static double getTotalAmount(const std::vector<OrderModel> &lines);
    static double getTotalAmountSplittable(const std::vector<std::pair<OrderModel, double>> &selection);
    double total() const;      // the subtotal with surcharge, gratuity and discount
    double amountDue() const;  // total less paid
    bool checkWalletUsage() const;
    bool moneyBusy() const { return m_moneyBusy; }

    // --- operations ---
    QCoro::Task<PaymentNavigation> loadData();
    QCoro::Task<void> updateTicketParams();
    QCoro::Task<PaymentNavigation> paymentUpdate(QString tender, bool recheck = false);
    QCoro::Task<PaymentNavigation> oldPaymentStatus();
    QCoro::Task<PaymentNavigation> payLaterClicked();
    QCoro::Task<bool> payLaterDialog();
    QCoro::Task<void> selectCustomer();
    QCoro::Task<void> printTo();
    void printToKitchen();
    QCoro::Task<void> openDrawer();

    // --- the keypad (every key only changes state, "Ok" pays) ---
    void incrementPay(const QString &key);
    void clear();
    void clearOneStep();
    // The amount due with 2 decimals into the entry, unless lines are
    // selected or split parts exist.
    void exact();
    void openKeypad(const QString &tender);
    void closeKeypad();
    void quickKey(const QString &amount);  // "50", "20", "10", "5"
    QCoro::Task<PaymentNavigation> ok();

    // --- selection ---
    void selectOrder(const OrderModel &line);
    double getCount(const OrderModel &line) const;
    bool isSelected(const OrderModel &line) const;
    void toggleSelectionPanel();
    // The selection without charges, as the panel's "Split " bar shows it.
    double selectionValue() const { return getTotalAmountSplittable(selection); }

    // --- ticket pane ---
    // The lines in drawing order: sorted in place first while `ASCEDING`.
    const std::vector<OrderModel> &paneLines();
    void setLineOrder(sort order);
    // Tax contained in the total: total x 3 / 23.
    double taxOfTotal() const;

    // --- tender pane ---
    QCoro::Task<void> cashTapped();
    void eftposTapped() { openKeypad(QStringLiteral("EFTPOS")); }
    void otherTapped(const QString &name) { openKeypad(name); }
    // Quick cash: a cash tender of the fixed amount, the tender name kept.
    QCoro::Task<PaymentNavigation> quickCash(QString amount);
    void selectSplitPart(int index);
    QCoro::Task<void> drawerTapped();
    QCoro::Task<void> cashOutTapped();
    QString cashOutLabel() const;
    bool walletPointsShown() const;
    bool membershipShown() const;
    std::vector<TenderAction> tenderActions() const;

    // --- app bar and back ---
    std::vector<AppBarAction> getActions(bool portrait) const;
    // Whether this terminal has the operation behind an action yet; the
    // screen leaves out those it has not.
    static bool hasOperation(AppBarAction::Op op);
    static bool hasOperation(TenderAction::Op op);
    void showTicketPane();
    // True: handled on the screen (the portrait ticket pane closed). False:
    // the customer display was cleared and the screen is to be left.
    bool back();

    // --- surcharge and gratuity (PaymentScreenState_surcharge.cpp) ---
    // Behind the PIN gate, the dialog over the subtotal and the current
    // percent; the percent it answers is the ticket's from then on, stored at
    // once. Closed without an answer, nothing changes.
    QCoro::Task<void> surchargeClicked();
    QCoro::Task<void> gratuityClicked();

    // --- split, and the taps that ask a dialog first ---
    // The keypad's split key: the remembered share of the amount due, or the
    // count asked (SplitDialog) to make one; a long press forgets it.
    QCoro::Task<void> splitKey();
    void splitKeyLongPress();
    // The tender picker, then the keypad for the tender chosen.
    QCoro::Task<void> tenderedAmountTapped();
    // "Payment Records" with the ticket's records as loaded.
    QCoro::Task<void> totalsTapped();
    // "Split Tender": the amount due in N parts of whole cents, stored and relayed.
    QCoro::Task<void> splitTender();
    // "Split Bill": the selection moves to a new ticket, paid on a nested
    // screen (openNestedScreen); then this screen reloads.
    QCoro::Task<void> splitBillClicked();
    // The new ticket for `linesToMove`, which move to it; its ticketId, none
    // without a ticket on screen.
    QCoro::Task<std::optional<QString>> splitBill();
    // "Split Item": the one selected line in N equal lines of this ticket.
    QCoro::Task<void> splitOrder();
    // Opens the payment screen of a ticket nested over this one and completes
    // when it is closed; the screen sets it.
    std::function<QCoro::Task<void>(QString ticketId)> openNestedScreen;

    // --- discounts, price changes, voids, membership, wallet points, vouchers ---
    // Each runs under the one-operation guard and reloads from the store as
    // it says. Percents entered go through Money::clampPercent, but a ticket
    // percent above 100 is refused ("Discount can't be greater than order value").
    // The ticket discount, or the selected lines' or a preset's lines';
    // false when the PIN gate refused.
    QCoro::Task<bool> discountClicked();
    // A line's long press: its menu, then the chosen action and a reload
    // (none when the menu is dismissed).
    QCoro::Task<void> moreOptionsLong(OrderModel line);
    // 1 "Discount", 2 "Void Item", 3 "Change Price"; none when dismissed.
    QCoro::Task<std::optional<int>> selectMoreOptions();
    QCoro::Task<void> discountOrdered(OrderModel line);
    QCoro::Task<void> discountOrder(OrderModel line, std::optional<QString> reason, double percent);
    // False when the PIN gate refused.
    QCoro::Task<bool> voidOrdered(OrderModel line);
    QCoro::Task<void> voidOrder(OrderModel line, QString reason);
    QCoro::Task<void> changePrice(OrderModel line);
    // The customer's membership percent on the qualifying lines, each
    // capped at the rule's money amount.
    QCoro::Task<void> membershipDiscounts();
    // Claims the customer's points at the back office and turns them into
    // one percent on every line counted as eligible.
    QCoro::Task<void> redeemWalletPoints();
    // Unit price x count of the lines points may pay for: not voided, no
    // discount, not in a combo, product flag not 0 (absent counts).
    static double getCartTotalWithoutDiscounted(const std::vector<OrderModel> &lines);
    static bool walletEligible(const OrderModel &line);
    // Pays with a gift voucher: its full payment leaves the screen.
    QCoro::Task<PaymentNavigation> getVoucherCode();

    // The journal model's entry for this ticket (keys in their order).
    nlohmann::ordered_json journalEntry() const;
    static QString mapOrders(const std::vector<OrderModel> &lines, DatabaseController &store);

private:
    QCoro::Task<PaymentNavigation> tender(QString tender, bool recheck);
    QCoro::Task<PaymentNavigation> payLater();
    QCoro::Task<PaymentNavigation> afterFullPayment();
    QCoro::Task<void> completePayLater();
    PaymentNavigation leaveAfterPayLater() const;
    bool startMoneyOperation(const char *what);
    bool splitPartsWaitForChoice() const;
    QCoro::Task<void> sorryChooseSplitPart();

    bool m_moneyBusy = false;

    // Discounts and loyalty: the guard held for one operation, and its steps.
    class Operation;
    QCoro::Task<void> lineAction(int choice, OrderModel line);
    QCoro::Task<void> claimWithVoucher(Voucher voucher, QString code, double due, PaymentNavigation *next);
};

// Posts the journal entry; on success marks the ticket "PAID" from the
// customer's account, else asks with "Retry". Holds nothing of the screen.
QCoro::Task<void> makeJournalEntry(nlohmann::ordered_json entry, std::optional<QString> customerId, TicketsObject ticket);
