#include "platform/HostRule.h"

#include <QDebug>
#include <QHostAddress>
#include <QMutex>
#include <QSet>
#include <QUrl>

namespace HostRule {

bool acceptedHost(const QString &value)
{
    const QUrl url(value, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    if (scheme != QLatin1String("http")) return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString usableHost(const QString &key, const QString &value)
{
    QString host = value.trimmed();
    while (host.endsWith('/')) host.chop(1);
    if (host.isEmpty() || acceptedHost(host)) return host;
    static QMutex mutex;
    static QSet<QString> logged;
    const QMutexLocker lock(&mutex);
    if (!logged.contains(key + QLatin1Char('\n') + host)) {
        logged.insert(key + QLatin1Char('\n') + host);
        qWarning().noquote() << "setting" << key << "is not an https address (http only for this machine): not configured";
    }
    return {};
}

}  // namespace HostRule
