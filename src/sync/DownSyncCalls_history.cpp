// One page of the paged history download.
#include "sync/DownSyncCalls.h"

#include "platform/DateValue.h"
#include "sync/BackendUrls.h"
#include "sync/NetworkUtil.h"

namespace {
// "1989-12-31 18:30:00.000Z": the moment in UTC, microseconds only when there are any.
QString historyDate(const QDateTime &date)
{
    QString text = DateValue::fromQDateTime(date).toUtc().toIso();
    if (const qsizetype t = text.indexOf(QLatin1Char('T')); t > 0) text[t] = QLatin1Char(' ');
    return text;
}
}  // namespace

QCoro::Task<ApiResult<PaginatedClass>> DownSyncCalls::paginatedCall(QString address, QDateTime date)
{
    Json body = Json::object();
    body["date"] = historyDate(date).toStdString();
    const ApiResult<Json> answer = co_await NetworkUtil::post(address, std::move(body));
    // post hands back error bodies too; a page comes only with a success.
    if (answer.ok() && (answer.status() < 200 || answer.status() > 299)) {
        ApiError refused{ApiError::Kind::HttpStatus, answer.status(), QStringLiteral("the page was answered with HTTP %1").arg(answer.status())};
        co_return refused;
    }
    co_return BackendUrls::readAnswer<PaginatedClass>(answer, &PaginatedClass::fromJson);
}
