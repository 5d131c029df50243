#pragma once
// The Verifone-type terminal's "V2" frame: 56 32, the payload length (two
// bytes, most significant first), the ASCII payload (fields joined by
// commas) and the LRC, the exclusive-or of the payload bytes.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace VerifoneFrame {

// The payload of a request by its command: "PR", "PC", "CO", "RS?", "LO?",
// "SC", "CP" (with `on` "ON" or "OFF"), "RP", "PT", "RF", "GR?". None for a
// command outside the table. Amounts and cash-out are cents in plain digits.
std::optional<QString> requestPayload(const QString &amount, const QString &reference, const QString &command,
    const QString &cashOut = {}, const QString &on = {});

// One whole frame around `payload` (ASCII; at most 65535 bytes).
QByteArray frame(const QString &payload);

// The request frame of `command` (see requestPayload); none for a command
// outside the table. Every text is trimmed.
std::optional<QByteArray> makeTransactionRequest(const QString &amount, const QString &reference,
    const QString &command, const QString &cashOut = {}, const QString &on = {});

// The UTF-8 bytes of `text` as lowercase hexadecimal, two digits per byte.
QString asciitohex(const QString &text);
// Each pair of hexadecimal digits as the character of that code.
QString hextoascii(const QString &hex);
// `bytes` as lowercase hexadecimal, two digits per byte.
QString convertedString(const QByteArray &bytes);
// The length field: `hex` left-filled with "0" to four digits (a longer text
// unchanged).
QString findTwosComplement(const QString &hex);

// What a terminal's reply asks of the till, tested in this order.
struct Reply {
    enum class Kind {
        Ignored,     // fewer than four fields and neither "RP?" nor "PT?"
        AskAck,      // some field is "RP?"
        Print,       // some field is "PT?": field 2 is the receipt text
        InProgress,  // field 4 is "??"
        Result,      // field 4 is a result code
    };
    Kind kind = Kind::Ignored;
    QStringList fields;
    QString code;         // Result: field 4
    QString receiptText;  // Print: field 2
};
Reply classify(const QString &payload);
// The status recheck reads field 4 alone.
Reply classifyByCode(const QString &payload);

// Takes frames out of the bytes of one connection as they come: a frame may
// arrive over several chunks and one chunk may carry several. Bytes before a
// frame's start are skipped; a frame with a wrong LRC or a payload that is not
// ASCII is dropped. Each skip and drop is logged by its size, never its bytes
// (a receipt may carry card data).
class FrameReader {
public:
    explicit FrameReader(QString logName) : m_logName(std::move(logName)) {}
    // The payloads completed by `chunk`, in order.
    QStringList feed(const QByteArray &chunk);
    // Bytes of an unfinished frame waiting for the rest.
    qsizetype pending() const { return m_buffer.size(); }

private:
    QString m_logName;
    QByteArray m_buffer;
};

}  // namespace VerifoneFrame
