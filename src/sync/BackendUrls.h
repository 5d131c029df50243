#pragma once
// Back-end addresses with their query: the base, the endpoint path as it
// stands, then every value percent-encoded. An unconfigured base gives "",
// which the HTTP client refuses as not configured.
#include "shell/Config.h"
#include "shell/Constants.h"
#include "store/RecordJson.h"
#include "sync/ApiResult.h"
#include "sync/NetworkUtil.h"

namespace BackendUrls {
using Query = QList<QPair<QString, QString>>;

// A path or key of the calls, written as a Latin-1 literal.
inline QString S(const char *text) { return QString::fromLatin1(text); }

inline QString api(const QString &path, const Query &query = {})
{
    const QString base = Constants::END_POINT_V2();
    return base.isEmpty() ? QString() : NetworkUtil::apiUrl(base + path, query);
}

inline QString node(const QString &path, const Query &query = {})
{
    const QString base = Config::kovraNode();
    return base.isEmpty() ? QString() : NetworkUtil::apiUrl(base + path, query);
}

// An answer read with a reading class; a conversion failure becomes BadAnswer.
template <class T, class Read>
ApiResult<T> readAnswer(const ApiResult<Json> &answer, Read read)
{
    if (!answer.ok()) return answer.error();
    try {
        return ApiResult<T>(read(answer.value()), answer.status());
    } catch (const JsonConversionError &e) {
        return ApiError{ApiError::Kind::BadAnswer, answer.status(), QStringLiteral("unexpected answer: %1").arg(QString::fromUtf8(e.what()))};
    }
}
}  // namespace BackendUrls
