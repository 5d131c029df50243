#include "terminals/WindcaveMessages.h"

#include "shell/Config.h"
#include "shell/Pref.h"
#include "store/ShortestDecimal.h"
#include "sync/NetworkUtil.h"
#include "terminals/ParkerXml.h"

#include <QDebug>
#include <QXmlStreamWriter>
#include <functional>

namespace {
const QString kSoap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
// Declared as the service expects; no element uses it.
const QString kPos = QStringLiteral("http://pos.kovra.invalid/");

using Children = std::function<void(QXmlStreamWriter &)>;

QByteArray envelope(const WindcaveTerminal &t, const Children &children)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeNamespace(kSoap, QStringLiteral("soapenv"));
    w.writeNamespace(kPos, QStringLiteral("pos"));
    w.writeStartElement(kSoap, QStringLiteral("Envelope"));
    w.writeEmptyElement(kSoap, QStringLiteral("Header"));
    w.writeStartElement(kSoap, QStringLiteral("Body"));
    w.writeStartElement(QStringLiteral("Scr"));
    w.writeAttribute(QStringLiteral("action"), QStringLiteral("doScrHIT"));
    w.writeAttribute(QStringLiteral("user"), t.user);
    w.writeAttribute(QStringLiteral("key"), t.key);
    children(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    // The service wants a declaration without an encoding, which the writer never writes.
    return QByteArrayLiteral("<?xml version=\"1.0\"?>") + out;
}

void ident(QXmlStreamWriter &w, const WindcaveTerminal &t, const QString &reference)
{
    w.writeTextElement(QStringLiteral("Station"), t.station);
    w.writeTextElement(QStringLiteral("TxnRef"), reference);
    w.writeTextElement(QStringLiteral("DeviceId"), t.deviceId);
}

void posIdentity(QXmlStreamWriter &w)
{
    w.writeTextElement(QStringLiteral("PosName"), QStringLiteral("MyPosName"));
    w.writeTextElement(QStringLiteral("PosVersion"), QStringLiteral("MyPosVersion"));
    w.writeTextElement(QStringLiteral("VendorId"), QStringLiteral("MyVendorId"));
}
}  // namespace

WindcaveTerminal WindcaveTerminal::fromSettings(const QString &missing)
{
    return {Pref::getPref(QStringLiteral("USER"), missing), Pref::getPref(QStringLiteral("KEY"), missing),
        Pref::getPref(QStringLiteral("STATION"), missing), Pref::getPref(QStringLiteral("DEVICE_ID"), missing)};
}

namespace WindcaveMessages {

QByteArray purchase(const WindcaveTerminal &t, double amount, std::optional<double> cashOut, const QString &reference,
    const QString &ticketId)
{
    return envelope(t, [&](QXmlStreamWriter &w) {
        w.writeTextElement(QStringLiteral("Amount"), utils::shortestDecimal(amount));
        if (cashOut) w.writeTextElement(QStringLiteral("AmountCash"), utils::shortestDecimal(*cashOut));
        w.writeTextElement(QStringLiteral("Cur"), QStringLiteral("NZD"));
        w.writeTextElement(QStringLiteral("TxnType"), QStringLiteral("Purchase"));
        ident(w, t, reference);
        posIdentity(w);
        w.writeTextElement(QStringLiteral("MRef"), cashOut ? QStringLiteral("MyReference") : ticketId);
    });
}

QByteArray status(const WindcaveTerminal &t, const QString &reference)
{
    return envelope(t, [&](QXmlStreamWriter &w) {
        ident(w, t, reference);
        w.writeTextElement(QStringLiteral("TxnType"), QStringLiteral("Status"));
    });
}

QByteArray button(const WindcaveTerminal &t, const QString &reference, const QString &name, const QString &label)
{
    return envelope(t, [&](QXmlStreamWriter &w) {
        ident(w, t, reference);
        w.writeTextElement(QStringLiteral("UiType"), QStringLiteral("Bn"));
        w.writeTextElement(QStringLiteral("Name"), name);
        w.writeTextElement(QStringLiteral("Val"), label);
        w.writeTextElement(QStringLiteral("TxnType"), QStringLiteral("UI"));
    });
}

QByteArray refund(const WindcaveTerminal &t, double amount, const QString &reference)
{
    return envelope(t, [&](QXmlStreamWriter &w) {
        w.writeTextElement(QStringLiteral("Amount"), utils::shortestDecimal(amount));
        w.writeTextElement(QStringLiteral("Cur"), QStringLiteral("NZD"));
        w.writeTextElement(QStringLiteral("TxnType"), QStringLiteral("Refund"));
        ident(w, t, reference);
        posIdentity(w);
        w.writeTextElement(QStringLiteral("MRef"), QStringLiteral("MyReference"));
    });
}

QCoro::Task<WindcaveAnswer> post(QByteArray body, NetworkUtil::Sending sending)
{
    WindcaveAnswer out;
    const QString host = Config::hostSetting(hostKey);
    const QString credential = Pref::getPref(authorizationKey, QString());
    const QString missing = host.isEmpty() ? hostKey : credential.isEmpty() ? authorizationKey
                                                                            : QString();
    if (!missing.isEmpty()) {
        qWarning().noquote() << "Windcave: setting" << missing << "is not set: no request sent";
        out.error = QStringLiteral("Windcave is not set up on this terminal (%1)").arg(missing);
        co_return out;
    }
    out.sent = true;
    NetworkUtil::Headers headers{{QByteArray("content-type"), contentType},
        {QByteArray("authorization"), credential.toUtf8()}, {QByteArray("SOAPAction"), soapAction}};
    const ApiResult<DriverReply> reply = co_await NetworkUtil::postRaw(host + path, std::move(headers), std::move(body), std::nullopt, sending);
    if (!reply.ok()) {
        out.error = reply.error().message;
        co_return out;
    }
    out.answered = true;
    out.status = reply->status;
    out.body = reply->body.toUtf8();
    co_return out;
}

std::optional<Json> convert(const QByteArray &body)
{
    std::optional<nlohmann::ordered_json> value = ParkerXml::parse(body, QStringLiteral("Scr"));
    if (!value) return std::nullopt;
    return Json(std::move(*value));
}

std::optional<QString> field(const Json &reply, const QString &path) { return ParkerXml::text(reply, path); }

}  // namespace WindcaveMessages
