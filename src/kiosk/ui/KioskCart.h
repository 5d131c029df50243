#pragma once
// The kiosk cart screen (KioskCartAsk), a page inside the inactivity
// wrapper: "My Order" with "Coupon Code ? " while coupons are offered, the
// customer bar, "Reset Applied Offers", the rows (a CartTile per product
// line, a ComboTile per combo) or "Cart is Empty", and the bottom bar with
// the surcharge, subtotal, total, "Back" and "Proceed to Pay". It shows
// KioskCartController and edits the menu's lines in place.
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskCartController.h"
#include "kiosk/ui/KioskPage.h"

class BackNav;
class CartGlyph;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TouchButton;

class KioskCart : public KioskPage {
    Q_OBJECT
public:
    explicit KioskCart(const KioskCartAsk &ask, QWidget *parent = nullptr);

    KioskCartController *controller() const { return m_controller; }
    BackNav *backNav() const { return m_backNav; }

private:
    QCoro::Task<void> opening();
    void render();
    void renderRows();

    KioskCartController *m_controller = nullptr;
    BackNav *m_backNav = nullptr;
    TouchButton *m_couponCode = nullptr;
    QWidget *m_customerBar = nullptr;
    QLabel *m_customerName = nullptr;
    QLabel *m_points = nullptr;
    QScrollArea *m_pane = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QLabel *m_empty = nullptr;
    QLabel *m_surcharge = nullptr;
    QLabel *m_subtotal = nullptr;
    QString m_subtotalStyle;
    QLabel *m_total = nullptr;
    CartGlyph *m_glyph = nullptr;
    TouchButton *m_pay = nullptr;
    QString m_rowsDrawn;
};
