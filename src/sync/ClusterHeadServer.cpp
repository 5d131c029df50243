#include "sync/ClusterHeadServer.h"

#include "data/DatabaseController.h"
#include "platform/objectstore/Store.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "shell/Pref.h"
#include "sync/ClusterHttpWorker.h"
#include "sync/ClusterRelayWorker.h"
#include "sync/RelayKey.h"

#include <QLoggingCategory>
#include <QThread>

Q_LOGGING_CATEGORY(lcHead, "kovra.sync.head")

namespace {
using Json = nlohmann::ordered_json;
const QString kKeySetting = QStringLiteral("local_sync_key");
const QString kHttpSetting = QStringLiteral("CLUSTER_HEAD_HTTP");

// The central state finds the head by its start interface; the screens find
// the same object by its class.
class ClusterHeadStartSeam : public ClusterHeadStart {
public:
    QCoro::Task<void> initServer() override { return Get::find<ClusterHeadServer>()->initServer(); }
};

// Runs fn on the worker's thread, later; nothing when the worker is gone.
template <class W, class F>
void post(const QPointer<W> &worker, F &&fn)
{
    if (!worker) return;
    QMetaObject::invokeMethod(worker.data(), std::forward<F>(fn), Qt::QueuedConnection);
}

// Puts the worker in its own thread; it is deleted there when the thread
// ends, since its sockets and store belong to that thread.
QThread *startThread(QObject *worker, const QString &name, QObject *owner)
{
    auto *thread = new QThread(owner);
    thread->setObjectName(name);
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    return thread;
}

void stop(QThread *thread)
{
    if (!thread) return;
    thread->quit();
    thread->wait();
}
}  // namespace

void ClusterHeadServer::registerIn()
{
    Get::lazyPut<ClusterHeadServer>([] { return new ClusterHeadServer(); });
    registerStartSeam();
}

void ClusterHeadServer::registerStartSeam()
{
    Get::lazyPut<ClusterHeadStart>([] { return new ClusterHeadStartSeam(); });
}

ClusterHeadServer::ClusterHeadServer(QObject *parent) : ClusterHeadServer(Options{}, parent) {}

ClusterHeadServer::ClusterHeadServer(Options options, QObject *parent) : QObject(parent), m_options(std::move(options))
{
    qRegisterMetaType<nlohmann::ordered_json>();
}

ClusterHeadServer::~ClusterHeadServer()
{
    stop(m_relayThread);
    stop(m_httpThread);
}

QString ClusterHeadServer::key() { return RelayKey::normalise(Pref::getPref(kKeySetting, QString())).value_or(QString()); }

QCoro::Task<void> ClusterHeadServer::initServer()
{
    // One head per process: the ports stay bound and the workers keep running.
    if (m_started) co_return;
    m_started = true;
    QPointer<ClusterHeadServer> self(this);
    if (key().isEmpty()) {
        co_await Pref::setPref(kKeySetting, RelayKey::generate());
        if (!self) co_return;
    }
    startRelay();
    if (Pref::getPrefBool(kHttpSetting, false)) startHttp();
}

void ClusterHeadServer::startRelay()
{
    auto *worker = new ClusterRelayWorker(m_options.address, m_options.relayPort);
    m_relayThread = startThread(worker, QStringLiteral("cluster relay"), this);
    sendPort = worker;
    connect(worker, &ClusterRelayWorker::listening, this, [this](quint16 port) {
        m_relayPort = port;
        emit portsChanged();
    });
    connect(worker, &ClusterRelayWorker::admissionRequested, this, [this](quint64 ticket, const QByteArray &authorization) {
        // Read now, so an emptied key shuts the relay to every later member.
        const bool admitted = RelayKey::matches(authorization, Pref::getPref(kKeySetting, QString()));
        post(sendPort, [w = sendPort, ticket, admitted] {
            if (w) w->admit(ticket, admitted);
        });
    });
    connect(worker, &ClusterRelayWorker::shortIdRequested, this, &ClusterHeadServer::onShortIdRequest);
    connect(worker, &ClusterRelayWorker::memberJoined, this, &ClusterHeadServer::onMemberJoined);
    connect(worker, &ClusterRelayWorker::memberLeft, this, &ClusterHeadServer::onMemberLeft);
    m_relayThread->start();
    post(sendPort, [w = sendPort] {
        if (w) w->backgroundTask();
    });
}

void ClusterHeadServer::startHttp()
{
    auto *worker = new ClusterHttpWorker(m_options.address, m_options.httpPort);
    m_httpThread = startThread(worker, QStringLiteral("cluster http"), this);
    sendPort2 = worker;
    connect(worker, &ClusterHttpWorker::listening, this, [this](quint16 port) {
        m_httpPort = port;
        emit portsChanged();
    });
    connect(worker, &ClusterHttpWorker::databaseRefRequested, this, &ClusterHeadServer::sendDatabaseRef);
    m_httpThread->start();
    post(sendPort2, [w = sendPort2] {
        if (w) w->backgroundTask2();
    });
}

void ClusterHeadServer::sendDatabaseRef()
{
    auto *database = Get::find<DatabaseController>();
    QByteArray reference;
    try {
        if (database) reference = database->store().reference().toBytes();
    } catch (const std::exception &e) {
        qCWarning(lcHead, "cluster head: no open store for the HTTP worker: %s", e.what());
    }
    // Without a store the worker keeps answering 503.
    if (reference.isEmpty()) return;
    post(sendPort2, [w = sendPort2, reference] {
        if (w) w->attachStore(reference);
    });
}

void ClusterHeadServer::onShortIdRequest(const QString &memberId, const Json &data)
{
    spawn(answerShortId(this, memberId, data), QStringLiteral("clusterHeadServer.shortId"));
}

// The number is on disk before it leaves, so a head that loses power never
// hands it out twice; it goes to the asker only, since two members asking in
// the same millisecond could not tell their answers apart.
QCoro::Task<void> ClusterHeadServer::answerShortId(QPointer<ClusterHeadServer> self, QString memberId, Json data)
{
    const qint64 next = co_await Pref::getBatchId();
    if (!self || next <= 0) co_return;
    Json answer;
    answer["batch_id"] = "#" + std::to_string(next);
    answer["RequestedAt"] = data.contains("RequestedAt") ? data["RequestedAt"] : Json();
    post(self->sendPort, [w = self->sendPort, memberId, answer] {
        if (w) w->respond(memberId, answer);
    });
}

void ClusterHeadServer::onMemberJoined(const QString &memberId)
{
    m_members.append(memberId);
    emit membersChanged();
}

void ClusterHeadServer::onMemberLeft(const QString &memberId)
{
    if (m_members.removeOne(memberId)) emit membersChanged();
}
