#pragma once
// The waiting page of a web checkout: a title bar with the way back and,
// centred, "Check browser for payment completion". It closes itself with
// true (paid) or false when its controller ends.
#include "shell/ui/Page.h"
#include "terminals/RazorpayCheckout.h"

class PaymentWebViewController;

class PaymentWebView : public Page {
    Q_OBJECT
public:
    PaymentWebView(QString address, QString orderId, QWidget *parent = nullptr);
    PaymentWebViewController *controller() const { return m_controller; }

protected:
    void back() override;
    void showEvent(QShowEvent *event) override;

private:
    PaymentWebViewController *m_controller = nullptr;
    bool m_started = false;
};

// Opens the page on the window's navigator for logic.
class PaymentWebViewPages : public PaymentWebViewOpener {
public:
    QCoro::Task<std::optional<bool>> open(QString address, QString orderId) override;
};
