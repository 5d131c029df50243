#include "cart/OrderEntryDialogs.h"

#include "shell/DialogHost.h"

#include <QDebug>

namespace {
QCoro::Task<std::optional<QString>> askText(DialogKind kind, QPointer<QObject> context)
{
    DialogRequest request;
    request.kind = kind;
    request.context = context;
    const QVariant answer = co_await DialogHost::current().show(std::move(request));
    if (answer.typeId() != QMetaType::QString) co_return std::nullopt;
    co_return answer.toString();
}
}  // namespace

namespace OrderEntryDialogs {

QCoro::Task<std::optional<QString>> changePrice(QPointer<QObject> context)
{
    return askText(DialogKind::ChangePrice, context);
}

QCoro::Task<std::optional<QString>> changeQuantity(QPointer<QObject> context)
{
    return askText(DialogKind::ChangeQuantity, context);
}

QCoro::Task<std::optional<QString>> voidReason(QPointer<QObject> context)
{
    return askText(DialogKind::VoidReason, context);
}

QCoro::Task<std::optional<DiscountAnswer>> discount(double base, double percent, bool dismissible,
    QPointer<QObject> context)
{
    DialogRequest request;
    request.kind = DialogKind::Discount;
    request.context = context;
    request.arguments = {{QStringLiteral("base"), base}, {QStringLiteral("percent"), percent},
        {QStringLiteral("dismissible"), dismissible}};
    const QVariant answer = co_await DialogHost::current().show(std::move(request));
    if (answer.typeId() != QMetaType::QVariantMap) co_return std::nullopt;
    const QVariantMap map = answer.toMap();
    DiscountAnswer result;
    result.discount = map.value(QStringLiteral("discount")).toString();
    result.discountReason = map.value(QStringLiteral("discountReason")).toString();
    const QByteArray meta = map.value(QStringLiteral("meta_data")).toString().toUtf8();
    if (!meta.isEmpty()) {
        nlohmann::ordered_json decoded = nlohmann::ordered_json::parse(meta.begin(), meta.end(), nullptr, false);
        if (!decoded.is_object()) {
            qWarning() << "DiscountDialog: meta data that is not a JSON object:" << meta;
            co_return std::nullopt;
        }
        result.metaData = std::move(decoded);
    }
    co_return result;
}

}  // namespace OrderEntryDialogs
