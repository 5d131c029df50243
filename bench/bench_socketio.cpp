// Our socket.io client beside the npm socket.io-client, against the same
// socket.io server (tests/peers/socketio/server.js) in the same run:
//   round trips: emit "echo", wait for the server's echo, repeat, for N s;
//   burst: emit 10,000 events, then "burstEnd"; the server counts them and
//   answers "burstDone" with the count; time from the first emit to that answer.
// Besides the wall-clock figures it prints each client's own CPU time (user +
// system) for the same work, which a busy machine disturbs far less.
// Usage: bench_socketio [--seconds 3] [--burst 10000]
// The peer folder is $KOVRA_SOURCE_DIR/tests/peers/socketio (or ./tests/peers/socketio);
// it needs `npm ci` once.
#include "platform/socketio/Client.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

using json = nlohmann::ordered_json;

namespace {

constexpr double kWarmupSeconds = 0.5;
constexpr const char *kText = "the quick brown fox jumps over the lazy dog";

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "bench_socketio: %s\n", qPrintable(why));
    std::exit(1);
}

QString peerDir()
{
    const QString source = qEnvironmentVariable("KOVRA_SOURCE_DIR", QDir::currentPath());
    const QString dir = source + "/tests/peers/socketio";
    if (!QFile::exists(dir + "/node_modules")) fail(dir + " has no node_modules: run npm ci there (or set KOVRA_SOURCE_DIR)");
    return dir;
}

QString nodePath()
{
    const QString node = QStandardPaths::findExecutable("node");
    if (node.isEmpty()) fail("node is not installed");
    return node;
}

// Runs the event loop until `done` or the time limit, sleeping between events.
void waitFor(const std::function<bool()> &done, int limitMs, const char *what)
{
    bool late = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] { late = true; });
    limit.start(limitMs);
    while (!done()) {
        if (late) fail(QString("timed out waiting for ") + what);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// This process's CPU time (all threads), in microseconds.
double cpuUs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

struct Figures {
    double roundTripsPerSecond = 0;
    double cpuUsPerRoundTrip = 0;
    double burstMs = 0;
    double burstCpuMs = 0;
};

Figures measureOurs(const QUrl &url, double seconds, int burst)
{
    socketio::Client client(url);
    waitFor([&] { return client.isConnected(); }, 10000, "our client to connect");

    json payload = {{"seq", 0}, {"text", kText}};
    qint64 count = 0;
    qint64 endNs = 0;
    bool roundsDone = false;
    QElapsedTimer clock;
    client.on("echo", [&](const json &) {
        ++count;
        if (clock.nsecsElapsed() >= endNs) {
            roundsDone = true;
            return;
        }
        payload["seq"] = count;
        client.send("echo", payload);
    });
    double cpuPerRound = 0;
    const auto rounds = [&](double forSeconds) {
        const double cpu0 = cpuUs();
        count = 0;
        roundsDone = false;
        clock.start();
        endNs = static_cast<qint64>(forSeconds * 1e9);
        payload["seq"] = 0;
        client.send("echo", payload);
        waitFor([&] { return roundsDone; }, static_cast<int>(forSeconds * 1000) + 10000, "the round trips");
        cpuPerRound = (cpuUs() - cpu0) / static_cast<double>(count);
        return static_cast<double>(count) / (static_cast<double>(clock.nsecsElapsed()) / 1e9);
    };

    int counted = -1;
    client.on("burstDone", [&](const json &args) { counted = socketio::firstArg(args).get<int>(); });
    double burstCpu = 0;
    const auto burstOnce = [&](int n) {
        const double cpu0 = cpuUs();
        counted = -1;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < n; ++i) {
            payload["seq"] = i;
            client.send("burst", payload);
        }
        client.send("burstEnd");
        waitFor([&] { return counted >= 0; }, 60000, "the burst");
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        burstCpu = (cpuUs() - cpu0) / 1e3;
        if (counted != n) fail(QString("the server counted %1 of %2 events").arg(counted).arg(n));
        return ms;
    };

    Figures f;
    rounds(kWarmupSeconds);
    f.roundTripsPerSecond = rounds(seconds);
    f.cpuUsPerRoundTrip = cpuPerRound;
    burstOnce(1000);
    f.burstMs = burstOnce(burst);
    f.burstCpuMs = burstCpu;
    client.close();
    return f;
}

