#include "customers/CouponDialogController.h"

CouponDialogController::CouponDialogController(std::vector<CouponData> coupons, QObject *parent)
    : ScreenController(parent), m_coupons(std::move(coupons))
{
}

void CouponDialogController::start() { setCode(QString()); }

void CouponDialogController::setCode(const QString &text)
{
    m_shown = matching(m_coupons, text);
    if (m_shown.size() == 1) m_chosen = m_shown.front();
    notifyChanged();
}

std::optional<CouponData> CouponDialogController::tap(int index)
{
    if (index < 0 || index >= int(m_shown.size())) return std::nullopt;
    m_chosen = m_shown[std::size_t(index)];
    return m_chosen;
}

std::vector<CouponData> CouponDialogController::matching(const std::vector<CouponData> &coupons, const QString &text)
{
    const QString typed = text.toLower().trimmed();
    std::vector<CouponData> out;
    for (const CouponData &c : coupons) {
        const bool shows = typed.isEmpty() ? c.isExposed == 1 : c.code.toLower() == typed;
        if (shows) out.push_back(c);
    }
    return out;
}
