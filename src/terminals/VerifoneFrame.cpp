#include "terminals/VerifoneFrame.h"

#include <QDebug>

namespace VerifoneFrame {

namespace {
constexpr char kStart0 = 0x56;
constexpr char kStart1 = 0x32;
constexpr qsizetype kHeader = 4;
constexpr qsizetype kMaxPayload = 0xFFFF;

quint8 lrcOf(const QByteArray &payload)
{
    quint8 lrc = 0;
    for (const char c : payload) lrc ^= quint8(c);
    return lrc;
}

bool isAscii(const QByteArray &payload)
{
    for (const char c : payload)
        if (quint8(c) > 0x7F) return false;
    return true;
}
}  // namespace

std::optional<QString> requestPayload(const QString &amount, const QString &reference, const QString &command,
    const QString &cashOut, const QString &on)
{
    const QString ref = reference.trimmed();
    const QString cents = amount.trimmed();
    const QString zero = QStringLiteral("0");
    QStringList fields;
    if (command == u"PR" || command == u"RF")
        fields = {command, ref, zero, cents};
    else if (command == u"PC")
        fields = {command, ref, zero, cents, cashOut.trimmed()};
    else if (command == u"CO")
        fields = {command, ref, zero, cashOut.trimmed()};
    else if (command == u"RS?" || command == u"LO?" || command == u"SC" || command == u"GR?")
        fields = {command, ref, zero};
    else if (command == u"CP")
        fields = {QStringLiteral("CP?"), on.trimmed()};
    else if (command == u"RP" || command == u"PT")
        fields = {command, QStringLiteral("OK")};
    else
        return std::nullopt;
    return fields.join(u',');
}

QByteArray frame(const QString &payload)
{
    const QByteArray body = payload.toLatin1();
    Q_ASSERT(body.size() <= kMaxPayload);
    QByteArray out;
    out.reserve(body.size() + kHeader + 1);
    out.append(kStart0).append(kStart1);
    out.append(char((body.size() >> 8) & 0xFF)).append(char(body.size() & 0xFF));
    out.append(body);
    out.append(char(lrcOf(body)));
    return out;
}

std::optional<QByteArray> makeTransactionRequest(const QString &amount, const QString &reference,
    const QString &command, const QString &cashOut, const QString &on)
{
    const std::optional<QString> payload = requestPayload(amount, reference, command.trimmed(), cashOut, on);
    if (!payload) return std::nullopt;
    return frame(*payload);
}

QString asciitohex(const QString &text) { return QString::fromLatin1(text.toUtf8().toHex()); }

QString hextoascii(const QString &hex)
{
    QString out;
    out.reserve(hex.size() / 2);
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) out.append(QChar(hex.mid(i, 2).toUShort(nullptr, 16)));
    return out;
}

QString convertedString(const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex()); }

QString findTwosComplement(const QString &hex) { return hex.size() >= 4 ? hex : hex.rightJustified(4, u'0'); }

Reply classify(const QString &payload)
{
    Reply r;
    r.fields = payload.split(u',');
    if (r.fields.contains(QStringLiteral("RP?"))) {
        r.kind = Reply::Kind::AskAck;
    } else if (r.fields.contains(QStringLiteral("PT?"))) {
        r.kind = Reply::Kind::Print;
        r.receiptText = r.fields.value(1);
    } else {
        return classifyByCode(payload);
    }
    return r;
}

Reply classifyByCode(const QString &payload)
{
    Reply r;
    r.fields = payload.split(u',');
    if (r.fields.size() < 4) return r;
    r.code = r.fields.at(3);
    r.kind = r.code == u"??" ? Reply::Kind::InProgress : Reply::Kind::Result;
    return r;
}

QStringList FrameReader::feed(const QByteArray &chunk)
{
    m_buffer.append(chunk);
    QStringList payloads;
    for (;;) {
        // Up to the next start; a lone 56 at the end may begin one.
        qsizetype start = m_buffer.indexOf(QByteArrayView("\x56\x32", 2));
        if (start < 0) start = m_buffer.endsWith(kStart0) ? m_buffer.size() - 1 : m_buffer.size();
        if (start > 0) {
            qInfo().noquote() << m_logName << "skipped" << start << "bytes before a frame";
            m_buffer.remove(0, start);
        }
        if (m_buffer.size() < kHeader) break;
        const qsizetype n = (qsizetype(quint8(m_buffer.at(2))) << 8) | quint8(m_buffer.at(3));
        if (m_buffer.size() < kHeader + n + 1) break;
        const QByteArray body = m_buffer.mid(kHeader, n);
        const quint8 lrc = quint8(m_buffer.at(kHeader + n));
        if (lrc != lrcOf(body) || !isAscii(body)) {
            qWarning().noquote() << m_logName << "dropped a frame of" << n << "bytes:"
                                 << (lrc != lrcOf(body) ? "wrong LRC" : "not ASCII");
            // The length may have been garbage too: look for the next start
            // inside what was taken for this frame.
            m_buffer.remove(0, 1);
            continue;
        }
        m_buffer.remove(0, kHeader + n + 1);
        payloads.append(QString::fromLatin1(body));
    }
    return payloads;
}

}  // namespace VerifoneFrame
