#pragma once
// The payment dialogs as their openers ask for them, each a DialogHost
// request (shell/DialogHost.h tells the arguments and answers); a screen's
// widget or none as `context`.
#include "sales/PaymentRecordObject.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace PaymentDialogs {
// The fast-cash pad opened with `initialAmount`: the text "Ok" gave, none otherwise.
QCoro::Task<std::optional<QString>> fastCash(QString initialAmount, QObject *context = nullptr);
}  // namespace PaymentDialogs
