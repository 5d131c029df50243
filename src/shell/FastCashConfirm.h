#pragma once
// The question before a fast payment: with "ALERT_ON_FASTCASH" on, `text`
// (size 25) with "Confirm" (true) and "Cancel"; otherwise true at once.
#include <QCoro/QCoroTask>
#include <QString>

class QObject;

namespace utils {
QCoro::Task<bool> confirmationAlertOnFastcash(QString text, QObject *context = nullptr);
}  // namespace utils
