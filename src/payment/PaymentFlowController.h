#pragma once
// The payment flow screen without its widgets: one payment that belongs to
// no ticket (a voucher sale, a credit top-up). The cashier keys an amount and
// picks a tender; the tender runs as on the payment screen, but nothing is
// stored here: the opener records what the PaymentResponse says was paid.
// Where the screen would close or open another screen, an operation answers
// that as data and the screen carries it out.
#include "shell/PaymentResponse.h"
#include "sales/CustomerObject.h"
#include "sales/PaymentTypeObject.h"
#include "shell/ScreenController.h"

#include <QStringList>
#include <optional>
#include <vector>

struct PaymentFlowNext {
    std::optional<PaymentResponse> result;  // close the screen with it
    bool paymentSettings = false;           // then open the payment terminal settings
    bool drawerSettings = false;            // open the drawer settings over the screen
};

class PaymentFlowController : public ScreenController {
    Q_OBJECT
public:
    explicit PaymentFlowController(std::optional<QString> customerId, QObject *parent = nullptr);

    // --- state ---
    std::optional<QString> customerId;  // as opened
    std::vector<PaymentTypeObject> paymentTypes;
    std::optional<CustomerObject> customer;
    QString tenderName;
    QString amountText = QStringLiteral("0");
    bool loading = true;
    bool keypadVisible = false;
    bool typed = false;

    // The customer and the tenders; the panels show from then on.
    QCoro::Task<void> loadData();
    QStringList paymentTypeNames() const;

    // --- tender panel ---
    // The amount's tap: the tender picker; a tender chosen opens the keypad.
    QCoro::Task<void> amountTapped();
    // "CASH", "EFTPOS", an "OTHERS" entry: the keypad for that tender.
    void chooseTender(const QString &tender);
    // A quick cash button: the amount, paid in "Cash" at once.
    QCoro::Task<PaymentFlowNext> quickCash(QString amount);
    QCoro::Task<void> selectCustomer();
    // "Drawer": behind the PIN gate for "Open Drawer".
    QCoro::Task<PaymentFlowNext> drawerTapped();
    QCoro::Task<PaymentFlowNext> openDrawer();
    // The customer button's label.
    QString customerLabel() const;

    // --- keypad panel ---
    void incrementPay(const QString &key);
    void clear();
    void clearOneStep();
    void quickKey(const QString &amount);  // "50", "20", "10", "5": shown, not paid
    void closeKeypad();
    QCoro::Task<PaymentFlowNext> ok();

    // Takes the payment in `tender` with the amount keyed.
    QCoro::Task<PaymentFlowNext> paymentUpdate(QString tender);
    // The back action: the customer display's cart emptied; the screen closes with no result.
    void back();

private:
    QCoro::Task<PaymentFlowNext> take(QString tender);
    QCoro::Task<PaymentFlowNext> card(QString integration, QString tender, double amount, QString reference);
    PaymentFlowNext closeWith(const QString &tender, double amount, bool status);
    bool m_paying = false;
};
