#include "customer_display/DisplayRules.h"

#include <QRandomGenerator>

namespace customer_display {

SettledCode settleCode(const std::optional<QString> &hostCode, const QString &stored, const std::function<quint32()> &draw)
{
    if (hostCode && !hostCode->isEmpty()) return {*hostCode, true};
    if (!stored.isEmpty()) return {stored, false};
    return {QString::number(draw() % kCodeRange), true};
}

quint32 drawCode() { return QRandomGenerator::system()->bounded(kCodeRange); }

std::optional<QUrl> relayAddress(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    const bool full = trimmed.startsWith(QLatin1String("ws://"), Qt::CaseInsensitive)
        || trimmed.startsWith(QLatin1String("wss://"), Qt::CaseInsensitive);
    const QUrl url(full ? trimmed : QStringLiteral("ws://%1:%2").arg(trimmed).arg(kRelayPort), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    return url;
}

}  // namespace customer_display
