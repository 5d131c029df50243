#pragma once
// The Windcave cloud terminal's requests and their one way out. Each request
// is a SOAP envelope around one `Scr` element whose children come in the
// service's order; every value goes through the XML writer, so a ticket id or
// a button label cannot change the document. Requests go only to the host
// setting `HOST_WINDCAVE` (https, or http on this machine for tests) with the
// credential `WINDCAVE_AUTHORIZATION`, which has no default: without either
// nothing is sent.
#include "store/RecordJson.h"
#include "sync/NetworkUtil.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The terminal's identity, read at every request with the caller's default.
struct WindcaveTerminal {
    QString user;
    QString key;
    QString station;
    QString deviceId;
    static WindcaveTerminal fromSettings(const QString &missing);
};

// What one POST came back with: nothing (not sent, no answer) or a body.
struct WindcaveAnswer {
    bool sent = false;      // false: not configured, nothing left the terminal
    bool answered = false;  // an HTTP answer of any status came
    int status = 0;
    QByteArray body;
    QString error;  // why there is no answer, in words for the operator
};

namespace WindcaveMessages {
inline const QString hostKey = QStringLiteral("HOST_WINDCAVE");
inline const QString authorizationKey = QStringLiteral("WINDCAVE_AUTHORIZATION");
inline const QString path = QStringLiteral("/pxmi3/pos.aspx");
inline const QByteArray contentType = "text/xmlc";
inline const QByteArray soapAction = "https://pos.kovra.invalid/IwsConsultaSQL/RealizarConsultaSQL";

QByteArray purchase(const WindcaveTerminal &t, double amount, std::optional<double> cashOut, const QString &reference,
    const QString &ticketId);
QByteArray status(const WindcaveTerminal &t, const QString &reference);
QByteArray button(const WindcaveTerminal &t, const QString &reference, const QString &name, const QString &label);
QByteArray refund(const WindcaveTerminal &t, double amount, const QString &reference);

// POSTs the body with the service's headers. Not configured: a developer log
// line naming the missing setting, and nothing sent. A Purchase or a Refund
// goes `Once`: sent again it would charge or refund twice; its lost answer is
// for the Status request to learn.
QCoro::Task<WindcaveAnswer> post(QByteArray body, NetworkUtil::Sending sending = NetworkUtil::Sending::Pooled);

// Parker reading of a reply, descending to `Scr`; none when it is not XML.
std::optional<Json> convert(const QByteArray &body);
// The text of a field of a converted reply ("Scr.Result.AP"), or none.
std::optional<QString> field(const Json &reply, const QString &path);
}  // namespace WindcaveMessages
