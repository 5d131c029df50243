#pragma once
// The payment dialogs as their openers ask for them (payment/PaymentAsks.h
// tells what each shows and answers); a screen's widget or none as `context`.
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
// The tender picker over `paymentTypes` (names, in order): the tender name
// chosen ("Cash" for "CASH"), none for "Cancel".
QCoro::Task<std::optional<QString>> tenderPicker(QStringList paymentTypes, QObject *context = nullptr);
// "Payment Records" listing `records` as given; completes when it is closed.
QCoro::Task<void> paymentRecords(QList<PaymentRecordObject> records, QObject *context = nullptr);
// The split key's count: the text as typed, none when dismissed.
QCoro::Task<std::optional<QString>> splitCount(QObject *context = nullptr);
// The split tender and split item count: the number from "OK", none otherwise.
QCoro::Task<std::optional<int>> numberSelection(QObject *context = nullptr);
}  // namespace PaymentDialogs
