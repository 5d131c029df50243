#include "platform/PaymentIds.h"

#include "platform/IdSource.h"

#include <QRandomGenerator>

namespace UiUtil {

QString formatTransactionId(qint64 ms, quint32 randomTail) { return QString::number(ms) + QString::number(randomTail); }

QString getUniqueTransactionId()
{
    return formatTransactionId(IdSource::nextMs(), QRandomGenerator::global()->bounded(999u));
}

QString getRandomString()
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr quint32 kSize = sizeof(kAlphabet) - 1;
    QString out;
    out.reserve(12);
    for (int i = 0; i < 12; ++i) out.append(QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(kSize)]));
    return out;
}

}  // namespace UiUtil
