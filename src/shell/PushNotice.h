#pragma once
// The push service's entry point for messages that arrive while the terminal
// is in the background: a new online order announced like a phone call.
// Nothing at start-up registers it; the push platform calls it.
#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>
#include <optional>

namespace PushNotice {
// A push message's data map: "encrypted" holds the order as the JSON text of
// an object (plain JSON despite its name).
using PushData = QMap<QString, QString>;

inline const QString callerName = QStringLiteral("Kovra Online Order");
inline const QString appName = QStringLiteral("Kovra");
inline const QString handle = QStringLiteral("0123456789");
inline const QString accept = QStringLiteral("Accept");
inline const QString decline = QStringLiteral("Decline");
inline const QString missedSubtitle = QStringLiteral("Missed Order");
inline const QString openOrder = QStringLiteral("Open Order");
inline const QString ringtone = QStringLiteral("system_ringtone_default");
constexpr int ringingMs = 30000;
// The notice's picture: a deployment setting (one of Config::deploymentSettingKeys()); empty: none.
inline const QString avatarSetting = QStringLiteral("CALL_NOTICE_AVATAR");

// Both give the reason when no notice was shown, nothing when it was.
QCoro::Task<std::optional<QString>> firebaseMessagingBackgroundHandler(PushData data);
QCoro::Task<std::optional<QString>> showCallkitIncoming(QString id, PushData data);
}  // namespace PushNotice
