#pragma once
// The coupon dialog's state, without widgets: which of the offered coupons
// show for the typed code, and the one chosen. Openly listed coupons show
// while the field is empty; a typed code (cut of blanks, case ignored) shows
// every coupon whose code is exactly that, listed or not. Once chosen, by a
// tap or by being the only one shown, a coupon stays chosen.
#include "sales/CouponData.h"
#include "shell/ScreenController.h"

#include <optional>
#include <vector>

class CouponDialogController : public ScreenController {
    Q_OBJECT
public:
    explicit CouponDialogController(std::vector<CouponData> coupons, QObject *parent = nullptr);

    // After the first frame: the openly listed coupons.
    void start();
    // Every change of the code field; a lone coupon shown becomes the choice.
    void setCode(const QString &text);
    // A tap on the line at `index` chooses its coupon.
    std::optional<CouponData> tap(int index);
    // "Apply": the coupon chosen, or none.
    std::optional<CouponData> apply() const { return m_chosen; }

    const std::vector<CouponData> &shown() const { return m_shown; }
    const std::optional<CouponData> &chosen() const { return m_chosen; }

    // The coupons that show for a typed text, in the given order.
    static std::vector<CouponData> matching(const std::vector<CouponData> &coupons, const QString &text);

private:
    std::vector<CouponData> m_coupons;
    std::vector<CouponData> m_shown;
    std::optional<CouponData> m_chosen;
};
