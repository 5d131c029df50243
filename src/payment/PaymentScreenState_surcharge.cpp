// The surcharge and gratuity actions of the payment screen: each percent is
// held on the ticket and written with the discount in one store call.
#include "payment/PaymentScreenState.h"
#include "payment/PaymentScreenState_operation.h"

#include "payment/PaymentAsks.h"
#include "payment/PaymentTexts.h"
#include "shell/DialogHost.h"
#include "shell/PinGate.h"
#include "shell/TypedNumber.h"

namespace pt = paymenttexts;

QCoro::Task<void> PaymentScreenState::surchargeClicked()
{
    // A second tap while the first dialog is up would open another.
    const Operation op(this, "surchargeClicked");
    if (!op) co_return;
    const auto alive = this->alive();
    std::optional<QString> permission = pt::surcharge;
    const bool allowed = co_await PinGate::validate(std::move(permission));
    if (!alive || !allowed) co_return;
    const SurchargeAsk ask{.subtotal = subtotal, .surcharge = surcharge};
    const std::optional<double> answer = co_await DialogHost::current().ask(ask);
    if (!alive || !answer) co_return;
    surcharge = *answer;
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
    const GratuityAsk ask{.subtotal = subtotal, .gratuity = gratuity};
    const std::optional<GratuityAnswer> answer = co_await DialogHost::current().ask(ask);
    if (!alive || !answer) co_return;
    // The note comes back too; nothing on the ticket holds it.
    const std::optional<double> percent = TypedNumber::read(answer->gratuity);
    if (!percent) co_return;
    gratuity = *percent;
    co_await updateTicketParams();
    if (!alive) co_return;
    notifyChanged();
}
