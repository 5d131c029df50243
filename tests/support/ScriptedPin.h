#pragma once
// The staff lock screen a test answers: every opening gets `answer`, and the
// permission each opening asked for is kept.
#include "shell/LockScreenSeam.h"

#include <QStringList>

struct ScriptedPin : LockScreenOpener {
    bool answer = true;
    QStringList asked;  // the permission of each opening
    QCoro::Task<QVariant> open(LockScreenRequest request) override
    {
        asked << request.permission.value_or(QString());
        co_return QVariant(answer);
    }
};
