#include "online/OnlineOrderAsks.h"

#include "online/OnlineOrderTexts.h"
#include "shell/DialogHost.h"

#include <QRegularExpression>

std::optional<AcceptResult> online::readAcceptTime(const QString &field, qint64 openedMs)
{
    if (field.isEmpty()) return std::nullopt;
    QString rest = field;
    rest.remove(OnlineOrderTexts::minutes);
    rest = rest.trimmed();
    // Bounded, so that no typed number can overflow the time.
    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,6}$"));
    if (!whole.match(rest).hasMatch()) return AcceptResult{};
    return AcceptResult{openedMs + rest.toLongLong() * 60 * 1000};
}

QCoro::Task<std::optional<AcceptResult>> online::askAcceptTime(QPointer<QObject> context)
{
    const AcceptTimeAsk ask;
    co_return co_await DialogHost::current().ask(ask, DialogPlace(context));
}

QCoro::Task<std::optional<QString>> online::askRejectReason(QPointer<QObject> context)
{
    const RejectReasonAsk ask;
    co_return co_await DialogHost::current().ask(ask, DialogPlace(context));
}
