#pragma once
// The kiosk's coupon choice (CouponAsk): "Apply Coupon", the code field
// "ENTER COUPON CODE" with "Apply", an area 350 high with one line per coupon
// shown (its name, its description, "    Redeem this Coupon"; the chosen one
// raised) or " Do you have a coupon code? ", and "Skip". A tap on a line
// closes it with that coupon; a tap beside it does nothing. It renders
// CouponDialogController and closes through its own answer only.
#include "customers/CouponDialogController.h"
#include "customers/CustomersAsks.h"
#include "shell/ui/DialogCard.h"

#include <memory>

class QLineEdit;
class QVBoxLayout;
struct RouteOptions;

class CouponDialog : public DialogCard {
    Q_OBJECT
public:
    explicit CouponDialog(std::vector<CouponData> coupons, QWidget *parent = nullptr);
    static CardDialog *build(const CouponAsk &ask, RouteOptions *options);
    CouponDialogController *controller() const { return m_controller.get(); }

    static constexpr int kAreaHeight = 350;

private:
    void render();
    void close(const std::optional<CouponData> &coupon);

    std::unique_ptr<CouponDialogController> m_controller;
    QLineEdit *m_code = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_lines = nullptr;
};
