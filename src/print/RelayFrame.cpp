#include "print/RelayFrame.h"

#include <QStringList>

using json = nlohmann::ordered_json;

namespace print {

bool isPrivateIpv4(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4) return false;
    int octet[4];
    for (int i = 0; i < 4; ++i) {
        const QString &p = parts.at(i);
        if (p.isEmpty() || p.size() > 3) return false;
        for (const QChar c : p)
            if (c < u'0' || c > u'9') return false;
        octet[i] = p.toInt();
        if (octet[i] > 255) return false;
    }
    return octet[0] == 10 || (octet[0] == 172 && octet[1] >= 16 && octet[1] <= 31) || (octet[0] == 192 && octet[1] == 168) || (octet[0] == 169 && octet[1] == 254);
}

namespace {
std::optional<quint16> relayPort(const json &data, QString *why)
{
    const auto it = data.find("PRINTER_PORT");
    if (it == data.end() || it->is_null()) return 9100;
    qint64 port = 0;
    if (it->is_string()) {
        const QString text = QString::fromStdString(it->get<std::string>());
        if (text.isEmpty()) return 9100;
        bool whole = false;
        port = text.toLongLong(&whole);
        if (!whole) {
            *why = QStringLiteral("PRINTER_PORT is not a whole number");
            return std::nullopt;
        }
    } else if (it->is_number_integer()) {
        port = it->get<qint64>();
    } else {
        *why = QStringLiteral("PRINTER_PORT is not a text");
        return std::nullopt;
    }
    if (port < 1 || port > 65535) {
        *why = QStringLiteral("PRINTER_PORT %1 is out of range").arg(port);
        return std::nullopt;
    }
    return static_cast<quint16>(port);
}
}  // namespace

std::optional<RelayPrint> readRelayFrame(const json &data, const QStringList &printerAddresses, int maxBytes, QString *why)
{
    QString ignored;
    if (!why) why = &ignored;
    if (!data.is_object()) {
        *why = QStringLiteral("the frame is not an object");
        return std::nullopt;
    }
    const auto id = data.find("PRINTER_ID");
    if (id == data.end() || !id->is_string()) {
        *why = QStringLiteral("PRINTER_ID is not a text");
        return std::nullopt;
    }
    RelayPrint print;
    print.host = QString::fromStdString(id->get<std::string>());
    if (!isPrivateIpv4(print.host) && !printerAddresses.contains(print.host)) {
        *why = QStringLiteral("PRINTER_ID \"%1\" is neither a private address nor one of this terminal's printers").arg(print.host);
        return std::nullopt;
    }
    const std::optional<quint16> port = relayPort(data, why);
    if (!port) return std::nullopt;
    print.port = *port;
    const auto bytes = data.find("BYTES");
    if (bytes == data.end() || !bytes->is_array()) {
        *why = QStringLiteral("BYTES is not a list");
        return std::nullopt;
    }
    if (bytes->size() > static_cast<size_t>(maxBytes)) {
        *why = QStringLiteral("BYTES holds %1 values, more than %2").arg(bytes->size()).arg(maxBytes);
        return std::nullopt;
    }
    print.bytes.reserve(static_cast<qsizetype>(bytes->size()));
    for (const json &b : *bytes) {
        if (!b.is_number_integer() || b.get<qint64>() < 0 || b.get<qint64>() > 255) {
            *why = QStringLiteral("BYTES holds a value that is not a byte");
            return std::nullopt;
        }
        print.bytes.append(static_cast<char>(b.get<qint64>()));
    }
    return print;
}

}  // namespace print
