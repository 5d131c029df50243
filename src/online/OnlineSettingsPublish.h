#pragma once
// How the online settings screens tell whether the back-end took a change,
// and what staff see when it did not.
#include "store/RecordJson.h"
#include "sync/ApiResult.h"

#include <QCoro/QCoroTask>

namespace OnlineSettingsPublish {
// An answer came and its status is a success.
bool taken(const ApiResult<Json> &answer);
// "Error" with "Please try again later"; completes when it is closed.
QCoro::Task<void> tryLater();
}  // namespace OnlineSettingsPublish
