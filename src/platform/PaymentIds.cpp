#include "platform/PaymentIds.h"

#include "platform/Clock.h"
#include "platform/IdSource.h"

#include <QRandomGenerator>
#include <QUuid>
#include <atomic>

namespace {
// 100 ns steps from the start of the Gregorian calendar to the Unix epoch.
constexpr quint64 kGregorianOffset = 0x01B21DD213814000ULL;

struct TimeUuidNode {
    quint16 clockSequence;
    quint8 node[6];
    TimeUuidNode()
    {
        QRandomGenerator *random = QRandomGenerator::system();
        clockSequence = quint16(random->bounded(0x4000u));
        for (quint8 &b : node) b = quint8(random->bounded(256u));
        node[0] |= 0x01;
    }
};

std::atomic<quint64> g_lastTick{0};
}  // namespace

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

QString newTimeUuid()
{
    static const TimeUuidNode self;
    const quint64 now = quint64(Clock::nowUs()) * 10 + kGregorianOffset;
    quint64 prev = g_lastTick.load();
    quint64 tick;
    do {
        tick = now > prev ? now : prev + 1;
    } while (!g_lastTick.compare_exchange_weak(prev, tick));

    const quint32 timeLow = quint32(tick & 0xFFFFFFFFu);
    const quint16 timeMid = quint16((tick >> 32) & 0xFFFFu);
    const quint16 timeHiAndVersion = quint16(((tick >> 48) & 0x0FFFu) | 0x1000u);
    const quint8 clockSeqHi = quint8(((self.clockSequence >> 8) & 0x3Fu) | 0x80u);
    const quint8 clockSeqLow = quint8(self.clockSequence & 0xFFu);
    const QUuid uuid(timeLow, timeMid, timeHiAndVersion, clockSeqHi, clockSeqLow, self.node[0], self.node[1],
        self.node[2], self.node[3], self.node[4], self.node[5]);
    return uuid.toString(QUuid::WithoutBraces);
}

}  // namespace UiUtil
