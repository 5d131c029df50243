#include "customers/CustomerFormPicker.h"

#include "customers/CustomerTexts.h"
#include "platform/Get.h"
#include "state/KovraController.h"

#include <QJsonObject>

namespace {
QCoro::Task<std::optional<QVariant>> openPickerForm(QJsonObject arguments)
{
    auto *nav = Get::find<RootNavigation>();
    if (!nav) co_return std::nullopt;
    co_return co_await nav->push(CustomerRoutes::form, std::move(arguments));
}

bool isCustomerResult(const std::optional<QVariant> &result)
{
    return result && result->metaType() == QMetaType::fromType<CustomerObject>();
}
}  // namespace

QCoro::Task<std::optional<CustomerObject>> CustomerFormPicker::pickCustomer(QString orderType)
{
    const QJsonObject arguments{{QStringLiteral("picker"), true}, {QStringLiteral("orderType"), orderType}};
    const std::optional<QVariant> result = co_await openPickerForm(arguments);
    if (!isCustomerResult(result)) co_return std::nullopt;
    co_return result->value<CustomerObject>();
}

CustomerPicker::Choice CustomerFormPicker::choiceOf(const std::optional<QVariant> &result)
{
    if (isCustomerResult(result)) return Choice{.kind = Choice::Kind::Chosen, .customer = result->value<CustomerObject>()};
    if (result && result->metaType() == QMetaType::fromType<int>() && result->toInt() == -1)
        return Choice{.kind = Choice::Kind::Removed, .customer = std::nullopt};
    return Choice{};
}

QCoro::Task<CustomerPicker::Choice> CustomerFormPicker::pickForPayment(std::optional<QString> currentCustomerId)
{
    QJsonObject arguments{{QStringLiteral("picker"), true}};
    if (currentCustomerId) arguments.insert(QStringLiteral("customerId"), *currentCustomerId);
    co_return choiceOf(co_await openPickerForm(arguments));
}
