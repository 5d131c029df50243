// One 5 MB wake-up frame through the cluster head's relay to 4 members on
// loopback, beside the bare JSON parse and compact dump of the same bytes
// (the least the head must do with it) in the same run.
#include "shell/Pref.h"
#include "support/TestEnv.h"
#include "sync/ClusterHeadServer.h"
#include "sync/RelayKey.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QTest>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
constexpr int kMembers = 4;
constexpr int kRounds = 7;

QString wakeUpFrame()
{
    Json tickets = Json::array();
    Json orders = Json::array();
    for (int i = 0; tickets.dump().size() + orders.dump().size() < 5'000'000 || i == 0; i += 200) {
        for (int k = i; k < i + 200; ++k) {
            tickets.push_back({{"ticketId", "T" + std::to_string(k)}, {"ticketStatus", "UNPAID"}, {"total", 12.5 + k},
                {"createAt", 1700000000000LL + k}, {"note", "table by the window, no onions"}});
            for (int l = 0; l < 4; ++l)
                orders.push_back({{"orderId", "T" + std::to_string(k) + "-" + std::to_string(l)},
                    {"ticketId", "T" + std::to_string(k)}, {"productName", "Flat white"}, {"tempRate", 4.5}, {"productCount", 1}});
        }
    }
    return QString::fromStdString(Json{{"event", "WAKE_UP_DATA"}, {"data", {{"tickets", tickets}, {"order", orders}}}}.dump());
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;
    const QString key = RelayKey::generate();
    runTask(Pref::setPref("local_sync_key", key));
    ClusterHeadServer head(ClusterHeadServer::Options{QHostAddress(QHostAddress::LocalHost), 0, 0});
    runTask(head.initServer());
    if (!QTest::qWaitFor([&] { return head.relayPort() != 0; }, 5000)) return 1;

    std::vector<std::unique_ptr<QWebSocket>> sockets;
    std::vector<int> got(kMembers + 1, 0);
    for (int i = 0; i <= kMembers; ++i) {
        auto socket = std::make_unique<QWebSocket>();
        socket->setMaxAllowedIncomingMessageSize(64 * 1024 * 1024);
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived, [&got, i] { ++got[i]; });
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(head.relayPort())));
        request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
        socket->open(request);
        sockets.push_back(std::move(socket));
    }
    if (!QTest::qWaitFor([&] { return head.members().size() == kMembers + 1; }, 5000)) return 1;

    const QString frame = wakeUpFrame();
    const std::string bytes = frame.toStdString();
    std::vector<double> relayMs, floorMs;
    for (int round = 1; round <= kRounds; ++round) {
        QElapsedTimer t;
        t.start();
        sockets[0]->sendTextMessage(frame);
        if (!QTest::qWaitFor([&] { return std::all_of(got.begin() + 1, got.end(), [&](int n) { return n >= round; }); }, 60000))
            return 1;
        relayMs.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        const std::string dumped = Json::parse(bytes).dump();
        floorMs.push_back(t.nsecsElapsed() / 1e6);
        if (dumped.size() != bytes.size()) return 1;
    }
    std::printf("cluster relay: %.1f MB frame to %d members: %.1f ms (median of %d); bare parse + dump: %.1f ms; ratio %.2f\n",
        bytes.size() / 1e6, kMembers, median(relayMs), kRounds, median(floorMs), median(relayMs) / median(floorMs));
    return 0;
}
