#include "payment/PaymentDialogs.h"

#include "shell/DialogHost.h"

namespace PaymentDialogs {
namespace {
std::optional<QString> textAnswer(const QVariant &answer)
{
    if (answer.typeId() != QMetaType::QString) return std::nullopt;
    return answer.toString();
}
}  // namespace

QCoro::Task<std::optional<QString>> fastCash(QString initialAmount, QObject *context)
{
    DialogRequest request;
    request.kind = DialogKind::FastCash;
    request.arguments.insert(QStringLiteral("initialAmount"), initialAmount);
    request.context = context;
    const QVariant answer = co_await DialogHost::current().show(std::move(request));
    co_return textAnswer(answer);
}
}  // namespace PaymentDialogs
