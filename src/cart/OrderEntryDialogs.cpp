#include "cart/OrderEntryDialogs.h"

#include "shell/DialogHost.h"

namespace OrderEntryDialogs {

QCoro::Task<std::optional<QString>> changePrice(QPointer<QObject> context)
{
    const ChangePriceAsk ask;
    co_return co_await DialogHost::current().ask(ask, DialogPlace(context));
}

QCoro::Task<std::optional<QString>> changeQuantity(QPointer<QObject> context)
{
    const ChangeQuantityAsk ask;
    co_return co_await DialogHost::current().ask(ask, DialogPlace(context));
}

QCoro::Task<std::optional<QString>> voidReason(QPointer<QObject> context)
{
    const VoidReasonAsk ask;
    co_return co_await DialogHost::current().ask(ask, DialogPlace(context));
}

QCoro::Task<std::optional<DiscountAnswer>> discount(double base, double percent, bool dismissible,
    QPointer<QObject> context)
{
    const DiscountAsk ask{.base = base, .percent = percent, .dismissible = dismissible};
    co_return co_await DialogHost::current().ask(ask, DialogPlace(context));
}

}  // namespace OrderEntryDialogs
