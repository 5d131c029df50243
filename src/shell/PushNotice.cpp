#include "shell/PushNotice.h"

#include "platform/CallNotices.h"
#include "shell/Pref.h"

#include <QDebug>
#include <QJsonDocument>
#include <QUuid>

namespace PushNotice {

QCoro::Task<std::optional<QString>> firebaseMessagingBackgroundHandler(PushData data)
{
    co_await PushPlatform::current().initialise();
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    co_return co_await showCallkitIncoming(id, std::move(data));
}

QCoro::Task<std::optional<QString>> showCallkitIncoming(QString id, PushData data)
{
    // The payload is an order: it never reaches the log.
    const auto encrypted = data.constFind(QStringLiteral("encrypted"));
    if (encrypted == data.constEnd()) {
        qWarning() << "Online-order push message without \"encrypted\": no notice";
        co_return QStringLiteral("the message has no \"encrypted\" value");
    }
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(encrypted->toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning() << "Online-order push message whose \"encrypted\" value is not a JSON object: no notice";
        co_return QStringLiteral("the \"encrypted\" value is not a JSON object");
    }
    CallNotice notice;
    notice.id = id;
    notice.callerName = callerName;
    notice.appName = appName;
    notice.avatar = Pref::getPref(avatarSetting, QString());
    notice.handle = handle;
    notice.type = 0;
    notice.ringingMs = ringingMs;
    notice.acceptText = accept;
    notice.declineText = decline;
    notice.missedNotification = true;
    notice.missedSubtitle = missedSubtitle;
    notice.callbackText = openOrder;
    notice.extra = doc.object();
    notice.headers = doc.object();
    notice.ringtone = ringtone;
    co_await CallNoticeService::current().show(std::move(notice));
    co_return std::nullopt;
}

}  // namespace PushNotice
