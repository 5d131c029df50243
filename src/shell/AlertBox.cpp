#include "shell/AlertBox.h"

#include "platform/Spawn.h"
#include "shell/DialogHost.h"

namespace {
DialogRequest request(DialogKind kind, QObject *context, DisplayText message)
{
    DialogRequest r;
    r.kind = kind;
    r.context = context;
    r.message = std::move(message);
    return r;
}

std::optional<bool> asBool(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    return std::nullopt;
}

std::optional<QString> asKeyword(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) return v.toString();
    return std::nullopt;
}
}  // namespace

QCoro::Task<void> AlertBox::showAlert(DisplayText message, DisplayText title, QColor textcolor)
{
    DialogRequest r = request(DialogKind::ShowAlert, nullptr, std::move(message));
    r.title = std::move(title);
    r.textColor = textcolor;
    co_await DialogHost::current().show(std::move(r));
}

void AlertBox::errorAlert(const QString &message)
{
    spawn(DialogHost::current().show(request(DialogKind::ErrorAlert, nullptr, DisplayText(message))),
        QStringLiteral("AlertBox.errorAlert"));
}

QCoro::Task<std::optional<bool>> AlertBox::notify(QObject *context, DisplayText message)
{
    co_return asBool(co_await DialogHost::current().show(request(DialogKind::Notify, context, std::move(message))));
}

QCoro::Task<std::optional<bool>> AlertBox::confirmAlert(QObject *context, DisplayText message)
{
    co_return asBool(co_await DialogHost::current().show(request(DialogKind::ConfirmAlert, context, std::move(message))));
}

QCoro::Task<std::optional<QString>> AlertBox::confirmAlertThree(QObject *context, DisplayText message)
{
    co_return asKeyword(
        co_await DialogHost::current().show(request(DialogKind::ConfirmAlertThree, context, std::move(message))));
}

QCoro::Task<void> AlertBox::loadingAlert(QObject *context)
{
    co_await DialogHost::current().show(request(DialogKind::LoadingAlert, context, DisplayText()));
}

QCoro::Task<std::optional<bool>> AlertBox::paymentAlert(DisplayText message, QObject *context, DisplayText title)
{
    DialogRequest r = request(DialogKind::PaymentAlert, context, std::move(message));
    r.title = std::move(title);
    co_return asBool(co_await DialogHost::current().show(std::move(r)));
}

QCoro::Task<void> AlertBox::paymentAlertWithoutConfirm(DisplayText message, DisplayText title, bool customerFacing)
{
    DialogRequest r = request(DialogKind::PaymentAlertWithoutConfirm, nullptr, std::move(message));
    r.title = std::move(title);
    r.customerFacing = customerFacing;
    co_await DialogHost::current().show(std::move(r));
}

QCoro::Task<std::optional<QString>> AlertBox::breakAlert(QObject *context, DisplayText message)
{
    co_return asKeyword(co_await DialogHost::current().show(request(DialogKind::BreakAlert, context, std::move(message))));
}

QCoro::Task<std::optional<QString>> AlertBox::breakOptions(QObject *context, DisplayText message)
{
    co_return asKeyword(co_await DialogHost::current().show(request(DialogKind::BreakOptions, context, std::move(message))));
}

QCoro::Task<std::optional<QString>> AlertBox::breakEndAlert(QObject *context, DisplayText message)
{
    co_return asKeyword(co_await DialogHost::current().show(request(DialogKind::BreakEndAlert, context, std::move(message))));
}

QCoro::Task<std::optional<bool>> AlertBox::queryLastPrintStatus(QObject *context)
{
    co_return asBool(co_await DialogHost::current().show(request(DialogKind::QueryLastPrintStatus, context, DisplayText())));
}
