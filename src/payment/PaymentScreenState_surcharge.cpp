// The surcharge and gratuity actions of the payment screen: each percent is
// held on the ticket and written with the discount in one store call.
#include "payment/PaymentScreenState.h"
#include "payment/PaymentScreenState_operation.h"

#include "payment/PaymentTexts.h"
#include "shell/DialogHost.h"
#include "shell/PinGate.h"
#include "shell/TypedNumber.h"

namespace pt = paymenttexts;

namespace {
DialogRequest percentDialog(DialogKind kind, const QString &key, double subtotal, double percent)
{
    DialogRequest request;
    request.kind = kind;
    request.arguments.insert(QStringLiteral("subtotal"), subtotal);
    request.arguments.insert(key, percent);
    return request;
}
}  // namespace

QCoro::Task<void> PaymentScreenState::surchargeClicked()
{
    // A second tap while the first dialog is up would open another.
    const Operation op(this, "surchargeClicked");
    if (!op) co_return;
    const auto alive = this->alive();
    std::optional<QString> permission = pt::surcharge;
    const bool allowed = co_await PinGate::validate(std::move(permission));
    if (!alive || !allowed) co_return;
    DialogRequest request = percentDialog(DialogKind::Surcharge, QStringLiteral("surcharge"), subtotal, surcharge);
    const QVariant answer = co_await DialogHost::current().show(std::move(request));
    if (!alive || answer.typeId() != QMetaType::Double) co_return;
    surcharge = answer.toDouble();
    co_await updateTicketParams();
    if (!alive) co_return;
    notifyChanged();
}

QCoro::Task<void> PaymentScreenState::gratuityClicked()
{
    // A second tap while the first dialog is up would open another.
    const Operation op(this, "gratuityClicked");
    if (!op) co_return;
    const auto alive = this->alive();
    std::optional<QString> permission = pt::gratuity;
    const bool allowed = co_await PinGate::validate(std::move(permission));
    if (!alive || !allowed) co_return;
    DialogRequest request = percentDialog(DialogKind::Gratuity, QStringLiteral("gratuity"), subtotal, gratuity);
    const QVariant answer = co_await DialogHost::current().show(std::move(request));
    if (!alive || answer.typeId() != QMetaType::QVariantMap) co_return;
    // The note comes back too; nothing on the ticket holds it.
    const std::optional<double> percent = TypedNumber::read(answer.toMap().value(QStringLiteral("gratuity")).toString());
    if (!percent) co_return;
    gratuity = *percent;
    co_await updateTicketParams();
    if (!alive) co_return;
    notifyChanged();
}
