#include "settings/DigitalScale.h"

#include "platform/SerialPort.h"
#include "shell/Pref.h"

#include <QCoro/QCoroTimer>
#include <QPointer>
#include <QLoggingCategory>
#include <QTimer>
#include <QtDebug>
#include <algorithm>
#include <limits>
#include <memory>

Q_LOGGING_CATEGORY(lcDigitalScale, "kovra.settings.scale")

namespace {
constexpr int kCasReplyLength = 7;
constexpr int kA1FrameSize = 19;
constexpr char kA1FrameMarker = 0x5A;
}  // namespace

DigitalScale::DigitalScale(QObject *parent) : QObject(parent) {}

DigitalScale::~DigitalScale() = default;

DigitalScale::Model DigitalScale::modelFor(const QString &model)
{
    const QString name = model.toLower();
    if (name == QLatin1String("toledo prix 3")) return {QByteArray("\x05\x0D", 2), 8, 1};
    if (name == QLatin1String("urano pop light")) return {QByteArray("\x05\x0A\x0D", 3), 8, 2};
    if (name == QLatin1String("cas")) return {QByteArrayLiteral("W"), 7, 1};
    return {QByteArray("\x05\x0A\x0D", 3), 8, 1};
}

double DigitalScale::Reply::casWeight(const QByteArray &text)
{
    const QString reply = QString::fromUtf8(text);
    // "?": no stable weight. "-": below zero (an emptied platform after a
    // tare); its digits alone would read as a weight the till charges.
    if (reply.contains(QLatin1Char('?')) || reply.contains(QLatin1Char('-'))) return 0.0;
    QString digits;
    for (QChar c : reply)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
    return digits.isEmpty() ? 0.0 : digits.toDouble();
}

std::optional<double> DigitalScale::Reply::a1Weight(const QByteArray &received)
{
    if (received.size() < kA1FrameSize) return std::nullopt;
    const QByteArray frame = received.right(kA1FrameSize);
    if (frame[1] != kA1FrameMarker) return std::nullopt;
    const auto byte = [&](int i) { return double(quint8(frame[i])); };
    return byte(12) + byte(13) * 256 + byte(14) * 65536;
}

std::optional<double> DigitalScale::Reply::take(const QByteArray &chunk, bool cas, bool a1)
{
    // A frame may come in several chunks: what counts is everything this reading received.
    m_received += chunk;
    if (cas && m_received.size() == kCasReplyLength) return casWeight(m_received);
    if (a1) return a1Weight(m_received);
    return std::nullopt;
}

QCoro::Task<double> DigitalScale::getWeight(Settings settings)
{
    QPointer<DigitalScale> self(this);
    AsyncLock::Guard guard = co_await m_lock.lock();
    if (!self) co_return failedReading;

    auto port = std::make_unique<SerialPort>(settings.port);
    const Model model = modelFor(settings.model);
    // The port and its line first: a port that cannot take them gets no request.
    SerialPort::Line line;
    line.baudRate = int(std::clamp<qint64>(settings.rate, 0, std::numeric_limits<int>::max()));
    line.dataBits = model.dataBits;
    line.stopBits = model.stopBits;
    const bool ready = port->open() && port->configure(line);
    if (!ready) {
        qCInfo(lcDigitalScale).noquote() << "DigitalScale: port" << settings.port << "could not be opened or set";
        co_await port->close();
        co_return failedReading;
    }
    if (!port->write(model.request)) qCInfo(lcDigitalScale).noquote() << "DigitalScale: the request did not reach" << settings.port;
    if (!settings.typed.isEmpty() && !port->write(settings.typed)) qCInfo(lcDigitalScale).noquote() << "DigitalScale: the typed text did not reach" << settings.port;
    port->startReader();

    double result = 0.0;
    bool ended = false;
    // Ends at the time-out, or at once when a reply completes the reading.
    QTimer limit;
    limit.setSingleShot(true);
    Reply reply;
    const QMetaObject::Connection listening = QObject::connect(port.get(), &SerialPort::chunkRead, &limit, [&](const QByteArray &chunk) {
        if (ended) return;
        qCDebug(lcDigitalScale) << "took" << chunk.size() << "bytes";
        // The settings are read at every chunk, as the settings say.
        if (const std::optional<double> weight = reply.take(chunk, Pref::getPrefBool(casScale, false), Pref::getPrefBool(a1SerialScale, false))) {
            ended = true;
            result = *weight;
            limit.start(0);
        }
    });
    limit.start(int(std::clamp<qint64>(settings.timeoutMs, 0, std::numeric_limits<int>::max())));
    co_await limit;
    ended = true;
    QObject::disconnect(listening);
    co_await port->close();
    co_return result;
}
