#include "support/FakeWindcave.h"

#include "shell/Pref.h"

#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpSocket>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <stdexcept>

namespace {
QByteArray fixture(const QString &name)
{
    QFile file(qEnvironmentVariable("KOVRA_SOURCE_DIR") + QStringLiteral("/tests/support/fixtures/windcave/") + name);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("FakeWindcave: no fixture " + name.toStdString());
    return file.readAll();
}

void readScr(const QByteArray &body, FakeWindcave::Received &into)
{
    QXmlStreamReader reader(body);
    int depth = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (depth >= 0) ++depth;
            if (reader.name() == u"Scr" && depth < 0) {
                depth = 0;
                for (const QXmlStreamAttribute &a : reader.attributes()) into.attributes.insert(a.name().toString(), a.value().toString());
            } else if (depth == 1) {
                const QString name = reader.name().toString();
                into.children.append({name, reader.readElementText()});
                --depth;
            }
        } else if (reader.isEndElement() && depth >= 0) {
            --depth;
        }
    }
}
}  // namespace

QString FakeWindcave::Received::value(const QString &child) const
{
    for (const auto &[name, text] : children)
        if (name == child) return text;
    return {};
}

QByteArray FakeWindcave::Received::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

FakeWindcave::FakeWindcave(Tls tls, QObject *parent) : QAbstractHttpServer(parent), m_tls(tls == Tls::SelfSigned)
{
    if (m_tls) {
        sslSetup(QSslCertificate(fixture(QStringLiteral("selfsigned.crt")), QSsl::Pem),
            QSslKey(fixture(QStringLiteral("selfsigned.key")), QSsl::Rsa, QSsl::Pem));
    }
    m_port = listen(QHostAddress::LocalHost, 0);
    if (m_port == 0) throw std::runtime_error("FakeWindcave: cannot listen on 127.0.0.1");
}

QString FakeWindcave::baseUrl() const
{
    // The certificate names "localhost": only its issuer is what fails.
    return m_tls ? QStringLiteral("https://localhost:%1").arg(m_port) : QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QCoro::Task<void> FakeWindcave::configure() const
{
    co_await Pref::setPref(QStringLiteral("HOST_WINDCAVE"), baseUrl());
    co_await Pref::setPref(QStringLiteral("WINDCAVE_AUTHORIZATION"), credential);
    co_await Pref::setPref(QStringLiteral("USER"), QStringLiteral("kovra-user"));
    co_await Pref::setPref(QStringLiteral("KEY"), QStringLiteral("windcave-key-9f2"));
    co_await Pref::setPref(QStringLiteral("STATION"), QStringLiteral("2140"));
    co_await Pref::setPref(QStringLiteral("DEVICE_ID"), QStringLiteral("dev-7"));
}

QByteArray FakeWindcave::scr(const Fields &fields)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    const QString soap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
    w.writeNamespace(soap, QStringLiteral("soap"));
    w.writeStartElement(soap, QStringLiteral("Envelope"));
    w.writeStartElement(soap, QStringLiteral("Body"));
    w.writeStartElement(QStringLiteral("Scr"));
    w.writeAttribute(QStringLiteral("action"), QStringLiteral("doScrHIT"));
    Fields result;
    for (const auto &[name, value] : fields) {
        if (name.startsWith(QLatin1String("Result."))) result.append({name.mid(7), value});
        else w.writeTextElement(name, value);
    }
    if (!result.isEmpty()) {
        w.writeStartElement(QStringLiteral("Result"));
        for (const auto &[name, value] : result) w.writeTextElement(name, value);
        w.writeEndElement();
    }
    w.writeEndDocument();
    return out;
}

QByteArray FakeWindcave::unfinished(const QString &dl1, const QString &dl2, const QString &b1, const QString &b2)
{
    Fields f{{"Complete", "0"}, {"TxnStatusId", "3"}, {"StatusId", "2"}, {"DL1", dl1}};
    if (!dl2.isEmpty()) f.append({"DL2", dl2});
    if (!b1.isEmpty()) f.append({"B1", b1});
    if (!b2.isEmpty()) f.append({"B2", b2});
    return scr(f);
}

QByteArray FakeWindcave::approved(const Fields &extra)
{
    Fields f{{"Complete", "1"}, {"TxnStatusId", "8"}, {"StatusId", "6"}, {"DL1", "APPROVED"}, {"Result.AP", "1"},
        {"Result.RT", "APPROVED"}};
    return scr(f + extra);
}

QByteArray FakeWindcave::declined(const QString &rt)
{
    return scr({{"Complete", "1"}, {"TxnStatusId", "8"}, {"StatusId", "6"}, {"DL1", rt}, {"DL2", "Card failed"},
        {"Result.AP", "0"}, {"Result.RT", rt}});
}

void FakeWindcave::setStatuses(const QString &txnRef, QList<QByteArray> replies)
{
    m_statuses.insert(txnRef, std::move(replies));
    m_served.remove(txnRef);
}

QList<FakeWindcave::Received> FakeWindcave::receivedOf(const QString &txnType) const
{
    QList<Received> out;
    for (const Received &r : m_received)
        if (r.value(QStringLiteral("TxnType")) == txnType) out << r;
    return out;
}

bool FakeWindcave::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    Received r{request.headers(), request.url().path(), request.body(), {}, {}};
    readScr(r.body, r);
    m_received.append(r);
    const QString type = r.value(QStringLiteral("TxnType"));
    const QString ref = r.value(QStringLiteral("TxnRef"));
    QByteArray reply = scr({{"Complete", "0"}, {"TxnRef", ref}});
    if ((type == u"Purchase" && m_losePurchase) || (type == u"Refund" && m_loseRefund)) {
        socket->abort();
        return true;
    }
    if (type == u"UI" && m_afterButton.contains(ref)) setStatuses(ref, m_afterButton.take(ref));
    if (type == u"UI" && m_loseButton) {
        socket->abort();  // taken, its answer lost
        return true;
    }
    if (type == u"Status") {
        const QList<QByteArray> sequence = m_statuses.contains(ref) ? m_statuses.value(ref) : m_statuses.value(QString());
        if (sequence.isEmpty()) {
            reply = unfinished(QStringLiteral("UNKNOWN TXN"));
        } else {
            const int at = m_served.value(ref);
            reply = sequence.at(qMin(at, int(sequence.size()) - 1));
            m_served.insert(ref, at + 1);
        }
    }
    makeResponder(request, socket).write(reply, "text/xml");
    return true;
}

void FakeWindcave::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(QByteArray("not found"), "text/plain", QHttpServerResponder::StatusCode::NotFound);
}
