#pragma once
// The token renewal and the push-token release, SyncController's tokens().
// Every operation gives an ApiResult (the answer, or why there is none) and
// never throws.
#include "store/RecordJson.h"
#include "sync/ApiResult.h"
#include "sync/BackendAnswers.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

class TokenCalls : public QObject {
public:
    explicit TokenCalls(QObject *parent = nullptr) : QObject(parent) {}

    // Asks for a fresh token for USER_ID, stores its "data" text as TOKEN, and
    // gives the first answer; an answer without a text "data" leaves TOKEN as
    // it was and gives a BadAnswer error. The token check is sent in any case.
    QCoro::Task<ApiResult<Json>> reInintToken();
    // Tells the back-end to forget this terminal's push token.
    QCoro::Task<ApiResult<Json>> tokenUpdate();
};