Figures measureReference(const QString &dir, const QUrl &url, double seconds, int burst)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(nodePath(), {"bench_client.js", "--url", url.toString(), "--seconds", QString::number(seconds), "--burst", QString::number(burst)});
    if (!p.waitForFinished(static_cast<int>(seconds * 1000) + 60000) || p.exitCode() != 0)
        fail("the reference client failed");
    const json out = json::parse(p.readAllStandardOutput().toStdString(), nullptr, false);
    if (!out.is_object()) fail("the reference client printed no figures");
    Figures f;
    const double count = out.at("roundTrips").get<double>();
    f.roundTripsPerSecond = count / out.at("seconds").get<double>();
    f.cpuUsPerRoundTrip = out.at("roundTripCpuUs").get<double>() / count;
    f.burstMs = out.at("burstMs").get<double>();
    f.burstCpuMs = out.at("burstCpuUs").get<double>() / 1e3;
    return f;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const QString &name, double fallback) {
        const qsizetype i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args[i + 1].toDouble() : fallback;
    };
    const double seconds = option("--seconds", 3);
    const int burst = static_cast<int>(option("--burst", 10000));

    const QString dir = peerDir();
    QProcess server;
    server.setWorkingDirectory(dir);
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(nodePath(), {"server.js"});
    if (!server.waitForStarted(10000) || !server.waitForReadyRead(15000)) fail("the socket.io server did not start");
    const QByteArray portLine = server.readLine().trimmed();
    const QUrl url(QString("http://127.0.0.1:%1").arg(QString::fromLatin1(portLine)));

    // The server's JIT warms up first (a cold server would slow whoever runs
    // first); then each side twice, taking turns, and the better run of each
    // is compared, so a slow moment of the machine does not decide.
    measureOurs(url, 1.0, burst);
    const Figures ours1 = measureOurs(url, seconds, burst);
    const Figures ref1 = measureReference(dir, url, seconds, burst);
    const Figures ours2 = measureOurs(url, seconds, burst);
    const Figures ref2 = measureReference(dir, url, seconds, burst);
    const auto best = [](const Figures &a, const Figures &b) {
        return Figures{std::max(a.roundTripsPerSecond, b.roundTripsPerSecond),
            std::min(a.cpuUsPerRoundTrip, b.cpuUsPerRoundTrip), std::min(a.burstMs, b.burstMs),
            std::min(a.burstCpuMs, b.burstCpuMs)};
    };
    const Figures ours = best(ours1, ours2);
    const Figures ref = best(ref1, ref2);

    std::printf("socket.io clients against one socket.io 4 server on loopback: %g s of round trips, a burst of %d events\n",
        seconds, burst);
    std::printf("%-36s %10s %17s %13s\n", "", "ours", "socket.io-client", "ours better");
    const auto row = [](const char *what, double mine, double theirs, bool higherIsBetter) {
        std::printf("%-36s %10.1f %17.1f %12.2fx\n", what, mine, theirs, higherIsBetter ? mine / theirs : theirs / mine);
    };
    row("round trips per second", ours.roundTripsPerSecond, ref.roundTripsPerSecond, true);
    row("client CPU per round trip, us", ours.cpuUsPerRoundTrip, ref.cpuUsPerRoundTrip, false);
    row("burst, ms to the server's count", ours.burstMs, ref.burstMs, false);
    row("client CPU for the burst, ms", ours.burstCpuMs, ref.burstCpuMs, false);
    std::printf("(runs: ours %.0f, %.0f round trips/s, %.1f, %.1f ms; socket.io-client %.0f, %.0f round trips/s, %.1f, %.1f ms)\n",
        ours1.roundTripsPerSecond, ours2.roundTripsPerSecond, ours1.burstMs, ours2.burstMs,
        ref1.roundTripsPerSecond, ref2.roundTripsPerSecond, ref1.burstMs, ref2.burstMs);

    server.kill();
    server.waitForFinished(5000);
    return 0;
}
