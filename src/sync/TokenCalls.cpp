// Token renewal and the release of the push token.
#include "sync/TokenCalls.h"

#include "shell/Constants.h"
#include "shell/Pref.h"
#include "shell/TerminalHelpers.h"
#include "sync/BackendUrls.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcToken, "kovra.sync.token")

namespace {
// The answer's "data" when it is a text.
const Json *tokenText(const Json &answer)
{
    if (!answer.is_object()) return nullptr;
    const auto it = answer.find("data");
    return it != answer.end() && it->is_string() ? &*it : nullptr;
}
}  // namespace

QCoro::Task<ApiResult<Json>> TokenCalls::reInintToken()
{
    const QString userId = Pref::getPref(QStringLiteral("USER_ID"), QStringLiteral("0"));
    // (Built before the co_await: g++ 12 cannot keep an initializer list across one.)
    const QString url = NetworkUtil::apiUrl(Constants::REINITIATE_TOKEN(), {{QStringLiteral("user_id"), userId}});
    ApiResult<Json> answer = co_await NetworkUtil::get(url);
    // Still with the old token; its answer is not read.
    (void)co_await NetworkUtil::get(Constants::VERIFYTOKEN());
    if (!answer.ok()) co_return answer;
    const Json *data = tokenText(answer.value());
    if (!data) {
        qCWarning(lcToken) << "token renewal: the answer holds no token text; the old token stays";
        co_return ApiError{ApiError::Kind::BadAnswer, answer.status(), QStringLiteral("the token answer has no text \"data\"")};
    }
    co_await Pref::setPref(QStringLiteral("TOKEN"), QString::fromStdString(data->get<std::string>()));
    co_return answer;
}

QCoro::Task<ApiResult<Json>> TokenCalls::tokenUpdate()
{
    const QString base = Config::endPoint();
    return NetworkUtil::post(base.isEmpty() ? QString() : base + QLatin1String(EndpointPath::TOKEN_UPDATE),
        Json{{"terminal_id", utils::getCurrentTerminal()}, {"fcm_token", ""}});
}
