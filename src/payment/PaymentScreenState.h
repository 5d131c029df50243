#pragma once
// The payment screen without its widgets: the ticket being paid, its amount
// due, and every money-taking operation (tender, last-payment check, pay
// later). Where the screen would navigate, an operation answers the decision
// as data and the screen carries it out.
//
// One money-taking operation runs at a time: a second tap while the first
// waits for a provider or a dialog is refused (and logged), never charged.
#include "cart/OrderModel.h"
#include "sales/PaymentTypeObject.h"
#include "sales/CustomerObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentSplitModel.h"
#include "sales/TicketsObject.h"
#include "sales/WalletPoint.h"
#include "shell/ScreenController.h"

#include <nlohmann/json.hpp>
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

class PaymentScreenState : public ScreenController {
    Q_OBJECT
public:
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

    bool m_moneyBusy = false;
};

// Posts the journal entry; on success marks the ticket "PAID" from the
// customer's account, else asks with "Retry". Holds nothing of the screen.
QCoro::Task<void> makeJournalEntry(nlohmann::ordered_json entry, std::optional<QString> customerId, TicketsObject ticket);
