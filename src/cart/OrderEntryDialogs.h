#pragma once
// The keypad, discount and void-reason dialogs of order entry as their
// callers ask for them: each is a typed request (cart/CartAsks.h, where the
// answers are told). The dialogs hand back what was typed; the callers parse
// it (TypedNumber) and decide what a text that is not a number means.
#include "cart/CartAsks.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <optional>

namespace OrderEntryTexts {
inline const QString enterAmount = QStringLiteral("Enter amount");
inline const QString enterQuantity = QStringLiteral("Enter Quanity");
inline const QString ok = QStringLiteral("Ok");
inline const QString back = QStringLiteral("<");
inline const QString discountTitle = QStringLiteral("Discount");
inline const QString discountHint = QStringLiteral("Discount:");
inline const QString amountHint = QStringLiteral("Amount:");
inline const QString percentSign = QStringLiteral("%");
inline const QString cancelDiscount = QStringLiteral("Cancel Discount");
inline const QString selectVoidReason = QStringLiteral("Select Void Reason");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString confirm = QStringLiteral("Confirm");
}  // namespace OrderEntryTexts

namespace OrderEntrySettings {
inline const QString preventManualDiscount = QStringLiteral("PREVENT_MANUAL_DISCOUNT");
}

namespace OrderEntryDialogs {
// The typed text (maybe empty); none from the close icon.
QCoro::Task<std::optional<QString>> changePrice(QPointer<QObject> context = {});
QCoro::Task<std::optional<QString>> changeQuantity(QPointer<QObject> context = {});
// On `base` at `percent` (0: none). None: closed.
QCoro::Task<std::optional<DiscountAnswer>> discount(double base, double percent, bool dismissible = false,
    QPointer<QObject> context = {});
// The text at "Confirm" (maybe empty); none from "Cancel" or a tap outside.
QCoro::Task<std::optional<QString>> voidReason(QPointer<QObject> context = {});
}  // namespace OrderEntryDialogs
