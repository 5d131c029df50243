#include "sync/ClusterHttpWorker.h"

#include "data/StoreModel.h"
#include "platform/objectstore/Store.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QLoggingCategory>
#include <QTcpSocket>
#include <QUrlQuery>
#include <nlohmann/json.hpp>

Q_LOGGING_CATEGORY(lcHeadHttp, "kovra.sync.headhttp")

using Status = QHttpServerResponder::StatusCode;

// Routes by hand: the source check must come before any route, and an
// unknown path or method answers 200 with an empty body, as devices expect.
class ClusterHttpServer : public QAbstractHttpServer {
public:
    explicit ClusterHttpServer(ClusterHttpWorker *worker) : QAbstractHttpServer(worker), m_worker(worker) {}

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        QHttpServerResponder responder = makeResponder(request, socket);
        if (!ClusterHttpWorker::isPrivateSource(socket->peerAddress())) {
            responder.write(Status::Forbidden);
            return true;
        }
        const QString path = request.url().path();
        const bool get = request.method() == QHttpServerRequest::Method::Get;
        const bool routed = get && (path == u"/unpaid" || path == u"/orderdata");
        if (!routed) {
            responder.write(Status::Ok);
            return true;
        }
        if (!m_worker->m_store) {
            responder.write(Status::ServiceUnavailable);
            return true;
        }
        QByteArray body;
        try {
            body = path == u"/unpaid"
                ? m_worker->unpaid()
                : m_worker->orderData(request.query().queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded));
        } catch (const std::exception &e) {
            qCWarning(lcHeadHttp, "head http: %s failed: %s", qPrintable(path), e.what());
            responder.write(Status::InternalServerError);
            return true;
        }
        responder.write(body, QByteArrayLiteral("application/json"));
        return true;
    }
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        makeResponder(request, socket).write(Status::Ok);
    }

private:
    ClusterHttpWorker *m_worker;
};

namespace {
template <class T>
QByteArray answer(const std::vector<T> &records)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const T &record : records) list.push_back(record.toJson());
    nlohmann::ordered_json out;
    out["success"] = true;
    out["data"] = std::move(list);
    return QByteArray::fromStdString(out.dump());
}
}  // namespace

ClusterHttpWorker::ClusterHttpWorker(QHostAddress address, quint16 port, QObject *parent)
    : QObject(parent), m_address(std::move(address)), m_port(port)
{
}

ClusterHttpWorker::~ClusterHttpWorker() = default;

bool ClusterHttpWorker::isPrivateSource(const QHostAddress &peer)
{
    bool isV4 = false;
    const quint32 v4 = peer.toIPv4Address(&isV4);  // also reads ::ffff:a.b.c.d
    if (!isV4) return peer == QHostAddress::LocalHostIPv6;
    const auto in = [v4](quint32 net, int bits) { return (v4 >> (32 - bits)) == (net >> (32 - bits)); };
    return in(0x0A000000, 8) || in(0xAC100000, 12) || in(0xC0A80000, 16) || in(0xA9FE0000, 16) || in(0x7F000000, 8);
}

void ClusterHttpWorker::backgroundTask2()
{
    m_server = new ClusterHttpServer(this);
    const quint16 port = m_server->listen(m_address, m_port);
    if (port == 0) qCWarning(lcHeadHttp, "head http: cannot listen on %s:%u", qPrintable(m_address.toString()), unsigned(m_port));
    emit listening(port);
    emit databaseRefRequested();
}

void ClusterHttpWorker::attachStore(const QByteArray &reference)
{
    if (m_store) return;
    try {
        m_store = objectstore::Store::attach(objectstore::StoreRef::fromBytes(reference), getModelDefinition());
    } catch (const std::exception &e) {
        qCWarning(lcHeadHttp, "head http: cannot attach to the store: %s", e.what());
    }
}

QByteArray ClusterHttpWorker::unpaid()
{
    auto &tickets = m_store->box<TicketsObject>();
    return answer(tickets.query(TicketsObject_::ticketStatus.equals(QStringLiteral("UNPAID"))).build().find());
}

QByteArray ClusterHttpWorker::orderData(const QString &ticketId)
{
    auto &orders = m_store->box<OrderObject>();
    return answer(orders.query(OrderObject_::ticketId.equals(ticketId)).build().find());
}
