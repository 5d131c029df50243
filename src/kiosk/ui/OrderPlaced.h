#pragma once
// The thank-you screen after a kiosk order was stored (OrderPlacedAsk): the
// venue's three lines, the order number and, with a preparation buffer, when
// it will be ready. No controls: 10 s after it opens the kiosk goes back to
// "/LandingScreen"; when the screen has gone earlier that firing does nothing.
#include "kiosk/KioskCheckout.h"
#include "shell/ui/Page.h"

class QScrollArea;
class QVariantAnimation;

class OrderPlaced : public Page {
    Q_OBJECT
public:
    explicit OrderPlaced(const OrderPlacedAsk &ask, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void place();
    void returnToLanding();

    QScrollArea *m_scroll = nullptr;
    QWidget *m_holder = nullptr;
    QWidget *m_body = nullptr;
    QVariantAnimation *m_enter = nullptr;
    qreal m_entered = 0;  // 0: 30 % of its height below and clear; 1: in place
};
