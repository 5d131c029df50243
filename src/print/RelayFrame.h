#pragma once
// A relay slave's print (frame 2) as the master accepts it. Any peer on the
// event server can send one, so the master writes only to a printer of the
// venue's own network: a literal private or link-local IPv4 address, or
// exactly the address of one of this terminal's printer records (never a
// name to resolve), a port 1..65535, and at most 1 MiB of bytes 0..255.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

namespace print {

struct RelayPrint {
    QString host;
    quint16 port = 9100;
    QByteArray bytes;
};

// A dotted-quad IPv4 literal in 10/8, 172.16/12, 192.168/16 or 169.254/16.
bool isPrivateIpv4(const QString &text);

// The print the frame asks for, or none with `why` (never the bytes) set.
std::optional<RelayPrint> readRelayFrame(const nlohmann::ordered_json &data, const QStringList &printerAddresses,
    int maxBytes, QString *why);

}  // namespace print
