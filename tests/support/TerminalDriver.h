#pragma once
// One terminal without a window, for tests across processes: its own folder
// (settings file and store), the real store gateway, central state and relay
// client, and the cluster head's servers when "CLUSTER_HEAD" is on. It takes
// one command per line and answers each with one JSON line:
//
//   create                 a take-away ticket of one line  {"ok", "ticketId", "shortId"}
//   shortid                the next short order number    {"ok", "shortId"}
//   change <id> <percent>  the ticket's discount          {"ok"}
//   pay <id>               paid in cash in full           {"ok"}
//   read <id>              the stored ticket              {"ok", "ticket"} or {"ok": false}
//   lines <id>             its order lines held, once the {"ok", "lines", "lastRefresh"}
//                          settings are on disk
//   clock <ms>|real        fixes the clock, or frees it   {"ok"}
//   scale <factor>         the timing scale from now on   {"ok"}
//   status                 the relay link                 {"ok", "connected", "members"}
//   heard <id>             relayed frames of that ticket   {"ok", "frames"}
//   stop                   ends the process               {"ok"}
//
// Once it runs it prints {"ready": true}, a head with the ports it bound
// ("relayPort", "httpPort").
#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <nlohmann/json.hpp>

class ClusterHeadServer;
class DatabaseController;
class GlobalStateController;

class TerminalDriver : public QObject {
    Q_OBJECT
public:
    using Json = nlohmann::ordered_json;

    struct Options {
        QString dir;              // the terminal's folder; kept across restarts
        qint64 terminalId = 1;    // "TERMINAL_ID"
        QString endpoint;         // "local_sync_endpoint"; a head fills in its own
        QString key;              // "local_sync_key"
        bool head = false;        // "CLUSTER_HEAD"
        bool http = false;        // "CLUSTER_HEAD_HTTP"
        double timingScale = 1.0;
        quint32 seed = 1;         // the wake-up answer's pause
    };

    explicit TerminalDriver(Options options, QObject *parent = nullptr);
    ~TerminalDriver() override;

    // Opens the terminal; gives the ready line.
    QCoro::Task<Json> start();
    // One command line; gives its answer.
    QCoro::Task<Json> run(QString line);
    bool stopRequested() const { return m_stop; }

    // The program's entry: the options from the arguments, commands from stdin.
    static int main(int argc, char *argv[]);

private:
    QCoro::Task<Json> create();
    QCoro::Task<Json> pay(QString ticketId);
    // Counts the relayed frames that name a ticket, as they arrive.
    void hear(const QString &frame);

    Options m_options;
    DatabaseController *m_db = nullptr;
    GlobalStateController *m_state = nullptr;
    ClusterHeadServer *m_head = nullptr;
    QPointer<QObject> m_heardSocket;
    QHash<QString, int> m_heard;  // ticket id -> frames
    bool m_stop = false;
};
