#pragma once
// The payment flow screen (route "/PaymentFlowScreen", argument
// "customerId"): one payment without a ticket. The tender panel (the amount,
// "CASH", "EFTPOS", "OTHERS", quick cash, the customer and the drawer) or the
// keypad panel in its place. It closes with a PaymentResponse, or with no
// result by the back action. It renders PaymentFlowController and forwards
// every tap to it.
#include "payment/PaymentFlowController.h"
#include "shell/ui/Page.h"

#include <QJsonObject>
#include <memory>

class QLabel;
class QMenu;
class QStackedLayout;
class TouchButton;

class PaymentFlowScreen : public Page {
    Q_OBJECT
public:
    explicit PaymentFlowScreen(std::optional<QString> customerId, QWidget *parent = nullptr);
    static PaymentFlowScreen *fromArguments(const QJsonObject &arguments);
    ~PaymentFlowScreen() override;

    PaymentFlowController *controller() const { return m_controller.get(); }

protected:
    void back() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildTenderPanel();
    QWidget *buildKeypadPanel();
    void render();
    void run(QCoro::Task<PaymentFlowNext> task, const QString &what);
    void follow(const PaymentFlowNext &next);

    std::unique_ptr<PaymentFlowController> m_controller;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_tenderPanel = nullptr;
    QWidget *m_keypadPanel = nullptr;
    TouchButton *m_tendered = nullptr;
    TouchButton *m_customer = nullptr;
    TouchButton *m_others = nullptr;
    QMenu *m_othersMenu = nullptr;
    QLabel *m_keypadTender = nullptr;
    QLabel *m_keypadAmount = nullptr;
};
